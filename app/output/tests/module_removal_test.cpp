#include "output/module_removal.h"
#include "output/frm_zh_control.h"
#include "output/frm_zh_prop.h"
#include "user_data_fixture.h"

#include "core/product_title.h"
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using output::PlanRemoval;
using platform::MessageResult;

namespace {

const QStringList kFixedFiles = {"book.tqx",    "bookx.tqx",   "inhalt.cbs",   "info.rtf",
                                 "com_mit.rtf", "com_bib.rtf", "com_text.rtf", "com_bild.rtf",
                                 "config.tqx",  "sf.tqx",      "sfv.tqx",      "snp.tqx",
                                 "Sp.tqx",      "text.cbs",    "data.cbs"};
const QStringList kKeptFiles = {"pic.cbs",      "k1.jpg",     "pk1.JPG",
                                "ft_w_idx.tqx", "ljinfo.cbs", "com_bibst.rtf"};

std::string list(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace

TEST(RemovalPlanTest, FixedSetListAndRefusedLines) {
  const QStringList listing = kFixedFiles + kKeptFiles;
  // Without a list: the fixed set, "inhalt.cbs" first, "Sp.tqx" by its
  // lower-case name; pictures, catalogue and indexes stay.
  const auto fixed = PlanRemoval(listing, std::nullopt);
  EXPECT_EQ(fixed.targets.front(), "inhalt.cbs");
  EXPECT_EQ(QSet<QString>(fixed.targets.begin(), fixed.targets.end()),
            QSet<QString>(kFixedFiles.begin(), kFixedFiles.end()));
  EXPECT_EQ(fixed.targets.size(), kFixedFiles.size());

  struct Case {
    std::vector<std::string> lines;
    QStringList targets;
    QStringList refused;
  };
  const std::string withCr = list({"book.tqx\r"});
  for (const Case& c : {
           // A wildcard over every picture; the list and config go after it.
           Case{{"*.jpg"}, {"inhalt.cbs", "k1.jpg", "pk1.JPG", "config.tqx"}, {}},
           Case{{"SP.TQX", "info.rtf. ", "b??k.tqx"},
                {"inhalt.cbs", "Sp.tqx", "info.rtf", "book.tqx", "config.tqx"},
                {}},
           Case{
               {"", "../pic.cbs", "..\\pic.cbs", "/etc/passwd", "C:pic.cbs", "sub/x", " . ", ".."},
               {"inhalt.cbs", "config.tqx"},
               {"", "../pic.cbs", "..\\pic.cbs", "/etc/passwd", "C:pic.cbs", "sub/x", " . ", ".."}},
       }) {
    const std::string bytes = list(c.lines);
    const auto plan = PlanRemoval(listing, std::string_view(bytes));
    EXPECT_EQ(plan.targets, c.targets) << bytes;
    EXPECT_EQ(plan.refusedLines, c.refused) << bytes;
  }
  // A list in CR LF whose lines carry another CR still names its files.
  EXPECT_TRUE(PlanRemoval(listing, std::string_view(withCr)).targets.contains("book.tqx"));
}

TEST(RemovalPlanTest, PatternsIgnoreCaseAndTrailingBlanksAndDots) {
  using output::removalPatternMatches;
  EXPECT_TRUE(removalPatternMatches("*", "x"));
  EXPECT_TRUE(removalPatternMatches("*.JPG", "bild.jpg"));
  EXPECT_TRUE(removalPatternMatches("a*b*c", "aXbYbZc"));
  EXPECT_TRUE(removalPatternMatches("ÄRGER.txt", "ärger.txt"));
  EXPECT_TRUE(removalPatternMatches("text.cbs . .", "text.cbs"));
  EXPECT_FALSE(removalPatternMatches("?.jpg", "ab.jpg"));
  EXPECT_FALSE(removalPatternMatches("*.jpg", "bild.jpeg"));
  EXPECT_FALSE(removalPatternMatches(" . ", "x"));
}

namespace {

struct RemovalTest : ::testing::Test {
  testkit::TempDir dir;
  Installation inst{dir,
                    "i",
                    {testkit::periodicalIssue(testkit::Family::Kalvoriten, 0, 3, 2005)
                         .section("S")
                         .article({.title = "A", .headings = {}, .authors = "", .text = {}}),
                     testkit::cdVolume(1, 1, 2, "Werkbuch", "Gottesdienste")
                         .section("S")
                         .article({.title = "B", .headings = {}, .authors = "", .text = {}})}};
  QString folder = Installation::q(inst.program + "/b1/");

  RemovalTest() {
    // The whole fixed set, what must stay, a sub-folder and a link out.
    for (const QString& f : kFixedFiles + kKeptFiles)
      if (!QFileInfo::exists(folder + f)) testkit::writeFile((folder + f).toStdString(), "x");
    QFile::remove(folder + "sp.tqx");
    testkit::writeFile((folder + "Sp.tqx").toStdString(), "x");
    testkit::writeFile((folder + "bilder/innen.jpg").toStdString(), "x");
    testkit::writeFile(dir.file("aussen.jpg"), "bleibt");
    QFile::link(Installation::q(dir.file("aussen.jpg")), folder + "link.jpg");
    inst.rescan();
  }
  bool installed(const char* folderName) {
    return inst.state.Modules->moduleTable().FindModuleByFolder(folderName).has_value();
  }
};

}  // namespace

TEST_F(RemovalTest, AListWithAStarRemovesFilesAndLinksDirectlyInTheFolderOnly) {
  testkit::writeFile((folder + "cbsfiles.tqx").toStdString(), list({"*"}));
  output::UserFileOps files;
  const auto result = output::RemoveModuleFiles(files, folder);
  EXPECT_TRUE(result.removed);
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"bilder"});
  EXPECT_TRUE(QFileInfo::exists(folder + "bilder/innen.jpg"));
  EXPECT_EQ(testkit::readFile(dir.file("aussen.jpg")), "bleibt");
  inst.rescan();
  EXPECT_FALSE(installed("b1"));
  EXPECT_TRUE(installed("b0"));
}

