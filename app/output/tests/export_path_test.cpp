// The export's path box as the user fills it: a folder that does not exist
// yet, a folder that cannot be made, and Return typed into the box.
#include "output/data_im_ex_port.h"
#include "user_data_fixture.h"

#include "core/product_title.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using Kind = platform::ScriptedDialogs::Kind;

struct ExportPath : ::testing::Test {
  testkit::TempDir dir;
  Installation inst{dir,
                    "i",
                    {testkit::periodicalIssue(testkit::Family::Kalvoriten, 0, 3, 2005)
                         .section("S")
                         .article({.title = "A", .headings = {}, .authors = "", .text = {}})}};
  QString title = core::productTitle();

  std::unique_ptr<output::DataImExPort> open() {
    auto d = std::make_unique<output::DataImExPort>(inst.state, nullptr);
    d->closeMainWindow = [] {};
    return d;
  }
  int asked(Kind kind) const {
    int n = 0;
    for (const auto& q : inst.dialogs.asked()) n += q.kind == kind;
    return n;
  }
  // Types the text into the box and presses the key, as the user does.
  static void typeThenPress(QLineEdit* box, const QString& text, int key) {
    box->setFocus();
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
  }
  QString failed(const QString& cause) const {
    return title + "|Beim Exportieren der Dateien ist ein Fehler aufgetreten.\r\n\r\n" + cause;
  }
};

}  // namespace

TEST_F(ExportPath, AFolderThatDoesNotExistYetIsMadeAndOneThatCannotBeIsNamed) {
  auto d = open();
  const QString fresh = Installation::q(dir.file("neu/noch/tiefer"));
  d->bpfad->setText(fresh);
  d->Command1->click();
  EXPECT_EQ(inst.dialogs.messages().last(),
            title + "|Die gewählten Anwenderdaten wurden erfolgreich exportiert.");
  EXPECT_TRUE(QFileInfo::exists(fresh + "/ZH_Export/_findex.tqx"));
  EXPECT_TRUE(QFileInfo::exists(fresh + "/ZH_Export/zh_u_1.tqx"));

  // A file where a folder should be: the message names it, and nothing is
  // made beside or below it.
  const std::string file = dir.file("ablage");
  testkit::writeFile(file, "x");
  const QString blocked = Installation::q(file);
  const QString holder = Installation::q(dir.file("halter"));
  testkit::writeFile(dir.file("halter/ZH_Export"), "y");
  struct Case {
    QString typed;
    QString cause;
  } cases[] = {
      {blocked + "/unter", "\"" + blocked + "\" ist eine Datei und kein Verzeichnis."},
      {holder, "\"" + holder + "/ZH_Export\" ist eine Datei und kein Verzeichnis."},
      {"", "Es wurde kein Zielverzeichnis angegeben."},
      {"ordner/unter", "Der Pfad \"ordner/unter\" ist unvollständig: Er muss mit \"/\" beginnen."},
  };
  for (const Case& c : cases) {
    d->bpfad->setText(c.typed);
    d->Command1->click();
    EXPECT_EQ(inst.dialogs.messages().last(), failed(c.cause)) << c.typed.toStdString();
  }
  EXPECT_EQ(testkit::readFile(file), "x");
  EXPECT_FALSE(QFileInfo::exists("ordner"));
  EXPECT_TRUE(inst.dialogs.problems().isEmpty());
}

TEST_F(ExportPath, ReturnInAPathBoxKeepsTheTextAndTakesThePagesStep) {
  auto d = open();
  d->show();
  const QString typed = Installation::q(dir.file("getippt"));
  typeThenPress(d->bpfad, typed, Qt::Key_Return);
  EXPECT_EQ(d->bpfad->text(), typed);
  EXPECT_EQ(asked(Kind::Folder), 0);
  EXPECT_EQ(inst.dialogs.messages().last(),
            title + "|Die gewählten Anwenderdaten wurden erfolgreich exportiert.");
  EXPECT_TRUE(QFileInfo::exists(typed + "/ZH_Export/_findex.tqx"));

  // The import page reads the typed folder on Return; nothing is imported.
  d->SSTab1->setCurrentIndex(1);
  typeThenPress(d->npfad, typed + "/ZH_Export", Qt::Key_Enter);
  EXPECT_EQ(d->npfad->text(), typed + "/ZH_Export");
  EXPECT_EQ(asked(Kind::Folder), 0);
  EXPECT_TRUE(d->Command5->isEnabled());
  EXPECT_TRUE(d->isVisible());

  // The chooser still comes by its button, and a cancelled one still
  // empties the box.
  d->SSTab1->setCurrentIndex(0);
  inst.dialogs.cancel(Kind::Folder);
  d->bcm->click();
  EXPECT_EQ(asked(Kind::Folder), 1);
  EXPECT_EQ(d->bpfad->text(), "");
  EXPECT_TRUE(inst.dialogs.scriptDone());
  EXPECT_TRUE(inst.dialogs.problems().isEmpty());
}
