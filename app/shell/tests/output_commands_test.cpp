// Output commands of the main window as a user meets them on this machine:
// the print tool with the program's own printer check, and the help menu's
// web page when nothing can open it.
#include <gtest/gtest.h>

#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/module_def.h"
#include "core/product_title.h"
#include "core/recording_text_library_calls.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/system_printer_probe.h"
#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"
#include "shell/main_window.h"
#include "shell/toolbar.h"
#include "testkit/module_writer.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"

#include <QMdiArea>
#include <QPrinterInfo>

#include <memory>

namespace {

using testkit::Family;

// A started program over a program folder with one issue whose first
// article is open.
class OutputCommandsTest : public ::testing::Test {
 protected:
  OutputCommandsTest() { ensureQtApplication(); }

  shell::MainWindow& start() {
    testkit::ProgramFolderSpec spec;
    auto issue = testkit::periodicalIssue(Family::Kalvoriten, 0, 1, 2005);
    issue.article({.title = "Advent"});
    spec.modules = {issue};
    testkit::writeProgramFolder(program, spec);
    window = std::make_unique<shell::MainWindow>(
        core::Environment{QString::fromStdString(program), QString::fromStdString(appData)},
        core::Services{&dialogs, &launcher, &library, &printer, nullptr});
    window->setSplashMilliseconds(0);
    window->setProductInformation([] {});
    EXPECT_TRUE(window->MDIForm_Load());
    return *window;
  }

  testkit::TempDir dir;
  std::string program = dir.file("Programme/KQ Corvana");
  std::string appData = dir.file("home/.local/share");
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::RecordingTextLibraryCalls library;
  // The program's own check of the system's printers.
  platform::SystemPrinterProbe printer;
  std::unique_ptr<shell::MainWindow> window;
};

// Without a printer the print tool of the toolbar says so; it neither
// prints nowhere nor stays silent.
TEST_F(OutputCommandsTest, ThePrintToolOnAMachineWithoutAPrinterSaysSo) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty())
    GTEST_SKIP() << "this machine has a printer";
  shell::MainWindow& w = start();
  EXPECT_TRUE(w.state().NoPrinter);
  const auto row = w.state().Modules->moduleTable().FindModuleByFolder(QStringLiteral("b0"));
  ASSERT_TRUE(row.has_value());
  ASSERT_NE(article::MTextModul::OpenArticle(w.state(), w.mdiArea(), 1, *row), nullptr);
  platform::ToolRegistry& tools = w.toolbar().tools();
  ASSERT_TRUE(tools.isEnabled(QStringLiteral("Drucken")));
  const size_t before = dialogs.asked().size();
  ASSERT_TRUE(tools.trigger(QStringLiteral("Drucken")));
  ASSERT_EQ(dialogs.asked().size(), before + 1);
  EXPECT_EQ(dialogs.asked().back().text,
            QStringLiteral("Es wurde kein Drucker auf diesem System installiert."));
  EXPECT_EQ(dialogs.asked().back().title, core::productTitle());
  EXPECT_TRUE(dialogs.problems().isEmpty()) << dialogs.problems().join(u'\n').toStdString();
}

// "'Corvana' im Internet..." with nothing to open the address: a message.
TEST_F(OutputCommandsTest, TheWebPageWithoutABrowserIsReported) {
  shell::MainWindow& w = start();
  launcher.setSucceeds(false);
  const size_t before = dialogs.asked().size();
  ASSERT_TRUE(w.toolbar().tools().trigger(QStringLiteral("MenuHelpInet")));
  ASSERT_EQ(launcher.calls().size(), 1u);
  EXPECT_TRUE(launcher.calls()[0].target.startsWith(QStringLiteral("http")));
  ASSERT_EQ(dialogs.asked().size(), before + 1);
  EXPECT_TRUE(dialogs.asked().back().text.contains(launcher.calls()[0].target));
  EXPECT_TRUE(dialogs.asked().back().text.contains(QStringLiteral("konnte nicht geöffnet werden")));
}

}  // namespace
