#include <gtest/gtest.h>

#include "core/recording_text_library_calls.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"
#include "core/command_targets.h"
#include "shell/main_window.h"
#include "shell/tests/command_fakes.h"
#include "shell/toolbar.h"
#include "shell/window_commands.h"
#include "testkit/temp_dir.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

namespace {

using platform::MessageResult;
using shell::MainWindow;

// The main window, not started, with child windows added by the test; the
// tools are clicked through the registry as the user clicks them.
class MainWindowCommandsTest : public ::testing::Test {
 protected:
  MainWindowCommandsTest() {
    ensureQtApplication();
    window = std::make_unique<MainWindow>(
        core::Environment{QString::fromStdString(dir.file("prog")),
                          QString::fromStdString(dir.file("data"))},
        core::Services{&dialogs, &launcher, &library, &printer, nullptr});
    window->resize(1280, 900);
    window->show();
  }

  QMdiSubWindow* addChild(QWidget* content) {
    QMdiSubWindow* sub = window->mdiArea()->addSubWindow(content);
    sub->resize(320, 240);
    sub->show();
    window->mdiArea()->setActiveSubWindow(sub);
    return sub;
  }
  bool click(const char* name) {
    return window->toolbar().tools().trigger(QString::fromUtf8(name));
  }

  testkit::TempDir dir;
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::RecordingTextLibraryCalls library;
  platform::FixedPrinterProbe printer{true};
  std::unique_ptr<MainWindow> window;
  QStringList log;
};

TEST_F(MainWindowCommandsTest, FourArticleWindowsTileSideBySideFromTheWindowMenuAndTheIcon) {
  QList<QMdiSubWindow*> subs;
  for (int i = 0; i < 4; ++i) subs << addChild(new shell_test::FakeArticle(&log));
  for (const char* tool : {"MenuWindowNeb", "F1"}) {
    for (QMdiSubWindow* sub : subs) sub->setGeometry(10, 10, 200, 150);
    ASSERT_TRUE(click(tool)) << tool;
    const QList<QRect> places = shell::WindowCommands::tiles(
        window->mdiArea()->viewport()->rect(), 4, shell::WindowCommands::Arrangement::SideBySide);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(subs[i]->geometry(), places[i]) << tool << i;
  }
  ASSERT_TRUE(click("MenuWindowUberl"));
  EXPECT_NE(subs[0]->geometry().topLeft(), subs[1]->geometry().topLeft());
}

TEST_F(MainWindowCommandsTest, CloseAllThroughTheMenuKeepsANoteThatRefuses) {
  auto* note = new shell_test::FakeNote(&log);
  note->refuseClose = true;
  addChild(new shell_test::FakeArticle(&log));
  addChild(note);
  addChild(shell_test::kindWindow("NewBook"));
  dialogs.answerMessage(MessageResult::Yes);
  ASSERT_TRUE(click("MenuWindowCloseAll"));
  QCoreApplication::processEvents();
  EXPECT_EQ(window->mdiArea()->subWindowList().size(), 2);
  EXPECT_EQ(note->closeAsked, 1);
}

TEST_F(MainWindowCommandsTest, TheTextMarkerToolsSwitchTheModeAndTickEachOther) {
  platform::ToolRegistry& tools = window->toolbar().tools();
  tools.setEnabled(QStringLiteral("TMarkerCreate"), true);
  tools.setEnabled(QStringLiteral("MenuNavTMarker"), true);
  ASSERT_TRUE(click("TMarkerCreate"));
  EXPECT_TRUE(window->state().TextMarkerMode);
  EXPECT_TRUE(tools.isChecked(QStringLiteral("MenuNavTMarker")));
  EXPECT_TRUE(tools.isChecked(QStringLiteral("TMarkerCreate")));
  ASSERT_TRUE(click("MenuNavTMarker"));
  EXPECT_FALSE(window->state().TextMarkerMode);
  EXPECT_FALSE(tools.isChecked(QStringLiteral("TMarkerCreate")));
}

TEST_F(MainWindowCommandsTest, ANoteTheStoreRefusesStaysUnsavedAndTheUserIsTold) {
  auto* note = new shell_test::FakeNote(&log);
  note->NCaption().setText(QStringLiteral("   "));  // a blank title
  addChild(note);
  window->toolbar().tools().setEnabled(QStringLiteral("MenuNoteSave"), true);
  ASSERT_TRUE(click("MenuNoteSave"));
  EXPECT_EQ(dialogs.messages().size(), 1) << dialogs.messages().join(u'\n').toStdString();
  EXPECT_FALSE(log.contains(QStringLiteral("unsaved=0")));
  EXPECT_EQ(note->slot, 0);
}

TEST_F(MainWindowCommandsTest, EveryEntryPointOfTheCommandsIsFilled) {
  EXPECT_EQ(window->commandTargets().unfilled(), QStringList());

  // The product web page opens in the browser.
  ASSERT_TRUE(click("MenuHelpInet"));
  ASSERT_FALSE(launcher.calls().empty());
  EXPECT_TRUE(launcher.calls().back().target.startsWith(QStringLiteral("https://")));
}

}  // namespace
