// Several signs brought in at one place of an article: they keep their order
// in front of the letter, also where this folder has no sign at or behind
// that place, and a marker that took them in keeps all of them.
#include "annotations/annotation_merge.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace annotations {
namespace {

const QString kKey = QStringLiteral("b1*1");

BookmarkEntry sign(char label, int stored) {
  return {QString(QChar(label)), kKey, QStringLiteral("0"), QString::number(stored),
          QStringLiteral("T")};
}

// The article's letters with every sign put in, in slot order, at its stored
// position, as the article window shows them.
std::string shown(const std::vector<BookmarkEntry>& bookmarks) {
  std::string text;
  for (int i = 0; i < 120; ++i) text += static_cast<char>('a' + i % 26);
  for (const BookmarkEntry& e : bookmarks)
    text.insert(static_cast<size_t>(*e.storedPosition()), 1, e.label.at(0).toLatin1());
  return text;
}

TEST(AnnotationMergePlace, SignsBroughtInAtOnePlaceKeepTheirOrderAndTheirMarker) {
  // The other folder: "A" made before letter 50, then "B" put in front of
  // it, then a marker taking in both signs and five letters.
  const std::vector<BookmarkEntry> there = {sign('A', 50), sign('B', 50)};
  const TextMarkerRecord marker{QStringLiteral("T"), 0, kKey, 50, 57, 0,
                                QStringLiteral("yzabc")};
  ASSERT_EQ(shown(there).substr(50, 7), "BAyzabc");

  struct Case {
    const char* name;
    std::vector<BookmarkEntry> here;
    std::string expected;  // what the marker covers in the merged article
  };
  const Case cases[] = {
      {"no sign here", {}, "BAyzabc"},
      {"a sign here only before the place", {sign('G', 10)}, "BAyzabc"},
      {"a sign here at the place: the signs brought in stand in front of it",
       {sign('H', 50)},
       "BAHyzabc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BookmarkTable own;
    for (const BookmarkEntry& e : c.here) own.append(e);
    std::vector<IncomingBookmark> incoming;
    for (const BookmarkEntry& e : there) incoming.push_back({e, true});
    const AnnotationMerge merge = mergeAnnotations(own, TextMarkerTable(), incoming, {marker});
    ASSERT_EQ(merge.bookmarks.size(), 2u);
    ASSERT_EQ(merge.markers.size(), 1u);

    std::vector<BookmarkEntry> all = c.here;
    all.insert(all.end(), merge.bookmarks.begin(), merge.bookmarks.end());
    const std::string text = shown(all);
    const TextMarkerRecord& m = merge.markers[0];
    EXPECT_EQ(text.substr(static_cast<size_t>(m.start), static_cast<size_t>(m.end - m.start)),
              c.expected);
  }
}

}  // namespace
}  // namespace annotations
