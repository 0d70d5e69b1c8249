// The user's data after a crash at every single file step of a save session
// and of an import: the program is ended (or the disk fails) at step N in a
// child process, started again on the folder left behind, and every file
// must be old or new as a whole, files written together must agree, no
// note may be hidden and nothing of the program's own may be left beside
// the files.
#include "annotations/tests/annotations_fixture.h"
#include "user_data_fixture.h"

#include "annotations/bookmark.h"
#include "annotations/mnotes.h"
#include "annotations/text_marker.h"
#include "common/atomic_file.h"
#include "core/module_def.h"
#include "core/mtextmodul.h"
#include "core/recording_text_library_calls.h"
#include "core/user_data_recovery.h"
#include "output/user_data_export.h"
#include "output/user_data_import.h"
#include "overview/author.h"
#include "platform/fixed_printer_probe.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using annotations::AnnotationStores;
using annotations::Bookmark;
using annotations::MNotes;
using annotations::TextMarker;
using annotations::testing::FakeArticleView;
using annotations::testing::q;
using annotations::testing::u8;

constexpr int kEnded = 77;  // the child ended at its step, as a crash would

// Every file of the folder and below with its bytes, the lock file aside
// (a crash leaves it; the next start takes it over).
std::map<std::string, std::string> filesOf(const std::string& folder) {
  std::map<std::string, std::string> files;
  const auto snap = snapshot(q(folder));
  for (const auto& [path, bytes] : snap) {
    const std::string name = path.mid(q(folder).size()).toStdString();
    if (name.ends_with(core::userFolderLockName().toStdString())) continue;
    files[name] = bytes;
  }
  return files;
}

// What the start-up does with the user data before and while loading it.
void restart(core::AppState& state) {
  core::RecoverUserFolder(state.UserPath, state.NotesPath);
  state.Annotations.reset();
  (void)MNotes::LoadNotesIndex(state, nullptr);
  (void)TextMarker::LoadMarkerColors(state);
  (void)Bookmark::LoadBookmarks(state);
  (void)TextMarker::LoadTextMarkers(state);
}

// Counts the file steps of `body` run here.
int countSteps(const std::function<void()>& body) {
  int steps = 0;
  common::setFileStepWatch([&steps](common::FileStep, const std::string&) {
    ++steps;
    return true;
  });
  body();
  common::setFileStepWatch(nullptr);
  return steps;
}

