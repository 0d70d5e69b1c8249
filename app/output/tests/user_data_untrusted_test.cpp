// An import takes nothing from an export folder on trust: markers come only
// with the whole bookmark file they were placed among, records the formats
// do not allow are left out, oversized files and notes are refused, and
// everything left out is counted for the closing message.
#include "output/user_data_export.h"
#include "output/user_data_import.h"
#include "user_data_fixture.h"

#include "platform/rich_text_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

using output::UserDataImport;
using testkit::BookmarkSpec;
using testkit::MarkerSpec;

namespace {

testkit::ModuleSpec kgl(int n) {
  auto m = testkit::periodicalIssue(testkit::Family::Kalvoriten, n, 3 + n, 2005);
  m.section("Teil");
  m.article({.title = "Erster", .headings = {}, .authors = "", .text = {}});
  return m;
}

struct UntrustedImport : ::testing::Test {
  testkit::TempDir dir;
  Installation a{dir, "a", {kgl(0), kgl(1)}};
  output::UserFileOps files;
  QString exportFolder = QString::fromStdString(dir.file("sicherung/ZH_Export"));
  std::string folder = exportFolder.toStdString() + "/";
  int installations = 0;

  void SetUp() override {
    // A sign before the words of the first marker; the second marker is in
    // an article without signs.
    testkit::writeFile(a.user + "/bookmark.cbs",
                       testkit::bookmarkFileBytes({{"Zeichen", "b0*1", "0", "3", "Erster"}}));
    testkit::writeFile(a.user + "/textmarker.cbs",
                       testkit::textMarkerFileBytes({{"Erster", 1, "b0*1", 10, 20, 0, "wachsam"},
                                                     {"Erster", 2, "b1*1", 5, 9, 0, "Wort"}}));
    a.reload();
    QDir().mkpath(exportFolder);
    ASSERT_EQ(output::UserDataExport(a.state, files).run(exportFolder, {true, true, true}).failures,
              0);
  }

