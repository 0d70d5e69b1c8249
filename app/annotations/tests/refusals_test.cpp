// Every refused or failed write leaves the files, the tables and the shown
// text as they were and tells the user once.
#include "annotations/tests/annotations_fixture.h"

#include "testkit/annotation_files.h"
#include "testkit/user_folder.h"

#include <QFileInfo>
#include <QLockFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace annotations {
namespace {

using testing::FakeArticleView;
using testing::q;
using testing::u8;

const char* kFiles[] = {"anm/ndata.cbs", "anm/b7_1.rtf", "bookmark.cbs", "textmarker.cbs",
                        "tmarker.dat"};

class Refusals : public ::testing::Test, public testing::StoreFixture {
 protected:
  void SetUp() override {
    write("anm/ndata.cbs", testkit::notesIndexBytes({{"Eins", "b7_1.rtf"}}));
    write("anm/b7_1.rtf", "{\\rtf1 eins}");
    write("bookmark.cbs", testkit::bookmarkFileBytes({{"A", "b7*1", "0", "10", "T"}}));
    write("textmarker.cbs", testkit::textMarkerFileBytes({{"T", 1, "b7*1", 20, 30, 0, "m"}}));
    write("tmarker.dat", testkit::markerColoursBytes());
    view.textfeld().setTextRtf(testing::plainRtf({QString(60, u'x'), QString(60, u'y')}));
  }
  void load() {
    (void)MNotes::LoadNotesIndex(state, nullptr);
    ASSERT_TRUE(TextMarker::LoadMarkerColors(state));
    ASSERT_TRUE(Bookmark::LoadBookmarks(state));
    ASSERT_TRUE(TextMarker::LoadTextMarkers(state));
  }
  struct Snapshot {
    std::vector<std::string> files;
    std::string notes, bookmarks, markers, palette;
    QString rtf;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snapshot() {
    Snapshot s;
    for (const char* f : kFiles) s.files.push_back(read(f));
    s.notes = stores().notes.bytes();
    s.bookmarks = stores().bookmarks.bytes();
    s.markers = stores().markers.bytes();
    s.palette = stores().palette.bytes();
    s.rtf = view.textfeld().textRtf();
    return s;
  }

  struct Operation {
    const char* name;
    StoreKind kind;
    std::function<void()> run;
  };
  std::vector<Operation> operations() {
    return {
        {"AddBookmark", StoreKind::Bookmarks,
         [this] {
           view.textfeld().setSelStart(15);
           (void)Bookmark::AddBookmark(state, &view, Bookmark::kCursor, u8("Neu"), u8("T"));
         }},
        {"DeleteBookmark", StoreKind::Bookmarks,
         [this] { (void)Bookmark::DeleteBookmark(state, 0); }},
        {"DeleteAllBookmarks", StoreKind::Bookmarks,
         [this] { (void)Bookmark::DeleteAllBookmarks(state); }},
        {"MarkSelection", StoreKind::Markers,
         [this] {
           view.textfeld().setSelStart(40);
           view.textfeld().setSelLength(5);
           TextMarker::MarkSelection(state, &view);
         }},
        {"DeleteMarker", StoreKind::Markers, [this] { (void)TextMarker::DeleteMarker(state, 0); }},
        {"DeleteAllMarkers", StoreKind::Markers,
         [this] { (void)TextMarker::DeleteAllMarkers(state); }},
        {"SaveMarkerColors", StoreKind::Palette,
         [this] { (void)TextMarker::SaveMarkerColors(state); }},
        {"StoreNote", StoreKind::Notes,
         [this] { (void)MNotes::StoreNote(state, u8("Neu"), u8("b7_1"), u8("{\\rtf1 neu}")); }},
        {"DeleteNote", StoreKind::Notes, [this] { (void)MNotes::DeleteNote(state, 1); }},
    };
  }

  // Runs every operation on a fresh load; each must leave everything and
  // say `message(kind)` once.
  void expectEveryOperationRefused(const std::function<QString(StoreKind)>& message) {
    for (const Operation& op : operations()) {
      load();
      const Snapshot before = snapshot();
      const size_t asked = dialogs.asked().size();
      op.run();
      EXPECT_TRUE(snapshot() == before) << op.name;
      ASSERT_EQ(dialogs.asked().size(), asked + 1) << op.name;
      EXPECT_EQ(dialogs.asked().back().text, message(op.kind)) << op.name;
    }
  }

