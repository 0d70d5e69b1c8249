// What the search and index part gives the main window: its two start-up
// steps, which fill the installed-issue tables, and the article hooks.
#include "core/module_def.h"
#include "core/recording_text_library_calls.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "shell/main_window.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"

#include <gtest/gtest.h>

namespace search {
namespace {

TEST(SearchStartup, StepsFillTheIssueTablesAndTheArticleHooksAreSet) {
  ensureQtApplication();
  testkit::TempDir dir;
  const std::string program = dir.file("programm");
  testkit::ProgramFolderSpec spec;
  spec.modules = {testkit::periodicalIssue(testkit::Family::Kalvoriten, 0, 3, 2005),
                  testkit::periodicalIssue(testkit::Family::Tisander, 1, 1, 2009)};
  testkit::writeProgramFolder(program, spec);
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::RecordingTextLibraryCalls library;
  platform::FixedPrinterProbe printer{true};
  shell::MainWindow window(
      core::Environment{QString::fromStdString(program), QString::fromStdString(dir.file("data"))},
      core::Services{&dialogs, &launcher, &library, &printer, nullptr});
  window.setSplashMilliseconds(0);
  window.setProductInformation([] {});
  EXPECT_TRUE(window.startup().isProvided(QStringLiteral("Module2.ScanKglIssues")));
  EXPECT_TRUE(window.startup().isProvided(QStringLiteral("Module2.ScanTisIssues")));
  const auto& hooks = window.state().ArticleHooks;
  EXPECT_TRUE(hooks.HighlightTerms && hooks.CreateMatchList && hooks.HitListDoubleClick);

  ASSERT_TRUE(window.MDIForm_Load());
  EXPECT_TRUE(window.lastStartup().ran.contains(QStringLiteral("Module2.ScanTisIssues")));
  const int kgl = window.state().Modules->moduleTable().FindModuleByFolder("b0").value_or(-1);
  EXPECT_TRUE(window.state().Issues.Kgl.installed[9]);
  EXPECT_EQ(window.state().Issues.Kgl.module[9], QString::number(kgl));
  EXPECT_TRUE(window.state().Issues.Tis.installed[7]);
  EXPECT_FALSE(window.state().Issues.Tis.installed[9]);
}

}  // namespace
}  // namespace search
