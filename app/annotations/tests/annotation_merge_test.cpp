// Bookmarks and text markers of two user folders on one article, made by
// hand in each (every sign a capital letter put into a text of small
// letters, as the article window inserts it), then the other folder's taken
// into this one's tables. The merged tables, replayed as the article window
// shows them, must put every sign before the same letter and every marker on
// the same letters as in its own folder, and hold nothing twice.
#include "annotations/annotation_merge.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace annotations {
namespace {

const QString kKey = QStringLiteral("b1*1");
const QString kOther = QStringLiteral("b1*2");

bool isSign(char c) { return c >= 'A' && c <= 'Z'; }
std::string withoutSigns(std::string s) {
  std::erase_if(s, isSign);
  return s;
}

// One step made by hand, in article letters (signs not counted).
struct Step {
  enum Kind { Sign, SignInFront, Mark, MarkWithSign } kind;
  char sign = 0;  // Sign: the label
  int from = 0;   // Sign: the letter it stands before; Mark: first letter
  int to = 0;     // Mark: behind the last letter
};

// One user folder's view of the article.
struct Folder {
  Folder() {
    for (int i = 0; i < 120; ++i) text += static_cast<char>('a' + i % 26);
  }
  // The shown position of article letter `letter` (behind the signs before it).
  int at(int letter) const {
    int seen = 0;
    for (int i = 0; i < static_cast<int>(text.size()); ++i)
      if (!isSign(text[static_cast<size_t>(i)]) && seen++ == letter) return i;
    return static_cast<int>(text.size());
  }
  void apply(const Step& s) {
    switch (s.kind) {
      case Step::Sign:
      case Step::SignInFront: {
        int caret = at(s.from);
        if (s.kind == Step::SignInFront)
          while (caret > 0 && isSign(text[static_cast<size_t>(caret - 1)])) --caret;
        text.insert(static_cast<size_t>(caret), 1, s.sign);
        bookmarks.append({QString(QChar(s.sign)), kKey, QStringLiteral("0"), QString::number(caret),
                          QStringLiteral("T")});
        markers.ShiftMarkers(caret, kKey, 1);
        break;
      }
      case Step::Mark:
      case Step::MarkWithSign: {
        int start = at(s.from);
        // The selection takes in the signs right before its first letter.
        if (s.kind == Step::MarkWithSign)
          while (start > 0 && isSign(text[static_cast<size_t>(start - 1)])) --start;
        const int end = at(s.to - 1) + 1;
        const std::string words = withoutSigns(text.substr(size_t(start), size_t(end - start)));
        markers.append({QStringLiteral("T"), 0, kKey, int16_t(start), int16_t(end), 0,
                        QString::fromStdString(words)});
        break;
      }
    }
  }
  std::string covered(const TextMarkerRecord& m) const {
    return text.substr(size_t(m.start), size_t(m.end - m.start));
  }

