#include "overview/new_book.h"
#include "core/app_state.h"
#include "core/keyed_tree.h"
#include "core/module_def.h"
#include "core/product_title.h"
#include "core/recording_text_library_calls.h"
#include "overview/tests/overview_fixture.h"
#include "platform/child_activation.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "platform/tests/window_checks.h"
#include "platform/tool_registry.h"
#include "shell/main_window.h"
#include "shell/toolbar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using namespace overview;
using overview_fixture::Content;

// The overview in an area of its own, over the fixture's content, with the
// main window's tools it switches and a recording article opener.
class NewBookTest : public ::testing::Test {
 protected:
  explicit NewBookTest(std::vector<testkit::ModuleSpec> specs = overview_fixture::modules())
      : content(std::move(specs)) {
    state = core::AppState(core::Environment{content.root(), content.root() + "appdata"},
                           core::Services{&dialogs, nullptr, nullptr, nullptr, &tools});
    state.ContentPath = content.root();
    state.Modules = std::make_unique<core::Module_Def>(content.root());
    state.Modules->ScanModules();
    for (const char* name :
         {"Weiter", "Zurück", "MenuOverviewBildnachweis", "MenuOverviewMitarbeiter",
          "MenuOverviewTextnachweis", "MenuOverviewBibel", "MenuWindowClose", "MenuWindowNeb"})
      tools.add(QString::fromUtf8(name));
    area.resize(1000, 800);
    area.show();
    hooks.openArticle = [this](int article, int row) {
      opened.push_back({row, article, state.PendingJumpMark});
    };
    hooks.showAuthor = [this](const QString& name) { authors.append(name); };
  }

  NewBook& open() {
    NewBook* book = ShowOverview(state, &area, hooks);
    QApplication::processEvents();
    return *book;
  }

  static QStringList listKeys(const NewBook& book) {
    QStringList keys;
    for (int i = 0; i < book.ListView1->count(); ++i)
      keys.append(book.ListView1->item(i)->data(Qt::UserRole).toString());
    return keys;
  }

  void pickVolume(NewBook& book, int row, bool twice) {
    const QString key = QStringLiteral("b%1").arg(row);
    for (int i = 0; i < book.ListView1->count(); ++i)
      if (book.ListView1->item(i)->data(Qt::UserRole).toString() == key)
        book.ListView1->setCurrentRow(i);
    if (twice)
      book.ListView1_DblClick();
    else
      book.ListView1_Click();
  }

  // A real double click of the mouse on the entry.
  static void doubleClick(core::KeyedTree* tree, QTreeWidgetItem* item) {
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QWidget* vp = tree->viewport();
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                      QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      QMouseEvent ev(type, at, vp->mapToGlobal(at), Qt::LeftButton,
                     type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                     Qt::NoModifier);
      QApplication::sendEvent(vp, &ev);
    }
  }

  struct QtReady {
    QtReady() { ensureQtApplication(); }
  } qtReady;
  Content content;
  platform::ScriptedDialogs dialogs;
  platform::ToolRegistry tools;
  core::AppState state;
  QMdiArea area;
  OverviewHooks hooks;
  std::vector<std::array<int, 3>> opened;  // row, article, jump mark
  QStringList authors;
};

