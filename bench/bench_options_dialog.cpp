// Opening the display options dialog to its first shown screen (reading
// both settings files, filling the font list with the system's fonts,
// showing element 1); beside it, as the yardstick, a font combo box of
// Qt's own filled with the same fonts and shown.
#include "core/app_state.h"
#include "core/recording_text_library_calls.h"
#include "output/foptions.h"
#include "platform/scripted_dialogs.h"
#include "testkit/temp_dir.h"
#include "testkit/user_folder.h"

#include <QApplication>
#include <QFontComboBox>
#include <QFontDatabase>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_FoptionsFirstShow(benchmark::State& run) {
  testkit::TempDir dir;
  const std::string user = dir.file("user") + "/";
  testkit::writeUserFiles(user);
  platform::ScriptedDialogs dialogs;
  core::RecordingTextLibraryCalls library;
  core::AppState state(core::Environment{}, core::Services{&dialogs, nullptr, &library});
  state.UserPath = QString::fromStdString(user);
  for (auto _ : run) {
    output::Foptions dialog(state, nullptr);
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.aindex);
  }
  run.counters["fonts"] = static_cast<double>(QFontDatabase::families().size());
}
BENCHMARK(BM_FoptionsFirstShow)->Unit(benchmark::kMillisecond);

void BM_FontComboBoxShow(benchmark::State& run) {
  for (auto _ : run) {
    QFontComboBox box;
    box.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(box.count());
  }
}
BENCHMARK(BM_FontComboBoxShow)->Unit(benchmark::kMillisecond);

}  // namespace
