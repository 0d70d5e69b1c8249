#include <gtest/gtest.h>

#include "core/application.h"
#include "core/module_def.h"
#include "core/order.h"
#include "core/recording_text_library_calls.h"
#include "overview/mro_lesejahr.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"
#include "shell/main_window.h"
#include "shell/toolbar.h"
#include "testkit/module_writer.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"
#include "testkit/user_folder.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>
#include <memory>

namespace {

using platform::MessageResult;
using platform::ScriptedDialogs;
using shell::MainWindow;
using testkit::Family;

// A child window that refuses to close, as a note window does when its save
// question is cancelled.
class StubbornChild : public QWidget {
 public:
  bool refuse = true;
  int asked = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++asked;
    if (refuse)
      event->ignore();
    else
      event->accept();
  }
};

// A program folder in a temporary folder and a main window over it, with
// scripted dialogs and a recording text library.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() { ensureQtApplication(); }

  void writeProgram(std::vector<testkit::ModuleSpec> modules) {
    testkit::ProgramFolderSpec spec;
    spec.modules = std::move(modules);
    testkit::writeProgramFolder(program, spec);
  }

  std::vector<testkit::ModuleSpec> twoKalvoritenIssues() {
    return {testkit::periodicalIssue(Family::Kalvoriten, 0, 1, 2005),
            testkit::periodicalIssue(Family::Kalvoriten, 1, 2, 2005)};
  }

  MainWindow& make() {
    window = std::make_unique<MainWindow>(
        core::Environment{QString::fromStdString(program), QString::fromStdString(appData)},
        core::Services{&dialogs, &launcher, &library, &printer, nullptr});
    window->setSplashMilliseconds(0);
    window->setProductInformation([this] { ++productInformationShown; });
    return *window;
  }

  QString user(const char* name) const { return QString::fromStdString(userFolder + name); }

  void setExitQuestion(bool ask) {
    testkit::ProgramOptionsFile options;
    options.exit_ok = ask ? "True" : "False";
    testkit::writeFile(userFolder + "pdata.cbs", testkit::programOptionsBytes(options));
  }

  QMdiSubWindow* addChild(QWidget* widget) {
    QMdiSubWindow* sub = window->mdiArea()->addSubWindow(widget);
    sub->show();
    return sub;
  }

  testkit::TempDir dir;
  std::string program = dir.file("Programme/KQ Corvana");
  std::string appData = dir.file("home/.local/share");
  std::string userFolder = appData + "/Tamrisoft/KQ_Corvana/user/";
  ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::RecordingTextLibraryCalls library;
  platform::FixedPrinterProbe printer{true};
  std::unique_ptr<MainWindow> window;
  int productInformationShown = 0;
};

TEST_F(MainWindowTest, FirstStartRunsEveryStepShowsTheProductInformationOnceAndWritesTheMarker) {
  writeProgram(twoKalvoritenIssues());
  testkit::writeFile(program + "/refresh.tqx", "alt");
  MainWindow& w = make();

  ASSERT_TRUE(w.MDIForm_Load());
  EXPECT_TRUE(w.lastStartup().completed);
  EXPECT_TRUE(w.lastStartup().failed.isEmpty()) << w.lastStartup().failed.join(u',').toStdString()
                                                << ": " << w.lastStartup().error.toStdString();
  EXPECT_TRUE(w.StartupDone());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(),
            QStringLiteral("corvana: das digitale Arbeitsprogramm für Liturgie und Verkündigung"));
  EXPECT_EQ(w.splashShownCount(), 1);
  EXPECT_EQ(productInformationShown, 1);
  QFile marker(user("appdata.tqx"));
  ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
  EXPECT_EQ(marker.readAll(), QByteArray("AppStart = 1\r\n"));
  EXPECT_FALSE(std::filesystem::exists(program + "/refresh.tqx"));

  // The user folder went to the text library, the modules were scanned and
  // the display settings were read after the options.
  ASSERT_EQ(library.appPaths.size(), 1u);
  EXPECT_EQ(library.appPaths[0], user(""));
  EXPECT_GE(library.readSettingCalls, 1);
  ASSERT_NE(w.state().Modules, nullptr);
  EXPECT_EQ(w.state().Modules->moduleTable().size(), 2);
  EXPECT_EQ(w.state().Modules->familyFound().KGLCount, 2);
  EXPECT_TRUE(w.state().ShowHitListOption);

  // Nothing open: the note menu is there, editing and paging are not; the
  // Kalvoriten indexes are there, the Tisander index is not.
  platform::ToolRegistry& tools = w.toolbar().tools();
  EXPECT_TRUE(tools.isEnabled(QStringLiteral("MenuNote")));
  for (const char* name :
       {"MenuEdit", "MenuNoteNew", "MenuNavNext", "Drucken", "Zurück", "TMarkerCreate"})
    EXPECT_FALSE(tools.isEnabled(QString::fromUtf8(name))) << name;
  EXPECT_TRUE(tools.isEnabled(QStringLiteral("OverviewBIB")));
  EXPECT_FALSE(tools.isEnabled(QStringLiteral("OV_TS")));

  // The help menu shows the same product information again.
  EXPECT_TRUE(tools.trigger(QStringLiteral("MenuHelpOrder")));
  EXPECT_EQ(productInformationShown, 2);

  // The bands cannot be customised.
  EXPECT_EQ(w.createPopupMenu(), nullptr);

  // Shortcut labels in German.
  EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText),
            QStringLiteral("Strg+P"));
  EXPECT_TRUE(dialogs.problems().isEmpty()) << dialogs.problems().join(u'\n').toStdString();
}