TEST_F(NewBookTest, StartTilesFamilyIssueContentsAndADoubleClickOpensTheArticleAtItsHeading) {
  NewBook& book = open();
  EXPECT_EQ(book.subWindow()->windowTitle(), QStringLiteral("Übersicht"));
  EXPECT_EQ(book.tabview->tabText(0), QStringLiteral("   Standard   "));
  EXPECT_EQ(book.tabview->tabText(1), QStringLiteral("   Erweitert   "));
  // The first display shows the tiles.
  EXPECT_TRUE(book.box_std_1->isVisible());
  EXPECT_FALSE(book.box_std_2->isVisible());
  EXPECT_FALSE(book.boxTB->isVisible());
  EXPECT_EQ(book.cdA[0]->text(), QStringLiteral("Enthaltene Ausgaben: 3"));
  EXPECT_EQ(book.cdA[3]->text(), QStringLiteral("Enthaltene Ausgaben: 2"));
  EXPECT_EQ(book.cdT[1]->text(), QStringLiteral("Der Tisander"));

  // A family: its years, latest first, and the first one's information.
  book.cdT[0]->click();
  EXPECT_TRUE(book.box_std_2->isVisible());
  EXPECT_TRUE(book.boxTB->isVisible());
  EXPECT_FALSE(book.boxTBTools().isEnabled(QStringLiteral("btnModule")));
  EXPECT_EQ(book.titel_std2->text(), QStringLiteral("Morovelle"));
  const int mro3 = content.row("MrO 3/2004");
  const int mro10 = content.row("MrO 10/2004");
  EXPECT_EQ(listKeys(book), QStringList({QStringLiteral("b%1").arg(content.row("MrO 12/2005")),
                                         QStringLiteral("b%1").arg(mro3)}));
  EXPECT_TRUE(book.Binfo->text().contains(QStringLiteral("MrO 12/2005")));
  pickVolume(book, mro3, false);
  EXPECT_TRUE(book.Binfo->text().contains(QStringLiteral("MrO 3/2004")));

  // An issue: the contents of its whole year.
  pickVolume(book, mro3, true);
  EXPECT_TRUE(book.box_std_3->isVisible());
  EXPECT_TRUE(book.MInhalt->isEnabled());
  EXPECT_EQ(book.mtitel->text(), QStringLiteral("Morovelle 2004"));
  EXPECT_EQ(book.MInhalt->topLevelItemCount(), 2);
  EXPECT_EQ(book.module, mro10);
  EXPECT_TRUE(tools.isEnabled(QStringLiteral("MenuOverviewMitarbeiter")));

  // The third heading of the first article of issue 3.
  doubleClick(book.MInhalt, book.MInhalt->itemByKey(QStringLiteral("nn10")));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (std::array<int, 3>{mro3, 1, 3}));
  EXPECT_EQ(book.module, mro3);  // the information tools follow the issue clicked

  // A section heading opens nothing; an author shows the register.
  doubleClick(book.MInhalt, book.MInhalt->itemByKey(QStringLiteral("k 6")));
  EXPECT_EQ(opened.size(), 1u);
  QTreeWidgetItem* article = book.MInhalt->itemByKey(QStringLiteral("n 2"));
  doubleClick(book.MInhalt, article->child(article->childCount() - 1));
  EXPECT_EQ(authors, QStringList({QStringLiteral("Georg Hainbach")}));
  EXPECT_EQ(state.PendingJumpMark, 0);
}

TEST_F(NewBookTest, ExtendedTabShowsTheModuleTreeAndSwitchingBackKeepsTheView) {
  NewBook& book = open();
  book.cdT_Click(3);
  // The volume chosen with the keyboard.
  pickVolume(book, content.row("Wege durch den Advent"), false);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(book.ListView1, &enter);
  ASSERT_TRUE(book.box_std_3->isVisible());

  book.selectTab(2);
  EXPECT_TRUE(book.box_extent->isVisible());
  EXPECT_FALSE(book.box_std_3->isVisible());
  EXPECT_FALSE(book.MInhalt->isEnabled());
  ASSERT_EQ(book.extentI->topLevelItemCount(), 1);
  EXPECT_EQ(core::KeyedTree::key(book.extentI->topLevelItem(0)), QStringLiteral("null"));
  EXPECT_EQ(book.module_ext, -1);
  doubleClick(book.extentI, book.extentI->topLevelItem(0));
  EXPECT_TRUE(opened.empty());

  const int tis = content.row("TiS 1/2009");
  book.extentA_Click(book.extentA->itemByKey(QStringLiteral("config%1").arg(tis)));
  EXPECT_EQ(book.module_ext, tis);
  doubleClick(book.extentI, book.extentI->itemByKey(QStringLiteral("n 3")));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (std::array<int, 3>{tis, 1, 0}));

  // Back on "Standard" the contents view is where it was.
  book.selectTab(1);
  EXPECT_TRUE(book.box_std_3->isVisible());
  EXPECT_EQ(book.active_Display, 4);
  EXPECT_EQ(book.mtitel->text(), QStringLiteral("Wege durch den Advent"));
}

// The prompt of the extended view stands in full in the narrow contents
// column; a table of contents picked afterwards keeps one line per entry.
TEST_F(NewBookTest, TheExtendedPromptShowsItsWholeText) {
  NewBook& book = open();
  book.selectTab(2);
  QApplication::processEvents();
  ASSERT_EQ(book.extentI->topLevelItemCount(), 1);
  EXPECT_EQ(book.extentI->topLevelItem(0)->text(0),
            QStringLiteral("Bitte wählen Sie eine Ausgabe in der linken Spalte."));
  const auto cut = windowchecks::cutTexts(book.extentI, windowchecks::Rows::Check);
  EXPECT_TRUE(cut.empty()) << windowchecks::describe(cut);

  book.extentA_Click(book.extentA->itemByKey(QStringLiteral("config%1").arg(content.row("TiS 1/2009"))));
  EXPECT_NE(book.extentI->itemByKey(QStringLiteral("n 3")), nullptr);
  EXPECT_FALSE(book.extentI->wordWrap());
}

