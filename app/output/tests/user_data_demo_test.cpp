// The user's view on the demo content: a backup brings back a deleted note
// and bookmark after the restart, and a removed module is gone after the
// start-up has run again.
#include "annotations/annotation_stores.h"
#include "annotations/bookmark.h"
#include "annotations/mnotes.h"
#include "core/module_def.h"
#include "core/recording_text_library_calls.h"
#include "output/data_im_ex_port.h"
#include "output/frm_zh_control.h"
#include "overview/new_book.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "shell/main_window.h"
#include "testkit/demo_content.h"
#include "testkit/temp_dir.h"

#include <QDir>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct DemoProgram {
  explicit DemoProgram(testkit::TempDir& dir)
      : program(dir.file("demo")), appData(dir.file("home/.local/share")) {
    ensureQtApplication();
    testkit::writeDemoProgramFolder(program);
    testkit::writeFile(appData + "/Tamrisoft/KQ_Corvana/user/appdata.tqx", "AppStart = 1\r\n");
  }
  std::unique_ptr<shell::MainWindow> start() {
    auto window = std::make_unique<shell::MainWindow>(
        core::Environment{QString::fromStdString(program), QString::fromStdString(appData)},
        core::Services{&dialogs, &launcher, &library, &printer, nullptr});
    window->setSplashMilliseconds(0);
    window->setProductInformation([] {});
    shell::MainWindow* w = window.get();
    window->setOverviewOpener([w] { overview::ShowOverview(w->state(), w->mdiArea()); });
    return window;
  }
  std::string program;
  std::string appData;
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::RecordingTextLibraryCalls library;
  platform::FixedPrinterProbe printer{true};
};

QStringList bookmarkLabels(core::AppState& state) {
  QStringList labels;
  for (const auto& e : annotations::AnnotationStores::of(state).bookmarks.entries())
    labels << e.label;
  return labels;
}

}  // namespace

TEST(UserDataOnTheDemo, ABackupBringsBackADeletedNoteAndBookmark) {
  testkit::TempDir dir;
  DemoProgram demo(dir);
  const QString backup = QString::fromStdString(dir.file("sicherung"));
  QDir().mkpath(backup);
  {
    auto window = demo.start();
    ASSERT_TRUE(window->MDIForm_Load());
    window->show();
    core::AppState& state = window->state();
    auto& stores = annotations::AnnotationStores::of(state);
    ASSERT_EQ(stores.notes.count(), 1);
    const QStringList labels = bookmarkLabels(state);
    ASSERT_EQ(labels.size(), 2);

    output::DataImExPort exporter(state, window->mdiArea(), window.get());
    demo.dialogs.answerFolder(backup);
    exporter.bcm_Click();
    exporter.Command1_Click();
    EXPECT_TRUE(demo.dialogs.messages().last().endsWith("erfolgreich exportiert."));

    ASSERT_TRUE(annotations::MNotes::DeleteNote(state, 1).ok);
    ASSERT_TRUE(annotations::Bookmark::DeleteBookmark(state, 1).ok);
    ASSERT_EQ(stores.notes.count(), 0);

    output::DataImExPort importer(state, window->mdiArea(), window.get());
    importer.closeMainWindow = [&window] { window->close(); };
    importer.npfad->setText(backup + "/ZH_Export");
    importer.Command4_Click();
    demo.dialogs.answerMessage(platform::MessageResult::Yes);
    importer.Command5_Click();
    EXPECT_TRUE(demo.dialogs.messages().last().contains("erfolgreich durchgeführt"))
        << demo.dialogs.messages().last().toStdString();
    EXPECT_FALSE(window->isVisible());
  }
  auto again = demo.start();
  ASSERT_TRUE(again->MDIForm_Load());
  auto& stores = annotations::AnnotationStores::of(again->state());
  ASSERT_EQ(stores.notes.count(), 1);
  EXPECT_EQ(stores.notes.entries()[0].file2, "b0_1.rtf");
  EXPECT_EQ(bookmarkLabels(again->state()), (QStringList{"Eröffnung", "Fürbitten"}));
  EXPECT_TRUE(demo.dialogs.problems().isEmpty())
      << demo.dialogs.problems().join("\n").toStdString();
}

TEST(UserDataOnTheDemo, ARemovedModuleIsGoneAfterTheStartUpRanAgain) {
  testkit::TempDir dir;
  DemoProgram demo(dir);
  auto window = demo.start();
  ASSERT_TRUE(window->MDIForm_Load());
  core::AppState& state = window->state();
  const int before = state.Modules->moduleTable().size();
  ASSERT_GT(before, 1);
  const QString label = state.Modules->moduleTable().rowAt(1)->label();

  output::frm_zh_control manager(state, window->mdiArea(), window.get());
  manager.reinitialise = [&window] { window->MDIForm_LoadG(); };
  manager.List2->setCurrentItem(manager.List2->topLevelItem(1));
  manager.List2_Click();
  demo.dialogs.answerMessage(platform::MessageResult::Yes);
  manager.delbutton_Click();
  ASSERT_TRUE(manager.resetApp);
  manager.Command2_Click();

  EXPECT_EQ(window->state().Modules->moduleTable().size(), before - 1);
  EXPECT_FALSE(window->state().Modules->moduleTable().FindModuleByLabel(label));
  EXPECT_NE(overview::FindOverview(window->mdiArea()), nullptr);
}