TEST_F(MainWindowTest, ALaterStartWithTheMarkerAndEnoughModulesShowsNoProductInformation) {
  writeProgram(twoKalvoritenIssues());
  testkit::writeSeededUserFolder(appData);
  testkit::writeFile(userFolder + "appdata.tqx", "AppStart = 1\r\n");
  ASSERT_TRUE(make().MDIForm_Load());
  EXPECT_EQ(productInformationShown, 0);
}

TEST_F(MainWindowTest, ALaterStartWithOneIssueOfEachPeriodicalShowsItAgain) {
  writeProgram({testkit::periodicalIssue(Family::Kalvoriten, 0, 1, 2005),
                testkit::periodicalIssue(Family::Tisander, 1, 1, 2005),
                testkit::periodicalIssue(Family::Morovelle, 2, 1, 2005)});
  testkit::writeSeededUserFolder(appData);
  testkit::writeFile(userFolder + "appdata.tqx", "AppStart = 1\r\n");
  ASSERT_TRUE(make().MDIForm_Load());
  EXPECT_EQ(productInformationShown, 1);
}

// The text library cannot take the user folder: the program cannot work
// without it, says so and starts nothing further.
TEST_F(MainWindowTest, AFailingPathsStepIsReportedAndStopsTheStart) {
  writeProgram(twoKalvoritenIssues());
  library.loadable = false;
  MainWindow& w = make();
  EXPECT_FALSE(w.MDIForm_Load());
  EXPECT_FALSE(w.lastStartup().completed);
  EXPECT_FALSE(w.StartupDone());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.state().Modules, nullptr);
  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Fehler"));
  EXPECT_TRUE(dialogs.asked()[0].text.contains(QStringLiteral("Textbibliothek")));
  EXPECT_EQ(productInformationShown, 0);
}

TEST_F(MainWindowTest, AMissingUserFileDoesNotStopTheStart) {
  writeProgram(twoKalvoritenIssues());
  testkit::writeSeededUserFolder(appData);
  std::filesystem::remove(userFolder + "bdata.cbs");
  std::filesystem::remove(program + "/std/bdata.cbs");
  MainWindow& w = make();
  ASSERT_TRUE(w.MDIForm_Load());
  EXPECT_TRUE(w.lastStartup().failed.contains(QStringLiteral("Application.LoadBackgroundColour")));
  EXPECT_TRUE(w.StartupDone());
  EXPECT_TRUE(w.isVisible());
}

// After a module was removed the start-up runs again: no splash, the old
// windows are gone and the tables are what a fresh start would give.
TEST_F(MainWindowTest, RunningTheStartAgainClosesTheChildWindowsAndRereadsTheModules) {
  writeProgram({testkit::periodicalIssue(Family::Kalvoriten, 0, 1, 2005),
                testkit::periodicalIssue(Family::Kalvoriten, 1, 2, 2005),
                testkit::periodicalIssue(Family::Tisander, 2, 1, 2006)});
  MainWindow& w = make();
  ASSERT_TRUE(w.MDIForm_Load());
  addChild(new QWidget);
  addChild(new QWidget);
  ASSERT_EQ(w.mdiArea()->subWindowList().size(), 2);

  std::filesystem::remove_all(program + "/b1");
  ASSERT_TRUE(w.MDIForm_LoadG());
  EXPECT_EQ(w.splashShownCount(), 1);
  EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
  const core::ModuleTable& table = w.state().Modules->moduleTable();
  EXPECT_EQ(table.size(), 2);
  EXPECT_EQ(w.state().Modules->familyFound().KGLCount, 1);

  core::Module_Def fresh(QString::fromStdString(program));
  (void)fresh.InitModules();
  ASSERT_EQ(fresh.moduleTable().size(), table.size());
  for (int r = 0; r < table.size(); ++r)
    EXPECT_EQ(fresh.moduleTable().rowAt(r)->columns, table.rowAt(r)->columns) << r;
  EXPECT_EQ(fresh.bookRegistry().rows, w.state().Modules->bookRegistry().rows);
}