  // A fresh installation with one marker of its own.
  std::unique_ptr<Installation> importer() {
    auto b = std::make_unique<Installation>(dir, "b" + std::to_string(installations++),
                                            std::vector<testkit::ModuleSpec>{kgl(0), kgl(1)});
    testkit::writeFile(b->user + "/textmarker.cbs",
                       testkit::textMarkerFileBytes({{"Erster", 0, "b0*1", 30, 34, 0, "mein"}}));
    return b;
  }
  QStringList markers(Installation& b) {
    b.reload();
    QStringList texts;
    for (const auto& m : b.stores().markers.entries())
      texts << QStringLiteral("%1 %2-%3").arg(m.text).arg(m.start).arg(m.end);
    return texts;
  }
};

TEST_F(UntrustedImport, MarkersComeOnlyWithTheWholeBookmarkFile) {
  const std::string bookmarks = testkit::readFile(folder + "zh_u_1.tqx");
  std::mt19937 random(46);
  std::string noise(3 * 794, '\0');
  for (char& c : noise) c = static_cast<char>(random() % 255 + 1);
  struct Case {
    const char* name;
    std::function<void()> damage;
    int notTaken;  // the file or its records, and the two markers
    const char* named = nullptr;  // what the message names, when anything
  };
  const Case cases[] = {
      {"intact", [] {}, 0},
      {"deleted", [&] { std::filesystem::remove(folder + "zh_u_1.tqx"); }, 3},
      {"a folder in its place",
       [&] {
         std::filesystem::remove(folder + "zh_u_1.tqx");
         std::filesystem::create_directory(folder + "zh_u_1.tqx");
       },
       3},
      {"random bytes", [&] { testkit::writeFile(folder + "zh_u_1.tqx", noise); }, 5},
      {"larger than an import reads",
       [&] {
         std::string big;
         while (big.size() <= size_t(UserDataImport::kMaxFileBytes)) big += bookmarks;
         testkit::writeFile(folder + "zh_u_1.tqx", big);
       },
       2, "Die Datei \"zh_u_1.tqx\" (Lesezeichen) ist zu groß und wurde nicht gelesen"},
      {"cut inside a record", [&] { testkit::writeFile(folder + "zh_u_1.tqx", bookmarks.substr(0, 500)); },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder + "zh_u_1.tqx");
    testkit::writeFile(folder + "zh_u_1.tqx", bookmarks);
    c.damage();
    auto b = importer();
    const auto result = UserDataImport(b->state, files).run(exportFolder, {false, false, true});
    EXPECT_EQ(result.notTaken, c.notTaken);
    if (c.named) {
      ASSERT_EQ(result.leftOut.size(), 1);
      EXPECT_TRUE(result.leftOut[0].startsWith(QString::fromUtf8(c.named)))
          << result.leftOut[0].toStdString();
    } else {
      EXPECT_TRUE(result.leftOut.isEmpty());
    }
    if (c.notTaken == 0) {
      // The sign comes in before the words, the marker stays on them.
      EXPECT_EQ(markers(*b), (QStringList{"mein 31-35", "wachsam 10-20", "Wort 5-9"}));
    } else {
      EXPECT_EQ(markers(*b), QStringList{"mein 30-34"});
    }
  }
}

TEST_F(UntrustedImport, RecordsTheFormatsDoNotAllowAreLeftOutAndCounted) {
  testkit::writeFile(folder + "zh_u_1.tqx", testkit::bookmarkFileBytes({
                                                {"Gut", "b0*1", "0", "3", "Erster"},
                                                {"Ganz", "b1*1", "1", "-1", "Erster"},
                                                {"Typ", "b0*1", "2", "5", "Erster"},
                                                {"Negativ", "b0*1", "0", "-4", "Erster"},
                                                {"Text", "b0*1", "0", "x", "Erster"},
                                                {"GanzMitStelle", "b1*1", "1", "7", "Erster"},
                                            }));
  testkit::writeFile(folder + "zh_u_2.tqx",
                     testkit::textMarkerFileBytes({
                         {"Erster", 1, "b0*1", 10, 20, 0, "wachsam"},
                         {"Erster", 1, "b0*1", -3, 4, 0, "negativ"},
                         {"Erster", 1, "b0*1", 40, 30, 0, "verkehrt"},
                         {"Erster", 1, "b0*1", 40, 40, 0, "leer"},
                     }));
  auto b = importer();
  const auto result = UserDataImport(b->state, files).run(exportFolder, {false, false, true});
  EXPECT_EQ(result.notTaken, 4 + 3);
  b->reload();
  QStringList labels;
  for (const auto& e : b->stores().bookmarks.entries()) labels << e.label;
  EXPECT_EQ(labels, (QStringList{"Gut", "Ganz"}));
  EXPECT_EQ(markers(*b), (QStringList{"mein 31-35", "wachsam 10-20"}));
}

// A note larger than the note window reads is named with its reason; the
// rest comes in.
TEST_F(UntrustedImport, ANoteLargerThanTheNoteWindowReadsIsNamedAndTheRestIsTaken) {
  const std::string small = "{\\rtf1\\ansi klein}";
  testkit::writeFile(a.user + "/anm/ndata.cbs",
                     testkit::notesIndexBytes({{"Klein", "b0_1.rtf"}, {"Gross", "b1_1.rtf"}}));
  testkit::writeFile(a.user + "/anm/b0_1.rtf", small);
  testkit::writeFile(a.user + "/anm/b1_1.rtf", small);
  a.reload();
  ASSERT_EQ(output::UserDataExport(a.state, files).run(exportFolder, {false, true, false}).failures,
            0);
  // One byte more than the note window reads, without its bytes on disk.
  std::filesystem::resize_file(folder + "b1_1.rtf", platform::kMaxRichTextFileBytes + 1);
  auto b = importer();
  const auto result = UserDataImport(b->state, files).run(exportFolder, {false, true, false});
  EXPECT_EQ(result.notTaken, 1);
  ASSERT_EQ(result.leftOut.size(), 1);
  EXPECT_TRUE(result.leftOut[0].startsWith("Notiz \"Gross\": Die Datei ist zu groß"))
      << result.leftOut[0].toStdString();
  b->reload();
  ASSERT_EQ(b->stores().notes.count(), 1);
  EXPECT_EQ(b->stores().notes.entries()[0].title, "Klein");
  EXPECT_EQ(testkit::readFile(b->user + "/anm/b0_1.rtf"), small);
  EXPECT_FALSE(QFileInfo::exists(Installation::q(b->user + "/anm/b1_1.rtf")));
}

// Notes of several MB each come in whole while the import never holds more
// than 1 MB of note data, also when it compares them with the notes there;
// the progress moves with the bytes copied.
TEST_F(UntrustedImport, NotesLargerThanTheImportHoldsComeInPieceByPiece) {
  constexpr qint64 kBound = qint64{1} << 20;
  std::mt19937 random(50);
  auto noteOf = [&random](size_t bytes) {
    std::string note = "{\\rtf1\\ansi {\\pict\\pngblip ";
    while (note.size() + 2 < bytes) note += "0123456789abcdef"[random() % 16];
    return note + "}}";
  };
  const std::vector<std::string> notes = {noteOf(2'600'000), noteOf(1'500'000), noteOf(300'000)};
  testkit::writeFile(a.user + "/anm/ndata.cbs",
                     testkit::notesIndexBytes(
                         {{"Eins", "b0_1.rtf"}, {"Zwei", "b0_2.rtf"}, {"Drei", "b1_3.rtf"}}));
  testkit::writeFile(a.user + "/anm/b0_1.rtf", notes[0]);
  testkit::writeFile(a.user + "/anm/b0_2.rtf", notes[1]);
  testkit::writeFile(a.user + "/anm/b1_3.rtf", notes[2]);
  a.reload();
  ASSERT_EQ(output::UserDataExport(a.state, files).run(exportFolder, {false, true, false}).failures,
            0);

  auto b = importer();
  for (const char* run : {"first", "again"}) {
    SCOPED_TRACE(run);
    UserDataImport engine(b->state, files);
    qint64 most = 0;
    engine.noteBytesHeld = [&most](qint64 bytes) { most = std::max(most, bytes); };
    std::vector<std::pair<qint64, qint64>> told;
    engine.progress = [&told](qint64 done, qint64 total) { told.emplace_back(done, total); };
    const auto result = engine.run(exportFolder, {false, true, false});
    EXPECT_EQ(result.notTaken, 0);
    EXPECT_TRUE(result.notesAlreadyThere.isEmpty());
    EXPECT_GT(most, 0);
    EXPECT_LE(most, kBound);
    b->reload();
    ASSERT_EQ(b->stores().notes.count(), 3);
    EXPECT_EQ(testkit::readFile(b->user + "/anm/b0_1.rtf"), notes[0]);
    EXPECT_EQ(testkit::readFile(b->user + "/anm/b0_2.rtf"), notes[1]);
    EXPECT_EQ(testkit::readFile(b->user + "/anm/b1_3.rtf"), notes[2]);

    // Never back, to its end; while notes are copied it moves several times.
    ASSERT_FALSE(told.empty());
    for (size_t i = 1; i < told.size(); ++i) EXPECT_GE(told[i].first, told[i - 1].first);
    EXPECT_EQ(told.back().first, told.back().second);
    if (std::string(run) == "first") {
      EXPECT_GE(told.back().second, qint64(4'400'000));
      int moves = 0;  // by a piece of a note, not by a step
      for (size_t i = 1; i < told.size(); ++i)
        if (told[i].first - told[i - 1].first >= 100'000) ++moves;
      EXPECT_GE(moves, 5);
    }
  }
}

}  // namespace