  FakeArticleView view{ref(u8("b7"), 1), u8("T")};
};

// What each kind of store says it could not save.
const std::map<StoreKind, const char*> kNotSaved = {
    {StoreKind::Notes, "Die Notiz konnte nicht gespeichert werden."},
    {StoreKind::Bookmarks, "Das Lesezeichen konnte nicht gespeichert werden."},
    {StoreKind::Markers, "Der Textmarker konnte nicht gespeichert werden."},
    {StoreKind::Palette, "Die Textmarkerfarbe konnte nicht gespeichert werden."},
};

// The failed write's cause follows what was not saved; a write into "anm"
// names that folder, the others the user folder itself.
TEST_F(Refusals, AFailingDiskKeepsTheOldFilesAndNamesTheCause) {
  const struct {
    int error;
    const char* cause;  // %1: the folder written into
  } disks[] = {
      {ENOSPC, "Der Datenträger des Ordners \"%1\" ist voll."},
      {EROFS, "Der Datenträger des Ordners \"%1\" ist schreibgeschützt."},
      {EACCES, "Es fehlt die Berechtigung, in den Ordner \"%1\" zu schreiben."},
  };
  for (const auto& d : disks) {
    SCOPED_TRACE(d.cause);
    QString folder;
    stores().setWriter([&](const QString& path, std::string_view) {
      folder = QFileInfo(path).absolutePath() + u'/';
      errno = d.error;
      return false;
    });
    expectEveryOperationRefused([&](StoreKind kind) {
      return u8(kNotSaved.at(kind)) + u' ' + u8(d.cause).arg(folder);
    });
  }
  // A writer that gives no cause: the message says what was not saved.
  stores().setWriter([](const QString&, std::string_view) {
    errno = 0;
    return false;
  });
  expectEveryOperationRefused([](StoreKind kind) { return u8(kNotSaved.at(kind)); });
}

TEST_F(Refusals, AReadOnlyUserFolderKeepsTheOldFiles) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  namespace fs = std::filesystem;
  for (const char* folder : {"", "anm"})
    fs::permissions(user(folder), fs::perms::owner_write, fs::perm_options::remove);
  expectEveryOperationRefused([this](StoreKind kind) {
    const QString message = dialogs.asked().back().text;
    const bool anm = message.contains(q(user("anm/")));
    return u8(kNotSaved.at(kind)) +
           u8(" Es fehlt die Berechtigung, in den Ordner \"%1\" zu schreiben.")
               .arg(q(anm ? user("anm/") : user("")));
  });
  for (const char* folder : {"", "anm"})
    fs::permissions(user(folder), fs::perms::owner_write, fs::perm_options::add);
}

// A lock file left by a program that has ended stays in a folder that
// cannot be written; no other program holds the folder, so a save names the
// folder's own cause instead of another program window.
TEST_F(Refusals, ALockLeftInAReadOnlyFolderIsNoOtherProgram) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    QLockFile lock(q(user(AnnotationStores::lockFileName().toStdString())));
    std::_Exit(lock.tryLock(0) ? 0 : 1);  // ends without letting the lock go
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  namespace fs = std::filesystem;
  for (const char* folder : {"", "anm"})
    fs::permissions(user(folder), fs::perms::owner_write, fs::perm_options::remove);
  load();
  EXPECT_TRUE(stores().lockUserFolder(state.UserPath));
  EXPECT_FALSE(stores().lockRefused());
  (void)TextMarker::SaveMarkerColors(state);
  ASSERT_FALSE(dialogs.asked().empty());
  EXPECT_EQ(dialogs.asked().back().text,
            u8(kNotSaved.at(StoreKind::Palette)) +
                u8(" Es fehlt die Berechtigung, in den Ordner \"%1\" zu schreiben.").arg(q(user(""))));
  for (const char* folder : {"", "anm"})
    fs::permissions(user(folder), fs::perms::owner_write, fs::perm_options::add);
}