// A Morovelle issue without its reading-year file, named by an issue group.
// The start rewrites the module registry to its one line and removes the
// group files before it reads the modules, so no group reaches the loader at
// a start: the start itself installs the missing file from "xrk", and the
// group loader installs it wherever a registry that names the group is read.
TEST_F(MainWindowTest, TheIssueGroupLoaderInstallsTheReadingYearsTheStartResetsTheGroups) {
  auto mro = testkit::periodicalIssue(Family::Morovelle, 0, 12, 2004);
  mro.article({.title = "Eins"});
  mro.readingYears = {{"Eins", "2"}};
  // An issue whose reading years are nowhere: no file, and nothing to say.
  auto without = testkit::periodicalIssue(Family::Morovelle, 1, 11, 2004);
  without.article({.title = "Zwei"});
  writeProgram({mro, without});
  std::filesystem::remove(program + "/b1/ljinfo.cbs");
  std::filesystem::remove(program + "/xrk/ljinfo11_2004.cbs");
  const std::string installed = program + "/b0/ljinfo.cbs";
  std::filesystem::remove(installed);
  ASSERT_TRUE(std::filesystem::exists(program + "/xrk/ljinfo12_2004.cbs"));
  const std::string groupLine = "mro1#Morovelle 2004|mro3.bmp|b0|x|y|z|\r\n";
  testkit::writeFile(program + "/cbs.dat", groupLine);
  testkit::writeFile(program + "/mro1.dat", "b0\r\n");

  MainWindow& w = make();
  ASSERT_TRUE(w.MDIForm_Load());
  EXPECT_EQ(testkit::readFile(program + "/cbs.dat"), "NULL|NULL.bmp|b1|NULL|NULL|\r\n");
  EXPECT_FALSE(std::filesystem::exists(program + "/mro1.dat"));
  EXPECT_EQ(testkit::readFile(installed), "|TEins\r\n|K2\r\n");
  const auto b0 = w.state().Modules->moduleTable().FindModuleByFolder(QStringLiteral("b0"));
  ASSERT_TRUE(b0.has_value());
  EXPECT_EQ(overview::MROLesejahr::GetLesejahr(w.state(), QStringLiteral("Eins"), *b0),
            QStringLiteral("Lesejahr B"));
  EXPECT_FALSE(std::filesystem::exists(program + "/b1/ljinfo.cbs"));
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'\n').toStdString();
  EXPECT_EQ(w.state().Modules->bookRegistry().GroupFolderCount, QStringLiteral("0"));

  std::filesystem::remove(installed);
  testkit::writeFile(program + "/cbs.dat", groupLine);
  testkit::writeFile(program + "/mro1.dat", "b0\r\n");
  (void)w.state().Modules->InitModules();
  EXPECT_EQ(testkit::readFile(installed), "|TEins\r\n|K2\r\n");
  EXPECT_TRUE(dialogs.problems().isEmpty()) << dialogs.problems().join(u'\n').toStdString();
}

// Closing the window: asked only when the options say so and the user-data
// import did not close it; No keeps everything open.
TEST_F(MainWindowTest, TheExitQuestionFollowsTheOptionAndTheImport) {
  struct Case {
    bool exitOk;
    bool importCloses;
    bool answerYes;
    bool asked;
    bool closed;
  };
  const Case cases[] = {
      {true, false, true, true, true},
      {true, false, false, true, false},
      {false, false, true, false, true},
      {true, true, false, false, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "exit_ok " << c.exitOk << " import " << c.importCloses
                                    << " yes " << c.answerYes);
    const std::string run = dir.file("run" + std::to_string(++n));
    program = run + "/Programme";
    appData = run + "/share";
    userFolder = appData + "/Tamrisoft/KQ_Corvana/user/";
    writeProgram(twoKalvoritenIssues());
    testkit::writeSeededUserFolder(appData);
    testkit::writeFile(userFolder + "appdata.tqx", "AppStart = 1\r\n");
    setExitQuestion(c.exitOk);
    dialogs = ScriptedDialogs();
    MainWindow& w = make();
    ASSERT_TRUE(w.MDIForm_Load());
    if (c.importCloses) w.state().ExitWithoutAsking = true;
    if (c.asked) dialogs.answerMessage(c.answerYes ? MessageResult::Yes : MessageResult::No);
    EXPECT_EQ(w.close(), c.closed);
    EXPECT_EQ(w.isVisible(), !c.closed);
    EXPECT_EQ(
        dialogs.messages(),
        c.asked
            ? QStringList{QStringLiteral("Nachfrage|Möchten Sie das Programm wirklich verlassen ?")}
            : QStringList{});
    EXPECT_TRUE(dialogs.problems().isEmpty());
  }
}