TEST_F(RemovalTest, TheModulesOwnListGoesWithItAndAStarAlsoStandsForNothing) {
  // "info*" fits "info" itself as well as "info.rtf"; "ljinfo.cbs" does not
  // begin with it.
  testkit::writeFile((folder + "info").toStdString(), "x");
  testkit::writeFile((folder + "cbsfiles.tqx").toStdString(), list({"info*"}));
  const QStringList before = QDir(folder).entryList(QDir::Files | QDir::System);
  output::UserFileOps files;
  ASSERT_TRUE(output::RemoveModuleFiles(files, folder).removed);
  QStringList gone;
  for (const QString& name : before)
    if (!QFileInfo::exists(folder + name)) gone << name;
  gone.sort();
  EXPECT_EQ(gone.join(u' ').toStdString(), "cbsfiles.tqx config.tqx info info.rtf inhalt.cbs");
}

TEST_F(RemovalTest, AFailureAtAnyDeletionLeavesTheModuleWhollyInOrOut) {
  const auto before = snapshot(folder);
  for (int k = 0; k < kFixedFiles.size(); ++k) {
    // Put the module back as it was.
    for (const auto& [path, bytes] : before)
      if (!bytes.starts_with("-> ")) testkit::writeFile(path.toStdString(), bytes);
    FailingOps failing;
    failing.failRemoveAt = k;
    const auto result = output::RemoveModuleFiles(failing, folder);
    inst.rescan();
    if (k == 0) {
      EXPECT_FALSE(result.removed);
      EXPECT_EQ(snapshot(folder), before);
      EXPECT_TRUE(installed("b1"));
    } else {
      EXPECT_TRUE(result.removed) << k;
      EXPECT_EQ(result.filesNotRemoved, 1) << k;
      EXPECT_FALSE(installed("b1")) << k;
    }
  }
}

