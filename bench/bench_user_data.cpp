// The import of an export folder holding 270 MB of notes (270 notes of
// 1 MB, each a picture in rich text) into an empty user folder. Peer in the
// same run: a plain copy of the same export folder.
#include "annotations/annotation_stores.h"
#include "core/app_state.h"
#include "output/user_data_import.h"
#include "output/user_file_ops.h"
#include "testkit/annotation_files.h"
#include "testkit/temp_dir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kNotes = 270;
constexpr size_t kNoteBytes = size_t{1} << 20;

struct ExportFolder {
  ExportFolder() {
    std::mt19937 random(7);
    std::vector<testkit::NoteLine> notes;
    std::string index = "ZH4;\r\nCIndex.tqx\r\nzh_n.tqx\r\n";
    for (int i = 1; i <= kNotes; ++i) {
      const std::string name = "b1_" + std::to_string(i) + ".rtf";
      notes.push_back({"Gedanken zur Predigt " + std::to_string(i), name});
      index += name + "\r\n";
      std::string note = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 Bild:\\par "
                         "{\\pict\\pngblip\\picw800\\pich600 ";
      static constexpr char kHex[] = "0123456789abcdef";
      while (note.size() + 3 < kNoteBytes) note += kHex[random() % 16];
      note += "}}";
      testkit::writeFile(dir.file("ZH_Export/" + name), note);
    }
    testkit::writeFile(dir.file("ZH_Export/zh_n.tqx"), testkit::notesIndexBytes(notes));
    testkit::writeFile(dir.file("ZH_Export/cindex.tqx"), "");
    testkit::writeFile(dir.file("ZH_Export/_findex.tqx"), index);
  }
  testkit::TempDir dir;
};

ExportFolder& exportFolder() {
  static ExportFolder folder;
  return folder;
}

// An empty user folder for the next run.
void emptyUserFolder(const std::string& user) {
  std::filesystem::remove_all(user);
  testkit::writeFile(user + "/anm/ndata.cbs", "");
}

void BM_ImportOfNotes(benchmark::State& state) {
  ExportFolder& from = exportFolder();
  testkit::TempDir target;
  const std::string user = target.file("user");
  int64_t notes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    emptyUserFolder(user);
    core::AppState app;
    app.UserPath = QString::fromStdString(user + "/");
    app.NotesPath = QString::fromStdString(user + "/anm/");
    output::UserFileOps files;
    output::UserDataImport engine(app, files);
    state.ResumeTiming();
    const auto result =
        engine.run(QString::fromStdString(from.dir.file("ZH_Export")), {false, true, false});
    state.PauseTiming();
    annotations::NoteIndexTable taken;
    taken.parse(testkit::readFile(user + "/anm/ndata.cbs"));
    notes = taken.count();
    benchmark::DoNotOptimize(result.notTaken);
    state.ResumeTiming();
  }
  state.counters["notes"] = static_cast<double>(notes);
}
BENCHMARK(BM_ImportOfNotes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainCopyOfTheExportFolder(benchmark::State& state) {
  ExportFolder& from = exportFolder();
  testkit::TempDir target;
  const std::string copy = target.file("copy");
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(copy);
    state.ResumeTiming();
    std::filesystem::copy(from.dir.file("ZH_Export"), copy, std::filesystem::copy_options::recursive);
  }
}
BENCHMARK(BM_PlainCopyOfTheExportFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