// The program's own writer under a file-size limit: a store whose new file
// outgrows the limit must keep its old file byte for byte, leave nothing
// beside it and say so. Each write runs in a child process, so the limit
// binds nothing else.
TEST_F(Refusals, AWriteCutShortByAFileSizeLimitKeepsTheOldFile) {
  constexpr rlim_t kLimit = 1000;
  std::vector<testkit::NoteLine> notes{{"Eins", "b7_1.rtf"}};
  for (int i = 2; i <= 60; ++i) notes.push_back({"Notiz", "b12_" + std::to_string(i) + ".rtf"});
  write("anm/ndata.cbs", testkit::notesIndexBytes(notes));
  ASSERT_GT(read("anm/ndata.cbs").size(), kLimit);
  // Each operation writes its store's file anew, larger than the limit.
  const std::vector<Operation> cases = {
      {"AddBookmark", StoreKind::Bookmarks,
       [this] {
         view.textfeld().setSelStart(15);
         (void)Bookmark::AddBookmark(state, &view, Bookmark::kCursor, u8("Neu"), u8("T"));
       }},
      {"MarkSelection", StoreKind::Markers,
       [this] {
         view.textfeld().setSelStart(40);
         view.textfeld().setSelLength(5);
         TextMarker::MarkSelection(state, &view);
       }},
      {"DeleteNote", StoreKind::Notes, [this] { (void)MNotes::DeleteNote(state, 1); }},
  };
  auto userFiles = [this] {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(user("")))
      if (entry.is_regular_file())
        files[entry.path().string()] = testkit::readFile(entry.path().string());
    return files;
  };
  for (const Operation& op : cases) {
    SCOPED_TRACE(op.name);
    load();
    const auto before = userFiles();
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // A write beyond the limit fails with EFBIG instead of ending the process.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{kLimit, kLimit};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
      ::alarm(60);
      const size_t asked = dialogs.asked().size();
      op.run();
      const bool told =
          dialogs.asked().size() == asked + 1 &&
          dialogs.asked().back().text ==
              u8(kNotSaved.at(op.kind)) + u8(" Die Datei wäre größer, als das System erlaubt.");
      std::_Exit(told ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure was not reported";
    const auto after = userFiles();
    std::string changed;
    for (const auto& [path, bytes] : before)
      if (!after.contains(path) || after.at(path) != bytes) changed += " " + path;
    for (const auto& [path, bytes] : after)
      if (!before.contains(path)) changed += " +" + path;
    EXPECT_EQ(changed, "");
  }
}

TEST_F(Refusals, AFailingBookmarkFilePutsTheMovedMarkersBack) {
  // The markers' file is written, the bookmarks' is not: the markers' file
  // gets its old bytes again.
  stores().setWriter([](const QString& path, std::string_view bytes) {
    if (path.endsWith(u8("bookmark.cbs"))) return false;
    testkit::writeFile(path.toStdString(), bytes);
    return true;
  });
  load();
  const Snapshot before = snapshot();
  view.textfeld().setSelStart(15);
  EXPECT_FALSE(Bookmark::AddBookmark(state, &view, Bookmark::kCursor, u8("Neu"), u8("T")));
  EXPECT_TRUE(snapshot() == before);
}

TEST_F(Refusals, ASecondProgramWritesNothing) {
  QLockFile other(q(user(AnnotationStores::lockFileName().toStdString())));
  ASSERT_TRUE(other.tryLock(0));
  EXPECT_FALSE(MNotes::LoadNotesIndex(state, nullptr));
  EXPECT_EQ(stores().notes.count(), 1);  // reading goes on
  expectEveryOperationRefused([](StoreKind) { return userDataBusyMessage(); });
}

TEST_F(Refusals, TheFirstProgramsLockIsHeldAndAStaleOneTakenOver) {
  load();
  EXPECT_TRUE(stores().holdsLock());
  QLockFile second(q(user(AnnotationStores::lockFileName().toStdString())));
  EXPECT_FALSE(second.tryLock(0));
  // A lock whose program is gone is taken over.
  state.Annotations.reset();
  write(AnnotationStores::lockFileName().toStdString(), "4194304\nKQ_Corvana\n\n");
  load();
  EXPECT_TRUE(stores().holdsLock());
}

TEST_F(Refusals, NothingIsWrittenWhileAnImportRuns) {
  state.ImportRunning = true;
  expectEveryOperationRefused([](StoreKind) { return userDataBusyMessage(); });
}