namespace {

struct ManagerTest : RemovalTest {
  QMdiArea area;
  int reinitialised = 0;
  int overviews = 0;
  std::shared_ptr<FailingOps> files = std::make_shared<FailingOps>();

  std::unique_ptr<output::frm_zh_control> open() {
    auto d = std::make_unique<output::frm_zh_control>(inst.state, &area, nullptr, files);
    d->reinitialise = [this] { ++reinitialised; };
    d->showOverview = [this] { ++overviews; };
    return d;
  }
  static void select(output::frm_zh_control& d, int node) {
    d.List2->setCurrentItem(d.List2->topLevelItem(node));
    d.List2_Click();
  }
};

}  // namespace

TEST_F(ManagerTest, RemovesOneOfTwoModulesThenRefusesTheLast) {
  auto d = open();
  ASSERT_EQ(d->List2->topLevelItemCount(), 2);
  EXPECT_EQ(d->pList->count(), 4);
  const int cdNode = d->List2->topLevelItem(0)->text(0) == "Werkbuch" ? 0 : 1;
  select(*d, cdNode);
  EXPECT_TRUE(d->delbutton->isEnabled());
  inst.dialogs.answerMessage(MessageResult::Yes);
  d->delbutton_Click();
  EXPECT_TRUE(d->resetApp);
  EXPECT_FALSE(d->delbutton->isEnabled());
  ASSERT_EQ(d->List2->topLevelItemCount(), 1);
  EXPECT_EQ(d->List2->topLevelItem(0)->text(0), "KGL 3/2005");
  EXPECT_TRUE(QFileInfo::exists(folder + "pic.cbs"));
  EXPECT_FALSE(QFileInfo::exists(folder + "Sp.tqx"));

  select(*d, 0);
  d->delbutton_Click();
  const QString title = core::productTitle();
  EXPECT_EQ(inst.dialogs.messages(),
            (QStringList{title + "|Soll die Ausgabe 'Werkbuch' wirklich endgültig gelöscht werden?",
                         title + "|Das gewählte Modul wurde entfernt.\r\n\r\n" + title +
                             " wird nun neu initialisiert.",
                         title + "|Es muss mindestens ein Modul/Ausgabe eingebunden sein. Daher "
                                 "kann der gewählte Eintrag nicht entfernt werden!"}));
  d->Command2_Click();
  EXPECT_EQ(reinitialised, 1);
  EXPECT_EQ(overviews, 0);
  EXPECT_TRUE(inst.state.Modules->ModulesChanged());
}

TEST_F(ManagerTest, NoOrAFolderThatCannotBeWrittenDeletesNothing) {
  const auto before = snapshot(Installation::q(inst.program));
  auto d = open();
  select(*d, 0);
  inst.dialogs.answerMessage(MessageResult::No);
  d->delbutton_Click();
  files->writable = false;
  select(*d, 0);
  inst.dialogs.answerMessage(MessageResult::Yes);
  d->delbutton_Click();
  EXPECT_FALSE(d->resetApp);
  EXPECT_EQ(snapshot(Installation::q(inst.program)), before);
  EXPECT_EQ(inst.dialogs.messages().last(),
            core::productTitle() + "|Das gewählte Modul konnte nicht entfernt werden.");
  EXPECT_EQ(inst.dialogs.asked().back().icon, platform::MessageIcon::Critical);
  d->reject();  // closed any other way: as "OK"
  EXPECT_EQ(overviews, 1);
  EXPECT_EQ(reinitialised, 0);
}

namespace {

// Return as the keyboard gives it, to the widget that has the keys.
void pressReturn() {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

// While it lives: answers every message box with Return once the box has
// the keys, and notes its text.
class ReturnToEachBox {
 public:
  explicit ReturnToEachBox(QStringList& asked) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this, &asked] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box == answered_ || !box->isAncestorOf(QApplication::focusWidget())) return;
      answered_ = box;
      asked << box->text();
      pressReturn();
    });
    poll_.start();
  }

 private:
  QTimer poll_;
  QPointer<QMessageBox> answered_;
};

}  // namespace

