// Bookmark signs and text markers against a simulated article text: every
// sign is a capital letter put into a text of small letters, exactly as the
// article window inserts it, so after every operation the test can check
// that each sign and each marker still stands on its own characters.
#include "annotations/bookmark.h"
#include "annotations/text_marker.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace annotations {
namespace {

const QString kKey = QStringLiteral("b1*1");

struct Op {
  enum Kind { Add, Delete, DeleteAll } kind;
  int value = 0;  // Add: the caret in the shown text; Delete: the slot
};

struct Marker {
  int start;
  int end;
};

// The article as shown, with the stores beside it.
class Simulation {
 public:
  Simulation() {
    for (int i = 0; i < 200; ++i) text_ += static_cast<char>('a' + i % 26);
  }

  // The shown text the stores' positions give: the signs inserted in slot
  // order at their stored positions.
  std::string replayed() const {
    std::string shown = plain();
    for (const BookmarkEntry& e : bookmarks.entries())
      shown.insert(static_cast<size_t>(*e.storedPosition()), 1, signOf(e));
    return shown;
  }

  void apply(const Op& op) {
    switch (op.kind) {
      case Op::Add: {
        const char sign = static_cast<char>('A' + next_++);
        text_.insert(static_cast<size_t>(op.value), 1, sign);
        bookmarks.append({QString(QChar(sign)), kKey, QStringLiteral("0"),
                          QString::number(op.value), QStringLiteral("T")});
        markers.ShiftMarkers(op.value, kKey, 1);
        break;
      }
      case Op::Delete: {
        const char sign = signOf(*bookmarks.slot(op.value));
        const auto at = bookmarks.remove(op.value);
        ASSERT_TRUE(at);
        ASSERT_EQ(text_[static_cast<size_t>(*at)], sign) << "the removed sign's shown position";
        text_.erase(static_cast<size_t>(*at), 1);
        markers.ShiftMarkers(*at, kKey, 0);
        break;
      }
      case Op::DeleteAll: {
        for (TextMarkerRecord& m : markers.entries()) {
          int start = m.start;
          int end = m.end;
          for (int i = 0; i < static_cast<int>(text_.size()); ++i) {
            if (!isSign(text_[static_cast<size_t>(i)])) continue;
            if (i < m.start) --start;
            if (i < m.end) --end;
          }
          m.start = static_cast<int16_t>(start);
          m.end = static_cast<int16_t>(end);
        }
        bookmarks.clear();
        text_ = plain();
        break;
      }
    }
  }

