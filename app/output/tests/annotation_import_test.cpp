// Bookmarks and text markers taken from another user folder's export into
// this one, read back from the files the import wrote. Positions are those
// of the article window: a marker's start and end count the bookmark signs
// shown before them; a bookmark's stored position counts the signs of the
// bookmarks made before it.
#include "output/user_data_export.h"
#include "output/user_data_import.h"
#include "user_data_fixture.h"

#include "annotations/bookmark.h"
#include "annotations/text_marker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using testkit::BookmarkSpec;
using testkit::MarkerSpec;

const char* const kKey = "b0*1";

testkit::ModuleSpec issue() {
  testkit::ModuleSpec m = testkit::periodicalIssue(testkit::Family::Kalvoriten, 0, 3, 2005);
  m.section("Teil");
  m.article({.title = "Erster", .headings = {}, .authors = "", .text = {}});
  return m;
}

BookmarkSpec sign(const char* label, const char* stored) { return {label, kKey, "0", stored, "T"}; }
MarkerSpec marker(int16_t start, int16_t end, const char* text) {
  return {"Erster", 1, kKey, start, end, 0, text};
}

// Another user's folder exported, then imported into this user's folder
// (both with the same module installed); this folder's tables as the files
// hold them afterwards.
struct AnnotationImport : ::testing::Test {
  testkit::TempDir dir;
  Installation here{dir, "hier", {issue()}};
  Installation there{dir, "dort", {issue()}};
  output::UserFileOps files;
  int exports = 0;

  void give(Installation& to, const std::vector<BookmarkSpec>& bookmarks,
            const std::vector<MarkerSpec>& markers) {
    testkit::writeFile(to.user + "/bookmark.cbs", testkit::bookmarkFileBytes(bookmarks));
    testkit::writeFile(to.user + "/textmarker.cbs", testkit::textMarkerFileBytes(markers));
    to.reload();
  }

  void importFromThere() {
    const QString root = QString::fromStdString(dir.file("sicherung" + std::to_string(++exports)));
    QDir().mkpath(root);
    const QString folder = root + QStringLiteral("/ZH_Export");
    ASSERT_EQ(output::UserDataExport(there.state, files).run(folder, {true, true, true}).failures,
              0);
    const auto result = output::UserDataImport(here.state, files).run(folder, {true, true, true});
    ASSERT_TRUE(result.indexFound);
    EXPECT_EQ(result.notTaken, 0);
  }

  annotations::BookmarkTable bookmarksOnDisk() const {
    annotations::BookmarkTable t;
    t.parse(Installation::readOr(here.user + "/bookmark.cbs"));
    return t;
  }
  // Start, end and text of every marker the file holds, in file order.
  std::vector<std::tuple<int, int, std::string>> markersOnDisk() const {
    annotations::TextMarkerTable t;
    t.parse(Installation::readOr(here.user + "/textmarker.cbs"));
    std::vector<std::tuple<int, int, std::string>> out;
    for (const auto& m : t.entries()) out.emplace_back(m.start, m.end, m.text.toStdString());
    return out;
  }
  // The labels of the article's signs in the order the article shows them.
  std::string signsInTextOrder() const {
    const annotations::BookmarkTable t = bookmarksOnDisk();
    std::vector<std::pair<int, std::string>> shown;
    for (const int slot : t.cursorSlotsOf(QString::fromLatin1(kKey)))
      shown.emplace_back(*t.shownPosition(slot), t.entries()[size_t(slot)].label.toStdString());
    std::sort(shown.begin(), shown.end());
    std::string labels;
    for (const auto& s : shown) labels += s.second;
    return labels;
  }
};

using Markers = std::vector<std::tuple<int, int, std::string>>;

// Bookmarks alone come in; this user's markers behind and around the new
// signs still move, on disk: one whose letters hold a new sign grows at its
// end only, one behind it moves as a whole.
TEST_F(AnnotationImport, BookmarksAloneStillMoveThisUsersMarkersOnDisk) {
  give(here, {}, {marker(20, 30, "mitte"), marker(40, 50, "hinten"), marker(2, 8, "vorn")});
  give(there, {sign("T", "25")}, {});
  importFromThere();
  EXPECT_EQ(markersOnDisk(), (Markers{{20, 31, "mitte"}, {41, 51, "hinten"}, {2, 8, "vorn"}}));
  EXPECT_EQ(signsInTextOrder(), "T");
}

// Both users made the same bookmark and the same marker over its sign: the
// marker is held once, also where a sign that only the other user has moves
// both.
TEST_F(AnnotationImport, ASharedBookmarkWithTheSameMarkerOverItsSignAddsNoSecondMarker) {
  struct Case {
    const char* name;
    std::vector<BookmarkSpec> there;
    MarkerSpec theirMarker;
    Markers expected;
    std::string signs;
  };
  // Here: the sign S before letter 30, the marker on it and letters 30-34.
  const Case cases[] = {
      {"nothing else", {sign("S", "30")}, marker(30, 36, "Wort"), {{30, 36, "Wort"}}, "S"},
      {"another sign of theirs before it",
       {sign("A", "10"), sign("S", "31")},
       marker(31, 37, "Wort"),
       {{31, 37, "Wort"}},
       "AS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    give(here, {sign("S", "30")}, {marker(30, 36, "Wort")});
    give(there, c.there, {c.theirMarker});
    importFromThere();
    EXPECT_EQ(markersOnDisk(), c.expected);
    EXPECT_EQ(signsInTextOrder(), c.signs);
  }
}

// Three signs the other user put before one letter come in in the order
// they stand there, whatever order they were made in; they stand in front
// of this user's own sign at that letter (the other user's signs at a place
// go before one's own there).
TEST_F(AnnotationImport, SignsBroughtInAtOnePlaceKeepTheirOrderInFrontOfTheUsersOwn) {
  give(here, {sign("H", "50")}, {marker(40, 60, "um")});
  // Made as C, then A in front of it, then B between them: "ABC" before
  // letter 50.
  give(there, {sign("C", "50"), sign("A", "50"), sign("B", "51")}, {});
  importFromThere();
  EXPECT_EQ(signsInTextOrder(), "ABCH");
  EXPECT_EQ(markersOnDisk(), (Markers{{40, 63, "um"}}));
}

// A bookmark of a damaged file stored further on than any text reaches is
// taken as it stands: it is no sign, moves nothing and keeps its position.
TEST_F(AnnotationImport, ABookmarkStoredBeyondEveryTextIsTakenAsItStands) {
  give(here, {sign("H", "5")}, {marker(10, 20, "hier")});
  give(there, {sign("Z", "1048576"), sign("Y", "2147483647"), sign("N", "1")}, {});
  importFromThere();
  QStringList stored;
  const annotations::BookmarkTable onDisk = bookmarksOnDisk();
  for (const auto& e : onDisk.entries()) stored << e.label + u'=' + e.position;
  EXPECT_EQ(stored, (QStringList{"H=5", "Z=1048576", "Y=2147483647", "N=1"}));
  EXPECT_EQ(markersOnDisk(), (Markers{{11, 21, "hier"}}));
}

}  // namespace