  std::string text;
  BookmarkTable bookmarks;
  TextMarkerTable markers;
};

// The article letter a sign stands before.
int letterAfter(const std::string& text, char sign) {
  const size_t at = text.find(sign);
  return static_cast<int>(withoutSigns(text.substr(0, at)).size());
}

struct Case {
  const char* name;
  std::vector<Step> here;   // this folder, the importer
  std::vector<Step> there;  // the folder the export came from
  std::set<char> notStorable;
  int bookmarksAdded;
  int markersAdded;
};

TEST(AnnotationMerge, EverySignAndMarkerStaysOnItsLettersAndNothingIsHeldTwice) {
  using S = Step;
  const Case cases[] = {
      {"a sign there before the markers both have",
       {{S::Mark, 0, 40, 45}, {S::Mark, 0, 60, 66}, {S::Mark, 0, 100, 110}},
       {{S::Sign, 'T', 2}, {S::Mark, 0, 40, 45}, {S::Mark, 0, 60, 66}, {S::Mark, 0, 100, 110}},
       {},
       1,
       0},
      {"a sign here before the markers brought in",
       {{S::Sign, 'H', 10}, {S::Mark, 0, 12, 20}},
       {{S::Mark, 0, 30, 35}, {S::Mark, 0, 5, 9}},
       {},
       0,
       2},
      {"a shared bookmark, and one more on each side",
       {{S::Sign, 'S', 30}, {S::Sign, 'H', 70}, {S::Mark, 0, 25, 40}, {S::Mark, 0, 80, 90}},
       {{S::Sign, 'S', 30}, {S::Sign, 'A', 10}, {S::Mark, 0, 25, 40}, {S::Mark, 0, 60, 75}},
       {},
       1,
       1},
      {"the shared bookmark made after another one there",
       {{S::Sign, 'S', 39}, {S::Mark, 0, 39, 50}},
       {{S::Sign, 'A', 10}, {S::Sign, 'S', 39}, {S::Mark, 0, 39, 50}, {S::Mark, 0, 5, 12}},
       {},
       1,
       1},
      {"signs of both at one place, markers on either side of them",
       {{S::Sign, 'H', 50}, {S::Mark, 0, 50, 55}, {S::Mark, 0, 45, 50}},
       {{S::Sign, 'A', 50},
        {S::SignInFront, 'B', 50},
        {S::Mark, 0, 50, 55},
        {S::Mark, 0, 45, 50},
        {S::MarkWithSign, 0, 50, 52}},
       {},
       2,
       1},
      {"a marker taking in a sign, a sign inside a marker",
       {{S::Sign, 'H', 20}, {S::MarkWithSign, 0, 20, 30}, {S::Mark, 0, 60, 80}},
       {{S::Sign, 'A', 70}, {S::Mark, 0, 10, 30}},
       {},
       1,
       1},
      {"a bookmark that cannot be stored here",
       {{S::Mark, 0, 40, 45}},
       {{S::Sign, 'X', 5}, {S::Sign, 'A', 20}, {S::MarkWithSign, 0, 5, 9}, {S::Mark, 0, 40, 45}},
       {'X'},
       1,
       1},
      {"the same data on both sides",
       {{S::Sign, 'S', 30}, {S::Mark, 0, 31, 40}},
       {{S::Sign, 'S', 30}, {S::Mark, 0, 31, 40}},
       {},
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder here, there;
    for (const Step& s : c.here) here.apply(s);
    for (const Step& s : c.there) there.apply(s);
    // A marker of another article here stays as it is.
    here.markers.append({QStringLiteral("T"), 0, kOther, 3, 9, 0, QStringLiteral("z")});

    std::vector<IncomingBookmark> incoming;
    for (const BookmarkEntry& e : there.bookmarks.entries())
      incoming.push_back({e, !c.notStorable.contains(e.label.at(0).toLatin1())});
    const AnnotationMerge merge =
        mergeAnnotations(here.bookmarks, here.markers, incoming, there.markers.entries());
    EXPECT_EQ(static_cast<int>(merge.bookmarks.size()), c.bookmarksAdded);
    EXPECT_EQ(static_cast<int>(merge.markers.size()), c.markersAdded);

    // The article as the merged tables show it: every sign put in slot
    // order at its stored position.
    std::vector<BookmarkEntry> bookmarks = here.bookmarks.entries();
    bookmarks.insert(bookmarks.end(), merge.bookmarks.begin(), merge.bookmarks.end());
    std::string shown = withoutSigns(here.text);
    for (const BookmarkEntry& e : bookmarks)
      shown.insert(size_t(*e.storedPosition()), 1, e.label.at(0).toLatin1());
    for (const BookmarkEntry& e : bookmarks) {
      const char sign = e.label.at(0).toLatin1();
      EXPECT_EQ(std::count(shown.begin(), shown.end(), sign), 1) << sign;
      const std::string& own = here.text.find(sign) != std::string::npos ? here.text : there.text;
      EXPECT_EQ(letterAfter(shown, sign), letterAfter(own, sign)) << "sign " << sign;
    }

    // Every marker of both folders covers its letters, and only the signs
    // it covered in its own folder or that stand inside its letters.
    std::vector<TextMarkerRecord> merged = here.markers.entries();
    ASSERT_EQ(merge.ownMarkers.size(), merged.size());
    for (size_t i = 0; i < merged.size(); ++i)
      std::tie(merged[i].start, merged[i].end) = merge.ownMarkers[i];
    EXPECT_EQ(merged.back().start, 3);
    merged.insert(merged.end(), merge.markers.begin(), merge.markers.end());
    auto covering = [&](const Folder& f, const TextMarkerRecord& m) {
      for (const TextMarkerRecord& r : merged)
        if (r.key == m.key && r.text == m.text &&
            withoutSigns(shown.substr(size_t(r.start), size_t(r.end - r.start))) ==
                withoutSigns(f.covered(m)))
          return &r;
      return static_cast<const TextMarkerRecord*>(nullptr);
    };
    for (const Folder* f : {&here, &there}) {
      for (const TextMarkerRecord& m : f->markers.entries()) {
        if (m.key != kKey) continue;
        const TextMarkerRecord* r = covering(*f, m);
        ASSERT_NE(r, nullptr) << "marker on " << m.text.toStdString() << " lost its letters";
        const std::string now = shown.substr(size_t(r->start), size_t(r->end - r->start));
        const std::string before = f->covered(m);
        // A sign put in at either end stays outside.
        if (isSign(now.front())) {
          EXPECT_NE(before.find(now.front()), std::string::npos) << now << " / " << before;
        }
        EXPECT_FALSE(isSign(now.back())) << now;
      }
    }
    std::set<std::tuple<QString, int, int, QString>> distinct;
    for (const TextMarkerRecord& r : merged) distinct.insert({r.key, r.start, r.end, r.text});
    EXPECT_EQ(distinct.size(), merged.size()) << "a marker held twice";
  }
}

TEST(AnnotationMerge, FullTablesTakeWhatFitsAndCountTheRest) {
  BookmarkTable here;
  for (int i = 0; i < BookmarkTable::kMaxBookmarks - 1; ++i)
    here.append({QStringLiteral("G%1").arg(i), kOther, QStringLiteral("1"), QStringLiteral("-1"),
                 QStringLiteral("T")});
  TextMarkerTable markers;
  for (int i = 0; i < TextMarkerTable::kMaxMarkers - 1; ++i)
    markers.append({QStringLiteral("T"), 0, kOther, int16_t(i), int16_t(i + 1), 0,
                    QStringLiteral("m%1").arg(i)});
  const std::vector<IncomingBookmark> incoming = {
      {{QStringLiteral("A"), kKey, QStringLiteral("0"), QStringLiteral("5"), {}}, true},
      {{QStringLiteral("B"), kKey, QStringLiteral("0"), QStringLiteral("9"), {}}, true}};
  const std::vector<TextMarkerRecord> theirs = {
      {QStringLiteral("T"), 0, kKey, 20, 25, 0, QStringLiteral("eins")},
      {QStringLiteral("T"), 0, kKey, 30, 35, 0, QStringLiteral("zwei")}};
  const AnnotationMerge merge = mergeAnnotations(here, markers, incoming, theirs);
  ASSERT_EQ(merge.bookmarks.size(), 1u);
  EXPECT_EQ(merge.bookmarks[0].label, "A");
  EXPECT_EQ(merge.bookmarksLeftOut, 1);
  ASSERT_EQ(merge.markers.size(), 1u);
  EXPECT_EQ(merge.markersLeftOut, 1);
  // B's sign is not in the text here: the marker behind it moves back.
  EXPECT_EQ(merge.markers[0].start, 19);
}

}  // namespace
}  // namespace annotations