  void addMarker(int start, int end) {
    markers.append({QStringLiteral("T"), 0, kKey, static_cast<int16_t>(start),
                    static_cast<int16_t>(end), 0, QStringLiteral("m")});
  }
  // The article characters a marker covers, signs left out.
  std::string covered(int start, int end) const {
    return withoutSigns(text_.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
  }
  const std::string& shown() const { return text_; }
  std::string plain() const { return withoutSigns(text_); }

  BookmarkTable bookmarks;
  TextMarkerTable markers;

 private:
  static bool isSign(char c) { return c >= 'A' && c <= 'Z'; }
  static char signOf(const BookmarkEntry& e) { return e.label.at(0).toLatin1(); }
  static std::string withoutSigns(std::string s) {
    std::erase_if(s, isSign);
    return s;
  }

  std::string text_;
  int next_ = 0;
};

struct Sequence {
  const char* name;
  std::vector<Op> ops;
  std::vector<int> storedAfter;  // empty: not checked
};

TEST(BookmarkPositions, ReplayReproducesTheShownTextAfterEverySequence) {
  const Sequence sequences[] = {
      {"A 100, B 50", {{Op::Add, 100}, {Op::Add, 50}}, {100, 50}},
      {"A 100, B 50, delete B", {{Op::Add, 100}, {Op::Add, 50}, {Op::Delete, 1}}, {100}},
      {"A 100, B 50, delete A", {{Op::Add, 100}, {Op::Add, 50}, {Op::Delete, 0}}, {50}},
      {"40, 90, 70, delete 40",
       {{Op::Add, 40}, {Op::Add, 90}, {Op::Add, 70}, {Op::Delete, 0}},
       {89, 69}},
      // C made right before A's sign: deleting A must leave C where it is.
      {"A 100, B 50, C 101, delete A",
       {{Op::Add, 100}, {Op::Add, 50}, {Op::Add, 101}, {Op::Delete, 0}},
       {50, 101}},
      {"three at one place, delete the middle",
       {{Op::Add, 60}, {Op::Add, 60}, {Op::Add, 60}, {Op::Delete, 1}},
       {}},
      {"mixed",
       {{Op::Add, 5},
        {Op::Add, 150},
        {Op::Add, 6},
        {Op::Add, 0},
        {Op::Delete, 2},
        {Op::Add, 151},
        {Op::Delete, 0},
        {Op::Delete, 2}},
       {}},
  };
  for (const Sequence& seq : sequences) {
    Simulation sim;
    for (const Op& op : seq.ops) {
      sim.apply(op);
      ASSERT_EQ(sim.replayed(), sim.shown()) << seq.name;
    }
    if (!seq.storedAfter.empty()) {
      std::vector<int> stored;
      for (const BookmarkEntry& e : sim.bookmarks.entries()) stored.push_back(*e.storedPosition());
      EXPECT_EQ(stored, seq.storedAfter) << seq.name;
    }
  }
}

TEST(BookmarkPositions, MarkersStayOnTheirCharacters) {
  const Sequence sequences[] = {
      {"sign inside, then removed", {{Op::Add, 30}, {Op::Delete, 0}}, {}},
      {"A 100, B 50, delete A", {{Op::Add, 100}, {Op::Add, 50}, {Op::Delete, 0}}, {}},
      {"A 100, B 50, C 101, delete A",
       {{Op::Add, 100}, {Op::Add, 50}, {Op::Add, 101}, {Op::Delete, 0}},
       {}},
      {"signs at both ends", {{Op::Add, 20}, {Op::Add, 41}, {Op::Add, 100}}, {}},
      {"delete all", {{Op::Add, 10}, {Op::Add, 50}, {Op::Add, 25}, {Op::DeleteAll, 0}}, {}},
  };
  const std::vector<Marker> markers = {{20, 40},  {0, 5},   {100, 120},
                                       {99, 101}, {25, 26}, {150, 199}};
  for (const Sequence& seq : sequences) {
    Simulation sim;
    for (const Marker& m : markers) sim.addMarker(m.start, m.end);
    std::vector<std::string> before;
    for (const Marker& m : markers) before.push_back(sim.covered(m.start, m.end));
    for (const Op& op : seq.ops) {
      sim.apply(op);
      for (size_t i = 0; i < markers.size(); ++i) {
        const TextMarkerRecord& r = sim.markers.entries()[i];
        EXPECT_EQ(sim.covered(r.start, r.end), before[i]) << seq.name << ", marker " << i;
      }
    }
  }
}

TEST(BookmarkPositions, FirstBookmarkIsTheFirstShownSign) {
  BookmarkTable table;
  EXPECT_EQ(table.FirstBookmarkPos(kKey), -1);
  table.append({QStringLiteral("G"), kKey, QStringLiteral("1"), QStringLiteral("-1"), {}});
  EXPECT_EQ(table.FirstBookmarkPos(kKey), -1);
  table.append({QStringLiteral("A"), kKey, QStringLiteral("0"), QStringLiteral("35"), {}});
  table.append({QStringLiteral("B"), kKey, QStringLiteral("0"), QStringLiteral("12"), {}});
  EXPECT_EQ(table.FirstBookmarkPos(kKey), 12);
  table.clear();
  table.append({QStringLiteral("A"), kKey, QStringLiteral("0"), QStringLiteral("30500"), {}});
  EXPECT_EQ(table.FirstBookmarkPos(kKey), 30500);
  // Many bookmarks of one article: every one counts. The last made sits
  // first; A..Y stand behind it, each moved on by the signs made after it.
  table.clear();
  for (int i = 0; i < 25; ++i)
    table.append(
        {QString(QChar('A' + i)), kKey, QStringLiteral("0"), QString::number(100 - i), {}});
  EXPECT_EQ(table.FirstBookmarkPos(kKey), 76);
  EXPECT_EQ(table.shownPosition(0), 124);
  EXPECT_EQ(table.FirstBookmarkPos(QStringLiteral("b1*2")), -1);
}

TEST(MarkerShifts, HeldToWhatARecordCanHold) {
  TextMarkerTable table;
  table.append({QStringLiteral("T"), 0, kKey, 32767, 32767, 0, QStringLiteral("x")});
  table.append({QStringLiteral("T"), 0, kKey, 0, 3, 0, QStringLiteral("y")});
  table.append({QStringLiteral("T"), 0, QStringLiteral("b1*10"), 5, 9, 0, QStringLiteral("z")});
  table.ShiftMarkers(0, kKey, 1);
  EXPECT_EQ(table.entries()[0].start, 32767);
  EXPECT_EQ(table.entries()[0].end, 32767);
  EXPECT_EQ(table.entries()[1].start, 1);
  EXPECT_EQ(table.entries()[2].start, 5);  // another article
  EXPECT_FALSE(table.ShiftMarkers(0, kKey, 2));
}

}  // namespace
}  // namespace annotations