TEST_F(Refusals, FullTablesRefuseANewEntry) {
  std::vector<testkit::BookmarkSpec> bookmarks;
  for (int i = 0; i < 501; ++i) bookmarks.push_back({"L", "b7*2", "1", "-1", "T"});
  std::vector<testkit::MarkerSpec> markers;
  for (int i = 0; i < 256; ++i) markers.push_back({"T", 0, "b7*2", 0, 1, 0, "m"});
  std::vector<testkit::NoteLine> notes;
  for (int i = 0; i < 499; ++i) notes.push_back({"N", "b7_" + std::to_string(i + 100) + ".rtf"});
  write("bookmark.cbs", testkit::bookmarkFileBytes(bookmarks));
  write("textmarker.cbs", testkit::textMarkerFileBytes(markers));
  write("anm/ndata.cbs", testkit::notesIndexBytes(notes));
  load();
  const Snapshot before = snapshot();
  view.textfeld().setSelStart(15);
  EXPECT_FALSE(Bookmark::AddBookmark(state, &view, Bookmark::kCursor, u8("Neu"), u8("T")));
  view.textfeld().setSelStart(40);
  view.textfeld().setSelLength(5);
  TextMarker::MarkSelection(state, &view);
  EXPECT_EQ(MNotes::StoreNote(state, u8("Neu"), u8("b7_1"), u8("{}")).slot, 0);
  // An existing note is still saved in its slot.
  EXPECT_TRUE(snapshot() == before);
  EXPECT_EQ(dialogs.messages(),
            QStringList({u8("corvana: das digitale Arbeitsprogramm für Liturgie und Verkündigung - "
                            "Hinweis|Es können höchstens 501 Lesezeichen angelegt werden."),
                         u8("corvana: das digitale Arbeitsprogramm für Liturgie und Verkündigung - "
                            "Hinweis|Es können höchstens 256 Textmarker angelegt werden."),
                         u8("corvana: das digitale Arbeitsprogramm für Liturgie und Verkündigung - "
                            "Hinweis|Es können höchstens 499 Notizen gespeichert werden.")}));
  EXPECT_TRUE(MNotes::StoreNote(state, u8("Neuer Titel"), u8("b7_100"), u8("{}")).outcome);
}

TEST_F(Refusals, WhatARecordCannotHoldIsRefused) {
  load();
  // Article numbers whose keys pass the key fields: 11 characters for a
  // bookmark, 13 for a marker.
  FakeArticleView longKey(ref(u8("b12"), 123456789), u8("T"));
  longKey.textfeld().setTextRtf(testing::plainRtf({QString(60, u'x')}));
  // A marker past the 32767th character.
  FakeArticleView longText(ref(u8("b7"), 1), u8("T"));
  longText.textfeld().setTextRtf(testing::plainRtf({QString(33000, u'x')}));
  const Snapshot before = snapshot();
  const QString longKeyText = longKey.textfeld().textRtf();
  longKey.textfeld().setSelStart(5);
  EXPECT_FALSE(Bookmark::AddBookmark(state, &longKey, Bookmark::kCursor, u8("Neu"), u8("T")));
  longKey.textfeld().setSelLength(5);
  TextMarker::MarkSelection(state, &longKey);
  longText.textfeld().setSelStart(32760);
  longText.textfeld().setSelLength(10);
  TextMarker::MarkSelection(state, &longText);
  EXPECT_FALSE(MNotes::StoreNote(state, u8("  \r\n"), u8("b7_1"), u8("{}")).outcome);
  EXPECT_FALSE(MNotes::StoreNote(state, u8("Titel"), u8("../b7_1"), u8("{}")).outcome);
  EXPECT_TRUE(snapshot() == before);
  EXPECT_EQ(longKey.textfeld().textRtf(), longKeyText);
  EXPECT_EQ(longText.textfeld().selBold(), platform::RichTextBox::TriState::Off);
  QStringList texts;
  for (const auto& asked : dialogs.asked()) texts << asked.text;
  EXPECT_EQ(texts, QStringList({u8("Zu diesem Artikel kann kein Lesezeichen gespeichert werden."),
                                u8("Zu diesem Artikel kann kein Textmarker gespeichert werden."),
                                u8("Textmarker sind nur in den ersten 32767 Zeichen eines "
                                   "Artikels möglich."),
                                u8("Bitte geben Sie einen Titel für die Notiz ein."),
                                u8("Zu diesem Artikel kann keine Notiz gespeichert werden.")}));
}

}  // namespace
}  // namespace annotations