// With a module chosen, Return and Return again in the real dialogs remove
// nothing: the manager's Return is its OK button's, and the question before
// a removal answers No to Return.
TEST_F(ManagerTest, ReturnNeverRemovesAModule) {
  platform::QtDialogs real;
  inst.state.services.dialogs = &real;
  const auto before = snapshot(Installation::q(inst.program));
  QStringList asked;

  auto d = open();
  d->show();
  QApplication::setActiveWindow(d.get());
  QTreeWidgetItem* item = d->List2->topLevelItem(0);
  const QPoint at = d->List2->visualItemRect(item).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, at, d->List2->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(d->List2->viewport(), &click);
  }
  ASSERT_TRUE(d->delbutton->isEnabled());
  ASSERT_EQ(QApplication::focusWidget(), d->List2);
  {
    ReturnToEachBox answer(asked);
    pressReturn();
  }
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(asked.isEmpty()) << asked.join(u'|').toStdString();
  EXPECT_EQ(snapshot(Installation::q(inst.program)), before);

  // The removal button pressed on purpose: Return in its question is No.
  auto again = open();
  again->show();
  QApplication::setActiveWindow(again.get());
  select(*again, 0);
  asked.clear();
  ReturnToEachBox answer(asked);
  again->delbutton->click();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Soll die Ausgabe '")));
  EXPECT_FALSE(again->resetApp);
  EXPECT_EQ(snapshot(Installation::q(inst.program)), before);
}

// The keys reach the removal button with Tab: Return there is still the
// manager's OK, never a removal.
TEST_F(ManagerTest, ReturnOnTheRemovalButtonClosesAsOk) {
  platform::QtDialogs real;
  inst.state.services.dialogs = &real;
  const auto before = snapshot(Installation::q(inst.program));
  QStringList asked;

  auto d = open();
  d->show();
  QApplication::setActiveWindow(d.get());
  select(*d, 0);
  d->List2->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(d->delbutton->isEnabled());
  for (int i = 0; i < 3 && QApplication::focusWidget() != d->delbutton; ++i) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(target, &tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), d->delbutton);
  {
    ReturnToEachBox answer(asked);
    pressReturn();
  }
  EXPECT_TRUE(asked.isEmpty()) << asked.join(u'|').toStdString();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(overviews, 1);
  EXPECT_EQ(reinitialised, 0);
  EXPECT_EQ(snapshot(Installation::q(inst.program)), before);
}

TEST_F(ManagerTest, PropertiesAndLegendPictures) {
  auto d = open();
  QStringList shown;
  d->showProperties = [&shown](output::frm_zh_prop& p) {
    for (QLabel* l : p.Label2) shown << l->text();
  };
  for (int i = 0; i < 2; ++i)
    if (d->List2->topLevelItem(i)->text(0) == "Werkbuch") select(*d, i);
  d->List2_DblClick();
  EXPECT_EQ(shown,
            (QStringList{
                "Titel: Werkbuch", "Ordner: b1",
                "Bild: " + inst.state.Modules->moduleTable()
                               .rowAt(*inst.state.Modules->moduleTable().FindModuleByFolder("b1"))
                               ->picture(),
                "Modul: " + inst.state.Modules->moduleTable()
                                .rowAt(*inst.state.Modules->moduleTable().FindModuleByFolder("b1"))
                                ->group()}));

  struct Case {
    const char* label;
    const char* kind;
    const char* key;
  };
  for (const Case& c : {Case{"KGL 3/2005", "mro_o", "mro_o"},
                        Case{"praktisch", "zh_cd", "zh_cd"},  // the kind decides
                        Case{"Kgl und Tis", "", "mro_r"},     // the last fitting test
                        Case{"MrO 1/2004", "?", "mro_g"}, Case{"Werkbuch", "", "zh_cd"}}) {
    core::ModuleRow row;
    row.columns[core::ModuleRow::Label] = c.label;
    row.columns[core::ModuleRow::Kind] = c.kind;
    EXPECT_EQ(output::modulePictureKey(row), c.key) << c.label;
  }
}
