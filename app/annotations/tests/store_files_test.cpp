// The three annotation files byte by byte: golden records, loading of the
// fixtures that older files and imports bring, and the bytes after a
// sequence of operations.
#include "annotations/annotation_stores.h"
#include "annotations/tests/annotations_fixture.h"

#include "testkit/annotation_files.h"
#include "testkit/user_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace annotations {
namespace {

using testing::q;
using testing::u8;

std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Hex pieces, each repeated `times`.
std::string runs(const std::vector<std::pair<std::string, int>>& pieces) {
  std::string out;
  for (const auto& [piece, times] : pieces)
    for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(GoldenRecords, NotesIndexLine) {
  const std::string golden =
      "50726564696774"
      "7c"
      "62315f32332e727466"
      "7c"
      "62315f32332e727466"
      "7c"
      "0d0a";
  EXPECT_EQ(hex(testkit::notesIndexBytes({{"Predigt", "b1_23.rtf"}})), golden);
  NoteIndexTable table;
  ASSERT_EQ(table.put(u8("Predigt"), u8("b1_23")), 1);
  EXPECT_EQ(hex(table.bytes()), golden);
}

TEST(GoldenRecords, BookmarkRecord) {
  const std::string golden = runs({{"50726564696774", 1},
                                   {"20", 248},  // label
                                   {"62312a3233", 1},
                                   {"20", 5},  // key
                                   {"30", 1},  // type
                                   {"313230", 1},
                                   {"20", 13},  // position
                                   {"416476656e74", 1},
                                   {"20", 506}});  // title
  EXPECT_EQ(hex(testkit::bookmarkRecordBytes({"Predigt", "b1*23", "0", "120", "Advent"})), golden);
  EXPECT_EQ(hex(BookmarkRecord::encode({"Predigt", "b1*23", "0", "120", "Advent"})), golden);
}

TEST(GoldenRecords, TextMarkerRecord) {
  const std::string golden = runs({{"416476656e74", 1},
                                   {"20", 122},  // title
                                   {"0200", 1},  // colour 2
                                   {"62312a3233", 1},
                                   {"20", 7},  // key
                                   {"2c01", 1},
                                   {"e803", 1},  // start 300, end 1000
                                   {"0000", 1},  // reserved
                                   {"46fc72626974746e", 1},
                                   {"20", 504}});  // "Fürbittn"
  EXPECT_EQ(hex(testkit::textMarkerRecordBytes({"Advent", 2, "b1*23", 300, 1000, 0,
                                                "F\xFC"
                                                "rbittn"})),
            golden);
  TextMarkerRecord r{u8("Advent"), 2, u8("b1*23"), 300, 1000, 0, u8("Fürbittn")};
  EXPECT_EQ(hex(r.encode()), golden);
}

TEST(NotesIndex, LinesAreReadIntoTitleAndNames) {
  struct Case {
    const char* line;
    NoteEntry expected;
  };
  const Case cases[] = {
      {"Predigt|b1_23.rtf|b1_23.rtf|", {u8("Predigt"), u8("b1_23.rtf"), u8("b1_23.rtf")}},
      // A title with "|" from an older index stays whole.
      {"A|B|b2_5.rtf|b2_5.rtf|", {u8("A|B"), u8("b2_5.rtf"), u8("b2_5.rtf")}},
      {"x|b2_5.rtf|b1_1.rtf|b1_1.rtf|", {u8("x|b2_5.rtf"), u8("b1_1.rtf"), u8("b1_1.rtf")}},
      {"Titel|b1_1.rtf|", {u8("Titel"), u8("b1_1.rtf"), {}}},
      {"Titel|", {u8("Titel"), {}, {}}},
      {"Nur Text", {u8("Nur Text"), {}, {}}},
      {"T|f|g|Rest", {u8("T"), u8("f"), u8("g")}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NoteIndexTable::ParseIndexLine(u8(c.line)), c.expected) << c.line;
}

TEST(NotesIndex, EveryLineIsKeptAndWrittenBack) {
  std::string file;
  for (int i = 1; i <= 503; ++i)
    file += "N" + std::to_string(i) + "|b1_" + std::to_string(i) + ".rtf|b1_" + std::to_string(i) +
            ".rtf|\r\n";
  NoteIndexTable table;
  table.parse(file);
  EXPECT_EQ(table.count(), 503);
  EXPECT_EQ(table.bytes(), file);
  // LF-only lines and a blank line read as the same notes.
  table.parse("A|b1_1.rtf|b1_1.rtf|\n\nB|b1_2.rtf|b1_2.rtf|");
  EXPECT_EQ(table.bytes(), "A|b1_1.rtf|b1_1.rtf|\r\nB|b1_2.rtf|b1_2.rtf|\r\n");
  // Umlauts and the writer's replacement for "|".
  table.clear();
  table.put(u8("Gr\u00fc\u00dfe|Segen\r\nneu"), u8("b3_4"));
  EXPECT_EQ(table.bytes(),
            "Gr\xFC\xDF"
            "e\xA6Segenneu|b3_4.rtf|b3_4.rtf|\r\n");
}

TEST(Bookmarks, LoadingKeepsWhatTheFileHoldsInFileOrder) {
  std::string file = testkit::bookmarkFileBytes({{"Eins", "b1*23", "0", "120", "Titel"}});
  file += testkit::zeroRecord(794);
  file += testkit::bookmarkFileBytes({
      {"Zehn", "b100*12345", "0", "7", "Voller Schluessel"},  // a key of the full width
      {"", "b1*2", "0", "5", "ohne Bezeichnung"},
      {"Ohne Schluessel", "", "1", "-1", "x"},
      {"Zwei", "b2*1", "1", "-1", "Ganzer Artikel"},
  });
  file += std::string(100, 'x');  // a partial last record
  BookmarkTable table;
  table.parse(file);
  ASSERT_EQ(table.BookmarkCount(), 3);
  EXPECT_EQ(table.slot(0)->label, u8("Eins"));
  EXPECT_EQ(table.slot(1)->key, u8("b100*12345"));
  EXPECT_EQ(table.slot(2)->label, u8("Zwei"));
  EXPECT_EQ(table.bytes(),
            testkit::bookmarkFileBytes({{"Eins", "b1*23", "0", "120", "Titel"},
                                        {"Zehn", "b100*12345", "0", "7", "Voller Schluessel"},
                                        {"Zwei", "b2*1", "1", "-1", "Ganzer Artikel"}}));
  // More than the 501 a user can make: all kept, all written back.
  std::vector<testkit::BookmarkSpec> many;
  for (int i = 0; i < 503; ++i) many.push_back({"L" + std::to_string(i), "b1*1", "1", "-1", "T"});
  table.parse(testkit::bookmarkFileBytes(many));
  EXPECT_EQ(table.BookmarkCount(), 503);
  EXPECT_EQ(table.bytes(), testkit::bookmarkFileBytes(many));
}

TEST(TextMarkers, LoadingKeepsWhatTheFileHoldsInFileOrder) {
  std::string file = testkit::textMarkerFileBytes({{"Advent", 1, "b1*23", 10, 20, 0, "eins"}});
  file += testkit::zeroRecord(660);
  file += testkit::textMarkerFileBytes({
      {"Advent", 7, "b123*123456", 30, 25, 9, "Farbe 7, Ende vor Anfang"},
      {"Advent", 0, "b1*23", 40, 50, 0, ""},  // no text: no marker
      {"Advent", 0, "", 40, 50, 0, "ohne Schluessel"},
  });
  file += std::string(659, ' ');
  TextMarkerTable table;
  table.parse(file);
  ASSERT_EQ(table.MarkerCount(), 2);
  EXPECT_EQ(table.entries()[1].key, u8("b123*123456"));
  EXPECT_EQ(table.entries()[1].colour, 0);
  EXPECT_EQ(table.entries()[1].start, 30);  // kept, left out only when shown
  EXPECT_EQ(table.entries()[1].end, 25);
  EXPECT_EQ(table.entries()[1].reserved, 9);
  EXPECT_EQ(table.bytes(), testkit::textMarkerFileBytes({{"Advent", 1, "b1*23", 10, 20, 0, "eins"},
                                                         {"Advent", 0, "b123*123456", 30, 25, 9,
                                                          "Farbe 7, Ende vor Anfang"}}));
  std::vector<testkit::MarkerSpec> many;
  for (int i = 0; i < 258; ++i) many.push_back({"T", 0, "b1*1", 0, 1, 0, "m" + std::to_string(i)});
  table.parse(testkit::textMarkerFileBytes(many));
  EXPECT_EQ(table.MarkerCount(), 258);
}

TEST(MarkerColours, PaletteFileIsReadLeniently) {
  struct Case {
    std::string file;
    int current;
    std::array<int, 3> colour0;
    std::array<int, 3> colour3;
  };
  const Case cases[] = {
      {testkit::crlfLines({"2", "1,2,3", "255,7,7", "255,255,7", "4,5,6"}),
       2,
       {1, 2, 3},
       {4, 5, 6}},
      {"", 0, {7, 7, 255}, {7, 255, 7}},
      {"7\r\n255,7\r\n", 0, {255, 7, 255}, {7, 255, 7}},       // index outside, a missing part
      {"3.6\r\n 7, 7, 300\r\n", 0, {7, 7, 255}, {7, 255, 7}},  // rounds to 4: outside
      {"-1\r\n-5,999,12abc\n", 0, {0, 255, 12}, {7, 255, 7}},
      {"  1\n", 1, {7, 7, 255}, {7, 255, 7}},
  };
  for (const Case& c : cases) {
    MarkerPalette p;
    p.parse(c.file);
    EXPECT_EQ(p.current(), c.current) << c.file;
    EXPECT_EQ(p.rgb(0), c.colour0) << c.file;
    EXPECT_EQ(p.rgb(3), c.colour3) << c.file;
  }
  EXPECT_EQ(MarkerPalette::defaultBytes(),
            testkit::crlfLines({"0", "7,7,255", "255,7,7", "255,255,7", "7,255,7"}));
}

TEST(TextMarkers, SelectedTextIsCleanedForTheList) {
  const std::pair<const char*, const char*> cases[] = {
      {"  \r\n \r\n\r\n\r\n ", ""},
      {"\r\n\r\n\r\n", ""},
      {"Erste Zeile\r\nzweite Zeile", "Erste Zeile / zweite Zeile"},
      {"\r\n  Am Ende\r\n", "Am Ende"},
      {"Text\r\nA", "Text / A"},
      {"a\r\n\r\nb", "a /  / b"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(cleanMarkerText(u8(in)), u8(out)) << in;
  const QString longText = QString(600, u'x');
  EXPECT_EQ(cleanMarkerText(longText), QString(512, u'x'));
  EXPECT_EQ(cleanMarkerText(QString(511, u'x') + QStringLiteral(" y")), QString(511, u'x'));
}

TEST(TextMarkers, ListGroupsMarkersUnderTheirTitle) {
  TextMarkerTable table;
  const QString sixty = QString(60, u'a');
  table.append({u8("Advent"), 0, u8("b1*1"), 0, 1, 0, u8("eins")});
  table.append({u8("Ostern"), 0, u8("b1*2"), 0, 1, 0, sixty});
  table.append({u8("Advent"), 0, u8("b2*1"), 0, 1, 0, u8("drei")});  // another article, same title
  table.append({u8("advent"), 0, u8("b1*1"), 0, 1, 0, u8("vier")});
  const std::vector<MarkerListItem> expected = {
      {u8("v0"), {}, u8("Advent"), u8("n1")},
      {u8("n0"), u8("v0"), u8("eins"), u8("imarker")},
      {u8("n2"), u8("v0"), u8("drei"), u8("imarker")},
      {u8("v1"), {}, u8("Ostern"), u8("n1")},
      {u8("n1"), u8("v1"), QString(57, u'a') + QStringLiteral("..."), u8("imarker")},
      {u8("v3"), {}, u8("advent"), u8("n1")},
      {u8("n3"), u8("v3"), u8("vier"), u8("imarker")},
  };
  EXPECT_EQ(FillMarkerList(table), expected);
  EXPECT_TRUE(FillMarkerList(TextMarkerTable{}).empty());
}

// Operation sequences through the entry points, with the files after.
class StoreSequences : public ::testing::Test, public testing::StoreFixture {};

TEST_F(StoreSequences, NotesAreStoredByKeyAndDeletedWithTheirFile) {
  write("anm/ndata.cbs", testkit::notesIndexBytes(
                             {{"Eins", "b7_1.rtf"}, {"Zwei", "b7_2.rtf"}, {"Drei", "b12_3.rtf"}}));
  for (const char* f : {"b7_1.rtf", "b7_2.rtf", "b12_3.rtf"})
    write(std::string("anm/") + f, "{\\rtf1 x}");
  ASSERT_TRUE(MNotes::LoadNotesIndex(state, nullptr));
  auto stored = MNotes::StoreNote(state, u8("Vier"), u8("b3_4"), u8("{\\rtf1 vier}"));
  ASSERT_TRUE(stored.outcome);
  EXPECT_EQ(stored.slot, 4);
  EXPECT_EQ(read("anm/b3_4.rtf"), "{\\rtf1 vier}");
  // Saving the same note again changes its line only.
  stored = MNotes::StoreNote(state, u8("Zwei neu"), u8("b7_2"), u8("{\\rtf1 neu}"));
  EXPECT_EQ(stored.slot, 2);
  EXPECT_EQ(read("anm/ndata.cbs"), testkit::notesIndexBytes({{"Eins", "b7_1.rtf"},
                                                             {"Zwei neu", "b7_2.rtf"},
                                                             {"Drei", "b12_3.rtf"},
                                                             {"Vier", "b3_4.rtf"}}));
  ASSERT_TRUE(MNotes::DeleteNote(state, 1));
  EXPECT_FALSE(std::filesystem::exists(user("anm/b7_1.rtf")));
  EXPECT_EQ(read("anm/ndata.cbs"),
            testkit::notesIndexBytes(
                {{"Zwei neu", "b7_2.rtf"}, {"Drei", "b12_3.rtf"}, {"Vier", "b3_4.rtf"}}));
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(StoreSequences, ANameFromTheIndexIsUsedAsAFileOnlyInTheNoteFileForm) {
  write("secret.txt", "bleibt");
  write("anm/ndata.cbs", "Boese|../secret.txt|../secret.txt|\r\nGut|b7_1.rtf|b7_1.rtf|\r\n");
  ASSERT_TRUE(MNotes::LoadNotesIndex(state, nullptr));
  // The line lists no note; it stays in the index as it was.
  EXPECT_EQ(stores().notes.count(), 1);
  EXPECT_EQ(MNotes::noteFilePath(state, 1), q(user("anm/b7_1.rtf")));
  ASSERT_TRUE(MNotes::DeleteNote(state, 1));
  EXPECT_EQ(read("secret.txt"), "bleibt");
  EXPECT_EQ(read("anm/ndata.cbs"), "Boese|../secret.txt|../secret.txt|\r\n");
}

TEST_F(StoreSequences, LoadingAShorterIndexLeavesNoOldEntries) {
  write("anm/ndata.cbs", testkit::notesIndexBytes({{"A", "b7_1.rtf"}, {"B", "b7_2.rtf"}}));
  ASSERT_TRUE(MNotes::LoadNotesIndex(state, nullptr));
  write("anm/ndata.cbs", testkit::notesIndexBytes({{"C", "b7_3.rtf"}}));
  ASSERT_TRUE(MNotes::LoadNotesIndex(state, nullptr));
  EXPECT_EQ(stores().notes.count(), 1);
  EXPECT_EQ(MNotes::FindNoteByFile(state, u8("b7_2.rtf")), 0);
}

TEST_F(StoreSequences, MarkersAndBookmarksWriteTheirFiles) {
  write("bookmark.cbs", testkit::bookmarkFileBytes({{"A", "b7*1", "0", "100", "T"},
                                                    {"B", "b7*1", "0", "50", "T"},
                                                    {"G", "b12*1", "1", "-1", "U"}}));
  write("textmarker.cbs", testkit::textMarkerFileBytes({{"T", 0, "b7*1", 100, 110, 0, "m1"},
                                                        {"T", 1, "b7*1", 120, 130, 0, "m2"},
                                                        {"U", 2, "b12*1", 120, 130, 0, "m3"}}));
  ASSERT_TRUE(Bookmark::LoadBookmarks(state));
  ASSERT_TRUE(TextMarker::LoadTextMarkers(state));
  // A is shown at 101, behind B's sign: removing it moves only what lies
  // after 101.
  ASSERT_TRUE(Bookmark::DeleteBookmark(state, 0));
  EXPECT_EQ(read("bookmark.cbs"), testkit::bookmarkFileBytes({{"B", "b7*1", "0", "50", "T"},
                                                              {"G", "b12*1", "1", "-1", "U"}}));
  EXPECT_EQ(read("textmarker.cbs"),
            testkit::textMarkerFileBytes({{"T", 0, "b7*1", 100, 109, 0, "m1"},
                                          {"T", 1, "b7*1", 119, 129, 0, "m2"},
                                          {"U", 2, "b12*1", 120, 130, 0, "m3"}}));
  ASSERT_TRUE(TextMarker::DeleteMarker(state, 0));
  EXPECT_EQ(read("textmarker.cbs"),
            testkit::textMarkerFileBytes(
                {{"T", 1, "b7*1", 119, 129, 0, "m2"}, {"U", 2, "b12*1", 120, 130, 0, "m3"}}));
  // All bookmarks go: the marker behind B's sign at 50 moves back by one.
  ASSERT_TRUE(Bookmark::DeleteAllBookmarks(state));
  EXPECT_EQ(read("bookmark.cbs"), "");
  EXPECT_EQ(read("textmarker.cbs"),
            testkit::textMarkerFileBytes(
                {{"T", 1, "b7*1", 118, 128, 0, "m2"}, {"U", 2, "b12*1", 120, 130, 0, "m3"}}));
  ASSERT_TRUE(TextMarker::DeleteAllMarkers(state));
  EXPECT_EQ(read("textmarker.cbs"), "");
  EXPECT_EQ(TextMarker::MarkerCount(state), 0);
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(StoreSequences, MissingFilesAreMadeAtStartUp) {
  ASSERT_TRUE(Bookmark::LoadBookmarks(state));
  ASSERT_TRUE(TextMarker::LoadTextMarkers(state));
  ASSERT_TRUE(TextMarker::LoadMarkerColors(state));
  EXPECT_EQ(read("bookmark.cbs"), "");
  EXPECT_EQ(read("textmarker.cbs"), "");
  EXPECT_EQ(read("tmarker.dat"),
            testkit::crlfLines({"0", "7,7,255", "255,7,7", "255,255,7", "7,255,7"}));
  EXPECT_EQ(stores().palette.colour(stores().palette.current()), QColor(7, 7, 255));
  stores().palette.setCurrent(3);
  ASSERT_TRUE(TextMarker::SaveMarkerColors(state));
  EXPECT_EQ(read("tmarker.dat"),
            testkit::crlfLines({"3", "7,7,255", "255,7,7", "255,255,7", "7,255,7"}));
}

TEST_F(StoreSequences, AnUnwritablePaletteKeepsTheDefaultsInMemory) {
  int writes = 0;
  stores().setWriter([&writes](const QString&, std::string_view) {
    ++writes;
    return false;
  });
  stores().palette.parse("2\r\n1,1,1\r\n");
  EXPECT_FALSE(TextMarker::LoadMarkerColors(state));
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(stores().palette.current(), 0);
  EXPECT_EQ(stores().palette.colour(0), QColor(7, 7, 255));
}

}  // namespace
}  // namespace annotations