// Runs `body` in a child whose file step `at` (from 1) ends it as a kill
// would (`fail` false) or fails as a full disk would (`fail` true). The
// child's exit code: kEnded when it was ended, else what body answers.
int runInChild(const std::function<int()>& body, int at, bool fail) {
  const pid_t child = ::fork();
  if (child == -1) return -1;
  if (child == 0) {
    ::alarm(120);
    int steps = 0;
    common::setFileStepWatch([&steps, at, fail](common::FileStep, const std::string&) {
      if (++steps != at) return true;
      if (fail) return false;
      std::_Exit(kEnded);  // no handler, no flush: as SIGKILL would
    });
    std::_Exit(body());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The kill points of a test are shared out among parts that run side by
// side: part p of kParts takes the steps p + 1, p + 1 + kParts, ..., so the
// parts together take every step, however many there are. `fail`: the step
// fails as a full disk would instead of ending the program.
struct KillPoints {
  bool fail = false;
  int part = 0;
  static constexpr int kParts = 8;
  bool takes(int at) const { return (at - 1) % kParts == part; }
};

std::vector<KillPoints> killPoints(std::initializer_list<bool> modes) {
  std::vector<KillPoints> all;
  for (const bool fail : modes)
    for (int part = 0; part < KillPoints::kParts; ++part) all.push_back({fail, part});
  return all;
}

std::string killPointsName(const ::testing::TestParamInfo<KillPoints>& info) {
  return std::string(info.param.fail ? "Failed" : "Ended") + "Part" +
         std::to_string(info.param.part + 1) + "Of" + std::to_string(KillPoints::kParts);
}

// ---- a save session: a note changed, a note added, a bookmark, a marker,
// deletions of a bookmark, a marker, all markers and a note ----

struct SaveSession : ::testing::TestWithParam<KillPoints>, annotations::testing::StoreFixture {
  void SetUp() override {
    write("anm/ndata.cbs", testkit::notesIndexBytes({{"Eins", "b7_1.rtf"}}));
    write("anm/b7_1.rtf", "{\\rtf1 alt}");
    write("bookmark.cbs", testkit::bookmarkFileBytes({{"A", "b7*1", "0", "10", "T"}}));
    write("textmarker.cbs", testkit::textMarkerFileBytes({{"T", 1, "b7*1", 20, 30, 0, "m"}}));
    write("tmarker.dat", testkit::markerColoursBytes());
    initial = filesOf(user(""));
  }
  void setBack() {
    state.Annotations.reset();
    std::filesystem::remove_all(user(""));
    for (const auto& [name, bytes] : initial) write(name, bytes);
  }

  // The session; `after` sees the folder after each saving step. Answers
  // 0 when every step was saved, else the number of the first that was not.
  int session(const std::function<void()>& after = [] {}) {
    restart(state);
    FakeArticleView view(ref(u8("b7"), 1), u8("T"));
    view.textfeld().setTextRtf(annotations::testing::plainRtf({QString(60, u'x')}));
    const std::vector<std::function<bool()>> steps = {
        [&] { return MNotes::StoreNote(state, u8("Eins"), u8("b7_1"), u8("{\\rtf1 neu}")).slot; },
        [&] { return MNotes::StoreNote(state, u8("Zwei"), u8("b7_2"), u8("{\\rtf1 zwei}")).slot; },
        [&] {
          view.textfeld().setSelStart(15);
          return static_cast<bool>(
              Bookmark::AddBookmark(state, &view, Bookmark::kCursor, u8("Neu"), u8("T")));
        },
        [&] {
          const int before = TextMarker::MarkerCount(state);
          view.textfeld().setSelStart(40);
          view.textfeld().setSelLength(5);
          TextMarker::MarkSelection(state, &view);
          return TextMarker::MarkerCount(state) == before + 1;
        },
        // The bookmark manager's deletion of one bookmark (its sign moves
        // the markers behind it back) and the marker manager's deletions.
        [&] { return static_cast<bool>(Bookmark::DeleteBookmark(state, 0)); },
        [&] { return static_cast<bool>(TextMarker::DeleteMarker(state, 0)); },
        [&] { return static_cast<bool>(TextMarker::DeleteAllMarkers(state)); },
        [&] { return static_cast<bool>(MNotes::DeleteNote(state, 1)); },
    };
    for (size_t i = 0; i < steps.size(); ++i) {
      if (!steps[i]()) return static_cast<int>(i) + 1;
      after();
    }
    return 0;
  }

  std::map<std::string, std::string> initial;
};

TEST_P(SaveSession, EveryKillPointAndEveryFailedStepLeavesASavedState) {
  const KillPoints points = GetParam();
  // The folder after each saved step of an undisturbed session.
  std::vector<std::map<std::string, std::string>> saved{initial};
  const int steps =
      countSteps([&] { ASSERT_EQ(session([&] { saved.push_back(filesOf(user(""))); }), 0); });
  ASSERT_EQ(saved.size(), 9u);
  ASSERT_GT(steps, 30);
  // The session keeps its markers on their words: the bookmark's sign
  // moved the marker behind it.
  setBack();
  int ended = 0;
  int taken = 0;
  {
    const bool fail = points.fail;
    for (int at = 1; at <= steps; ++at) {
      if (!points.takes(at)) continue;
      ++taken;
      SCOPED_TRACE((fail ? "failed at step " : "ended at step ") + std::to_string(at));
      setBack();
      const size_t told = dialogs.asked().size();
      const int code = runInChild(
          [&] {
            const int first = session();
            // A step that was not saved said so.
            if (first != 0 && dialogs.asked().size() == told) return 100 + first;
            return first;
          },
          at, fail);
      ASSERT_GE(code, 0);
      EXPECT_LT(code, 100) << "a failed save was not reported";
      if (code == kEnded) ++ended;
      restart(state);
      const auto after = filesOf(user(""));
      bool known = false;
      for (const auto& s : saved) known = known || s == after;
      EXPECT_TRUE(known) << [&] {
        std::string names;
        for (const auto& [name, bytes] : after) names += " " + name;
        return "no saved state; files:" + names;
      }();
      // The loaded tables agree with the files: every note file listed.
      for (const auto& [name, bytes] : after) {
        if (name.starts_with("anm/b")) {
          EXPECT_GT(MNotes::FindNoteByFile(state, q(name.substr(4))), 0) << name;
        }
      }
      state.Annotations.reset();
    }
  }
  EXPECT_EQ(ended, points.fail ? 0 : taken);
  std::cout << "[ kill points ] save session: " << steps << " file steps\n";
}

INSTANTIATE_TEST_SUITE_P(KillPoints, SaveSession, ::testing::ValuesIn(killPoints({false, true})),
                         killPointsName);

// ---- an import of all three groups ----

std::string rtf(const std::string& word) { return "{\\rtf1\\ansi " + word + "}"; }

testkit::ModuleSpec issue(int n) {
  auto m = testkit::periodicalIssue(testkit::Family::Kalvoriten, n, 3 + n, 2005);
  m.section("Teil");
  m.article({.title = "Erster", .headings = {}, .authors = "", .text = {}});
  return m;
}

struct ImportCrash : ::testing::TestWithParam<KillPoints> {
  testkit::TempDir dir;
  Installation a{dir, "a", {issue(0), issue(1)}};
  Installation b{dir, "b", {issue(0), issue(1)}};
  QString exportFolder = QString::fromStdString(dir.file("sicherung/ZH_Export"));
  std::map<std::string, std::string> initial;

  void SetUp() override {
    testkit::writeFile(
        a.user + "/anm/ndata.cbs",
        testkit::notesIndexBytes({{"Predigt", "b0_1.rtf"}, {"Andacht", "b1_1.rtf"}}));
    testkit::writeFile(a.user + "/anm/b0_1.rtf", rtf("Predigt"));
    testkit::writeFile(a.user + "/anm/b1_1.rtf", rtf("Andacht"));
    testkit::writeFile(a.user + "/bookmark.cbs",
                       testkit::bookmarkFileBytes({{"Fremd", "b1*1", "0", "3", "Erster"}}));
    testkit::writeFile(a.user + "/textmarker.cbs",
                       testkit::textMarkerFileBytes({{"Erster", 1, "b1*1", 5, 9, 0, "fremd"}}));
    testkit::writeFile(a.user + "/tmarker.dat", "2\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n1,1,1\r\n");
    a.reload();
    QDir().mkpath(exportFolder);
    output::UserFileOps files;
    ASSERT_EQ(output::UserDataExport(a.state, files).run(exportFolder, {true, true, true}).failures,
              0);
    // B's own data, which the import adds to.
    testkit::writeFile(b.user + "/anm/ndata.cbs",
                       testkit::notesIndexBytes({{"Eigen", "b0_9.rtf"}}));
    testkit::writeFile(b.user + "/anm/b0_9.rtf", rtf("Eigen"));
    testkit::writeFile(b.user + "/bookmark.cbs",
                       testkit::bookmarkFileBytes({{"Mein", "b0*1", "0", "2", "Erster"}}));
    testkit::writeFile(b.user + "/textmarker.cbs",
                       testkit::textMarkerFileBytes({{"Erster", 0, "b0*1", 4, 8, 0, "mein"}}));
    initial = filesOf(b.user + "/");
  }
  void setBack() {
    b.state.Annotations.reset();
    std::filesystem::remove_all(b.user);
    for (const auto& [name, bytes] : initial) testkit::writeFile(b.user + "/" + name, bytes);
  }
  int import() {
    output::UserFileOps files;
    b.state.ImportRunning = true;
    const auto result =
        output::UserDataImport(b.state, files).run(exportFolder, {true, true, true});
    b.state.ImportRunning = false;
    return result.notTaken == 0 ? 0 : 1;
  }
};

TEST_P(ImportCrash, EveryKillPointLeavesEachFileOldOrNewAndThePairsTogether) {
  const KillPoints points = GetParam();
  const int steps = countSteps([&] { ASSERT_EQ(import(), 0); });
  const auto imported = filesOf(b.user + "/");
  ASSERT_NE(imported.at("bookmark.cbs"), initial.at("bookmark.cbs"));
  ASSERT_NE(imported.at("textmarker.cbs"), initial.at("textmarker.cbs"));
  ASSERT_TRUE(imported.contains("anm/b1_1.rtf"));
  ASSERT_GT(steps, 30);
  {
    const bool fail = points.fail;
    for (int at = 1; at <= steps; ++at) {
      if (!points.takes(at)) continue;
      SCOPED_TRACE((fail ? "failed at step " : "ended at step ") + std::to_string(at));
      setBack();
      const int code = runInChild([&] { return import(); }, at, fail);
      ASSERT_TRUE(fail ? (code == 0 || code == 1) : code == kEnded) << code;
      restart(b.state);
      const auto after = filesOf(b.user + "/");
      std::set<std::string> names;
      for (const auto& [name, bytes] : initial) names.insert(name);
      for (const auto& [name, bytes] : imported) names.insert(name);
      for (const auto& [name, bytes] : after) {
        EXPECT_TRUE(names.contains(name)) << "left behind: " << name;
      }
      auto isNew = [&](const std::string& name) {
        const bool now = after.contains(name);
        const bool before = initial.contains(name);
        if (now && imported.contains(name) && after.at(name) == imported.at(name) &&
            !(before && initial.at(name) == imported.at(name)))
          return 1;
        if (now == before && (!now || after.at(name) == initial.at(name))) return 0;
        ADD_FAILURE() << name << " is neither old nor new";
        return -1;
      };
      for (const std::string& name : names) (void)isNew(name);
      EXPECT_EQ(isNew("bookmark.cbs"), isNew("textmarker.cbs")) << "bookmarks and markers differ";
      EXPECT_EQ(isNew("anm/ndata.cbs"), isNew("anm/b0_1.rtf")) << "notes and their index differ";
      EXPECT_EQ(isNew("anm/b0_1.rtf"), isNew("anm/b1_1.rtf"));
      b.state.Annotations.reset();
    }
  }
  std::cout << "[ kill points ] import: " << steps << " file steps\n";
}

INSTANTIATE_TEST_SUITE_P(KillPoints, ImportCrash, ::testing::ValuesIn(killPoints({false, true})),
                         killPointsName);

// ---- an export over an earlier one ----

// Whether the name is a temporary file of the program's whole-file writes.
bool isTemporary(const std::string& name) {
  return name.find(std::string(common::kTemporarySuffix)) != std::string::npos;
}

struct ExportCrash : ::testing::TestWithParam<KillPoints> {
  testkit::TempDir dir;
  Installation a{dir, "a", {issue(0), issue(1)}};
  QString exportFolder = QString::fromStdString(dir.file("sicherung/ZH_Export"));
  std::string folder = exportFolder.toStdString() + "/";
  std::map<std::string, std::string> earlier;  // the earlier export
  std::map<std::string, std::string> user;

  void SetUp() override {
    testkit::writeFile(a.user + "/anm/ndata.cbs",
                       testkit::notesIndexBytes({{"Predigt", "b0_1.rtf"}}));
    testkit::writeFile(a.user + "/anm/b0_1.rtf", rtf("Predigt"));
    testkit::writeFile(a.user + "/bookmark.cbs",
                       testkit::bookmarkFileBytes({{"Alt", "b0*1", "0", "3", "Erster"}}));
    a.reload();
    QDir().mkpath(exportFolder);
    ASSERT_EQ(exportAll(), 0);
    earlier = filesOf(folder);
    // Changed since: every copy of the next export differs.
    testkit::writeFile(a.user + "/anm/ndata.cbs",
                       testkit::notesIndexBytes({{"Predigt", "b0_1.rtf"}, {"Neu", "b1_1.rtf"}}));
    testkit::writeFile(a.user + "/anm/b0_1.rtf", rtf("Predigt neu"));
    testkit::writeFile(a.user + "/anm/b1_1.rtf", rtf("Neu"));
    testkit::writeFile(a.user + "/bookmark.cbs",
                       testkit::bookmarkFileBytes({{"Neu", "b1*1", "0", "4", "Erster"}}));
    testkit::writeFile(a.user + "/textmarker.cbs",
                       testkit::textMarkerFileBytes({{"Erster", 1, "b1*1", 5, 9, 0, "neu"}}));
    testkit::writeFile(a.user + "/tmarker.dat", "1\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n1,1,1\r\n");
    a.reload();
    user = filesOf(a.user + "/");
  }
  void setBack() {
    std::filesystem::remove_all(folder);
    for (const auto& [name, bytes] : earlier) testkit::writeFile(folder + name, bytes);
  }
  int exportAll() {
    output::UserFileOps files;
    return output::UserDataExport(a.state, files).run(exportFolder, {true, true, true}).failures;
  }
};

TEST_P(ExportCrash, EveryKillPointLeavesEachCopyOldOrNewAndTheIndexLast) {
  const KillPoints points = GetParam();
  const int steps = countSteps([&] { ASSERT_EQ(exportAll(), 0); });
  const auto fresh = filesOf(folder);
  ASSERT_NE(fresh.at("zh_n.tqx"), earlier.at("zh_n.tqx"));
  ASSERT_NE(fresh.at("b0_1.rtf"), earlier.at("b0_1.rtf"));
  ASSERT_GT(steps, 30);
  {
    const bool fail = points.fail;
    for (int at = 1; at <= steps; ++at) {
      if (!points.takes(at)) continue;
      SCOPED_TRACE((fail ? "failed at step " : "ended at step ") + std::to_string(at));
      setBack();
      const int code = runInChild([&] { return exportAll() == 0 ? 0 : 1; }, at, fail);
      ASSERT_TRUE(fail ? (code == 0 || code == 1) : code == kEnded) << code;
      restart(a.state);
      EXPECT_EQ(filesOf(a.user + "/"), user) << "the export changed the user's files";
      const auto after = filesOf(folder);
      bool indexNew = false;
      for (const auto& [name, bytes] : after) {
        if (isTemporary(name)) {
          // Only a copy cut off in the middle leaves one.
          EXPECT_FALSE(fail) << "left behind: " << name;
          continue;
        }
        const bool isOld = earlier.contains(name) && earlier.at(name) == bytes;
        const bool isNew = fresh.contains(name) && fresh.at(name) == bytes;
        EXPECT_TRUE(isOld || isNew) << name << " is neither old nor new";
        if (name == "_findex.tqx" && isNew && !isOld) indexNew = true;
      }
      // The index goes last: when a kill left it new, every copy it lists
      // is. (A failed copy is listed all the same, and the export says so.)
      if ((indexNew && !fail) || (fail && code == 0)) {
        EXPECT_EQ(after, fresh);
      }
      // An index of the earlier export still there means all of the
      // earlier export is: the import never reads a mix of the two.
      if (after.contains("_findex.tqx") && !indexNew) {
        for (const auto& [name, bytes] : earlier) {
          EXPECT_TRUE(after.contains(name) && after.at(name) == bytes)
              << name << " changed under the earlier index";
        }
      }
      // Under the new index after a failed copy, the bookmarks and markers
      // are each new or gone, never the earlier export's beside the new.
      if (indexNew) {
        for (const char* name : {"zh_u_1.tqx", "zh_u_2.tqx"}) {
          EXPECT_TRUE(!after.contains(name) || after.at(name) == fresh.at(name)) << name;
        }
      }
      // Exporting again after the restart leaves the new export and nothing else.
      ASSERT_EQ(exportAll(), 0);
      EXPECT_EQ(filesOf(folder), fresh);
    }
  }
  std::cout << "[ kill points ] export: " << steps << " file steps\n";
}

INSTANTIATE_TEST_SUITE_P(KillPoints, ExportCrash, ::testing::ValuesIn(killPoints({false, true})),
                         killPointsName);

// ---- the start's writes into the program folder ----

struct StartCrash : ::testing::TestWithParam<KillPoints> {
  testkit::TempDir dir;
  std::string program = dir.file("programm");
  std::string home = dir.file("home");
  platform::ScriptedDialogs dialogs;
  core::RecordingTextLibraryCalls library;
  platform::FixedPrinterProbe printer{true};
  std::map<std::string, std::string> initial;

  void SetUp() override {
    ensureQtApplication();
    for (int n : {0, 1}) {
      auto m = testkit::periodicalIssue(testkit::Family::Kalvoriten, n, 3 + n, 2005);
      m.section("Teil");
      m.article({.title = "Erster", .headings = {}, .authors = "Anna Beispiel", .text = {}});
      testkit::writeModule(program, m);
    }
    testkit::writeSeedFolder(program);
    // The contributors' page of an issue before 2007 comes from "xrk".
    testkit::writeFile(program + "/xrk/kgl_cnt/KGL_3_2005.rtf", "{\\rtf1 Mitarbeiter}");
    initial = filesOf(program + "/");
  }
  void setBack() {
    std::filesystem::remove_all(program);
    std::filesystem::remove_all(home);
    for (const auto& [name, bytes] : initial) testkit::writeFile(program + "/" + name, bytes);
  }
  // What the start writes into the program folder, in its order: the user
  // folder and the module registry, the module descriptions, the
  // contributors' pages, the author register.
  int start() {
    core::AppState state(core::Environment{q(program), q(home)},
                         core::Services{&dialogs, nullptr, &library, &printer, nullptr});
    if (!core::MTextModul::InitApplicationPaths(state)) return 1;
    state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
    (void)state.Modules->InitModules();
    state.Modules->ReplaceContributorPages();
    return overview::author::BuildAuthorIndex(state) ? 0 : 1;
  }
};

TEST_P(StartCrash, AStartEndedAtAnyStepLeavesNothingOfItsOwnAfterTheNextStart) {
  const KillPoints points = GetParam();
  const int steps = countSteps([&] { ASSERT_EQ(start(), 0); });
  const auto started = filesOf(program + "/");
  for (const char* written :
       {"cbs.dat", "xrk/author.lst", "xrk/author.cbs", "xrk/author.set", "b0/com_mit.rtf"})
    ASSERT_TRUE(started.contains(written) && started.at(written) != initial[written]) << written;
  for (int at = 1; at <= steps; ++at) {
    if (!points.takes(at)) continue;
    SCOPED_TRACE("ended at step " + std::to_string(at));
    setBack();
    ASSERT_EQ(runInChild([&] { return start(); }, at, false), kEnded);
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(filesOf(program + "/"), started);
    for (const auto& [name, bytes] : filesOf(home + "/"))
      EXPECT_FALSE(isTemporary(name)) << "left behind: " << name;
  }
  std::cout << "[ kill points ] start: " << steps << " file steps\n";
}

INSTANTIATE_TEST_SUITE_P(KillPoints, StartCrash, ::testing::ValuesIn(killPoints({false})),
                         killPointsName);

}  // namespace