TEST_F(NewBookTest, TheBackToolbarLeadsToTheTilesAndToTheIssuesOfTheShownFamily) {
  NewBook& book = open();
  book.cdT_Click(0);
  pickVolume(book, content.row("MrO 12/2005"), true);
  book.titel_std2->setText(QStringLiteral("vorher"));
  EXPECT_TRUE(book.boxTBTools().isEnabled(QStringLiteral("btnModule")));
  book.boxTB_ButtonClick(QStringLiteral("btnModule"));
  EXPECT_TRUE(book.box_std_2->isVisible());
  EXPECT_EQ(listKeys(book).size(), 2);
  EXPECT_EQ(book.titel_std2->text(), QStringLiteral("vorher"));
  EXPECT_EQ(book.module, -1);
  book.boxTB_ButtonClick(QStringLiteral("btnOverview"));
  EXPECT_TRUE(book.box_std_1->isVisible());
  EXPECT_FALSE(book.boxTB->isVisible());
}

TEST_F(NewBookTest, AMissingInformationPageLeavesTheBoxEmpty) {
  const int mro3 = content.row("MrO 3/2004");
  std::filesystem::remove(content.dir.file("b0/info.rtf"));
  NewBook& book = open();
  book.cdT_Click(0);
  ASSERT_FALSE(book.Binfo->text().isEmpty());
  pickVolume(book, mro3, false);
  EXPECT_TRUE(book.Binfo->text().isEmpty());
}

TEST_F(NewBookTest, ToolsFollowActivationAndEscClosesTheWindow) {
  NewBook& book = open();
  EXPECT_FALSE(tools.isEnabled(QStringLiteral("Weiter")));
  EXPECT_FALSE(tools.isEnabled(QStringLiteral("Zurück")));
  EXPECT_FALSE(tools.isEnabled(QStringLiteral("MenuOverviewBibel")));
  EXPECT_FALSE(tools.isEnabled(QStringLiteral("MenuWindowClose")));
  // The only window: arranging windows makes no sense.
  EXPECT_FALSE(tools.isEnabled(QStringLiteral("MenuWindowNeb")));
  // Back and next have nowhere to go with the two tabs.
  book.btnback_R();
  EXPECT_EQ(book.selectedTab(), 1);
  book.btnnext_R();
  EXPECT_EQ(book.selectedTab(), 2);
  EXPECT_FALSE(tools.isEnabled(QStringLiteral("Weiter")));
  book.btnnext_R();
  EXPECT_EQ(book.selectedTab(), 2);
  book.btnback_R();
  EXPECT_EQ(book.selectedTab(), 1);

  book.MInhalt->setFocus();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(book.MInhalt, &esc);
  QApplication::processEvents();
  EXPECT_EQ(FindOverview(&area), nullptr);
  EXPECT_FALSE(tools.isEnabled(QStringLiteral("MenuOverviewBibel")));
}

TEST_F(NewBookTest, LeavingTheOverviewNeverUndoesTheToolsOfTheWindowActivatedNext) {
  // A window opened before the overview that switches "Weiter" on when it
  // becomes active, as an article window does.
  auto* article = new QLabel(QStringLiteral("Artikel"));
  QMdiSubWindow* other = area.addSubWindow(article);
  other->show();
  platform::ChildActivation::watch(
      &area, article, [&] { tools.setEnabled(QStringLiteral("Weiter"), true); }, {});
  NewBook& book = open();
  EXPECT_FALSE(tools.isEnabled(QStringLiteral("Weiter")));
  EXPECT_TRUE(tools.isEnabled(QStringLiteral("MenuWindowNeb")));  // two windows now
  area.setActiveSubWindow(other);
  QApplication::processEvents();
  EXPECT_TRUE(tools.isEnabled(QStringLiteral("Weiter")));
  EXPECT_TRUE(tools.isEnabled(QStringLiteral("MenuWindowClose")));
  area.setActiveSubWindow(book.subWindow());
  QApplication::processEvents();
  EXPECT_FALSE(tools.isEnabled(QStringLiteral("Weiter")));
  EXPECT_FALSE(tools.isEnabled(QStringLiteral("MenuWindowClose")));
}