// "Beenden" asks once and then closes through the usual path, so a child
// window that keeps itself open (an unsaved note) is not lost.
TEST_F(MainWindowTest, BeendenAsksOnceAndLeavesEveryChildWindowItsSay) {
  writeProgram(twoKalvoritenIssues());
  testkit::writeSeededUserFolder(appData);
  testkit::writeFile(userFolder + "appdata.tqx", "AppStart = 1\r\n");
  setExitQuestion(true);
  MainWindow& w = make();
  ASSERT_TRUE(w.MDIForm_Load());
  auto* note = new StubbornChild;
  addChild(note);

  dialogs.answerMessage(MessageResult::No);
  w.toolbar().tools().trigger(QStringLiteral("MenuMainExit"));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(note->asked, 0);

  dialogs.answerMessage(MessageResult::Yes);
  w.toolbar().tools().trigger(QStringLiteral("MenuMainExit"));
  EXPECT_EQ(note->asked, 1);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(dialogs.messages().size(), 2);

  // The note gives way: the next "Beenden" ends the program after one question.
  note->refuse = false;
  dialogs.answerMessage(MessageResult::Yes);
  w.MenuMainExit();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(dialogs.messages().size(), 3);
  EXPECT_TRUE(dialogs.problems().isEmpty());
}

TEST_F(MainWindowTest, BeendenWithoutTheOptionEndsWithoutAQuestion) {
  writeProgram(twoKalvoritenIssues());
  testkit::writeSeededUserFolder(appData);
  testkit::writeFile(userFolder + "appdata.tqx", "AppStart = 1\r\n");
  MainWindow& w = make();
  ASSERT_TRUE(w.MDIForm_Load());
  w.MenuMainExit();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(dialogs.asked().empty());
}

// With nothing open, exactly the tools that need an open text are off; the
// Bible and word-processor tools stay as the options left them.
TEST(ResetMenus, DisablesThe38ToolsOfTheStartStateAndNoOther) {
  ensureQtApplication();
  QMainWindow window;
  auto* area = new QMdiArea(&window);
  shell::Toolbar toolbar(&window, area);
  platform::ToolRegistry& tools = toolbar.tools();
  for (const QString& name : tools.names()) tools.setEnabled(name, true);
  tools.setEnabled(QStringLiteral("MenuNote"), false);
  tools.setEnabled(QStringLiteral("Bible"), false);

  core::Application::ResetMenus(tools);
  QStringList disabled;
  for (const QString& name : tools.names())
    if (!tools.isEnabled(name)) disabled << name;
  // The 38, "Bible" as the options left it, and the menu entries and
  // toolbar buttons that give the same command as one of them (the arranging
  // commands, copy, previous hit, the bookmark button, the Bible entry).
  EXPECT_EQ(disabled.size(), 46) << disabled.join(u' ').toStdString();
  for (const char* twin : {"MenuWindowNeb", "MenuWindowUber", "MenuWindowUberl", "MenuEditCopy",
                           "MenuSerachAgainBack", "BookmarkIcon", "MenuExtrasBible"})
    EXPECT_TRUE(disabled.contains(QString::fromUtf8(twin))) << twin;
  EXPECT_TRUE(disabled.contains(QStringLiteral("Bible")));
  EXPECT_TRUE(tools.isEnabled(QStringLiteral("MenuNote")));
  EXPECT_TRUE(tools.isEnabled(QStringLiteral("Text")));
  EXPECT_TRUE(tools.isEnabled(QStringLiteral("MenuNavMBookmark")));
}

TEST(Order, EachLinkOpensItsPageEveryTimeAndTheWindowStays) {
  ensureQtApplication();
  platform::RecordingLauncher launcher;
  core::AppState state(core::Environment{},
                       core::Services{nullptr, &launcher, nullptr, nullptr, nullptr});
  core::Order order(state);
  EXPECT_EQ(order.windowTitle(),
            QStringLiteral("corvana: das digitale Arbeitsprogramm für Liturgie und Verkündigung"));
  for (int i = 0; i < core::Order::kLinks; ++i) {
    order.cdA_Click(i);
    order.cdA_Click(i);
  }
  order.cdA_Click(4);
  ASSERT_EQ(launcher.calls().size(), 8u);
  for (int i = 0; i < core::Order::kLinks; ++i) {
    const QString address = core::Order::address(i);
    EXPECT_TRUE(address.startsWith(QStringLiteral("https://"))) << address.toStdString();
    EXPECT_TRUE(order.cdA[static_cast<size_t>(i)]->text().contains(address));
  }
  EXPECT_EQ(order.result(), 0);
}

}  // namespace