TEST_F(NewBookTest, TheWindowKeepsItsLeastSizeAndAnUnknownViewHidesEverything) {
  NewBook& book = open();
  book.subWindow()->resize(200, 150);
  QApplication::processEvents();
  EXPECT_GE(book.width() * 15, 9500);
  EXPECT_GE(book.height() * 15, 7500);
  Module_Def::SetOverviewView(book, 0);
  EXPECT_EQ(book.active_Display, 0);
  for (QWidget* w : {book.box_std_1, book.box_std_2, book.box_std_3, book.box_extent})
    EXPECT_FALSE(w->isVisible());
}

TEST_F(NewBookTest, ReopenStartsAfreshAndTheArticleContentsShowTheWholeYear) {
  NewBook& first = open();
  first.cdT_Click(0);
  NewBook* again = ReopenOverview(state, &area, hooks);
  QApplication::processEvents();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(FindOverview(&area), again);
  EXPECT_EQ(area.subWindowList().size(), 1);
  EXPECT_TRUE(again->box_std_1->isVisible());

  NewBook* contents = ShowArticleContents(state, &area, content.row("MrO 3/2004"), hooks);
  QApplication::processEvents();
  EXPECT_EQ(area.subWindowList().size(), 1);
  EXPECT_TRUE(contents->box_std_3->isVisible());
  EXPECT_EQ(contents->mtitel->text(), QStringLiteral("Morovelle 2004"));
  EXPECT_EQ(contents->MInhalt->topLevelItemCount(), 2);
}

class NewBookWithoutTisanderTest : public NewBookTest {
 protected:
  static std::vector<testkit::ModuleSpec> withoutTisander() {
    auto specs = overview_fixture::modules();
    specs.erase(specs.begin() + 3);
    return specs;
  }
  NewBookWithoutTisanderTest() : NewBookTest(withoutTisander()) {}
};

TEST_F(NewBookWithoutTisanderTest, AnAbsentFamilySaysSoAndChangesNothing) {
  NewBook& book = open();
  book.cdT_Click(1);
  EXPECT_EQ(dialogs.messages(),
            QStringList({core::productTitle() +
                         QStringLiteral("|Es wurden keine Inhalte von 'Tisander' gefunden.")}));
  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked()[0].icon, platform::MessageIcon::Information);
  EXPECT_TRUE(book.box_std_1->isVisible());
  EXPECT_EQ(book.cdA[1]->text(), QStringLiteral("Enthaltene Ausgaben: 0"));
}

TEST(OverviewStartUp, TheOverviewOpensAsTheFirstChildWindow) {
  ensureQtApplication();
  testkit::TempDir dir;
  const std::string program = dir.file("Programme/KQ Corvana");
  testkit::ProgramFolderSpec spec;
  spec.modules = overview_fixture::modules();
  testkit::writeProgramFolder(program, spec);
  testkit::writeFile(dir.file("home/.local/share/Tamrisoft/KQ_Corvana/user/appdata.tqx"),
                     "AppStart = 1\r\n");
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::RecordingTextLibraryCalls library;
  platform::FixedPrinterProbe printer{true};
  shell::MainWindow window(core::Environment{QString::fromStdString(program),
                                             QString::fromStdString(dir.file("home/.local/share"))},
                           core::Services{&dialogs, &launcher, &library, &printer, nullptr});
  window.setSplashMilliseconds(0);
  window.setProductInformation([] {});
  window.setOverviewOpener([&window] { ShowOverview(window.state(), window.mdiArea()); });
  ASSERT_TRUE(window.MDIForm_Load());
  QApplication::processEvents();
  const auto children = window.mdiArea()->subWindowList();
  ASSERT_EQ(children.size(), 1);
  auto* book = qobject_cast<NewBook*>(children[0]->widget());
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(window.mdiArea()->activeSubWindow(), children[0]);
  EXPECT_TRUE(book->box_std_1->isVisible());
  EXPECT_EQ(book->cdA[2]->text(), QStringLiteral("Enthaltene Ausgaben: 1"));
  // A second run of the start-up brings the open overview to the front.
  ASSERT_TRUE(window.MDIForm_LoadG());
  QApplication::processEvents();
  EXPECT_EQ(window.mdiArea()->subWindowList().size(), 1);
}

}  // namespace
