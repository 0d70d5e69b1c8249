#include "annotations/annotation_merge.h"

#include <QString>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace annotations {
namespace {

// A bookmark sign in the shown text of one folder's article.
struct Sign {
  int base = 0;     // the article characters before it
  int shown = 0;    // its position in its own folder's shown text
  int source = 0;   // its slot here, or its index among the incoming bookmarks
  int merged = -1;  // its position in the merged text; -1 when it is not taken
};

// The signs in shown order, from their stored positions in slot order.
std::vector<Sign> signsOf(const std::vector<int>& sources, const std::vector<int>& stored) {
  const std::vector<int> shown = replayPositions(stored);
  std::vector<Sign> signs;
  for (size_t i = 0; i < sources.size(); ++i) signs.push_back({0, shown[i], sources[i], -1});
  std::sort(signs.begin(), signs.end(),
            [](const Sign& a, const Sign& b) { return a.shown < b.shown; });
  for (size_t k = 0; k < signs.size(); ++k) signs[k].base = signs[k].shown - static_cast<int>(k);
  return signs;
}

// One article's signs: this folder's, the other folder's, and the bases of
// the merged text's signs in text order.
struct Article {
  std::vector<int> ownSlots, ownStored, inIndexes, inStored;
  std::vector<Sign> own, theirs;
  std::vector<int> mergedBases;
};

// The position in the merged text of the article character that has `base`
// article characters before it: every merged sign before it or at its place
// stands in front of it.
int characterAt(const Article& a, int base) {
  const auto signs = std::upper_bound(a.mergedBases.begin(), a.mergedBases.end(), base);
  return base + static_cast<int>(signs - a.mergedBases.begin());
}

// Where a marker that starts at `p` of its folder's shown text starts in the
// merged text: on the same character, and before a sign of its own that was
// not taken, on what followed that sign. A sign put in front of the
// character stays outside, as with a bookmark made there by hand.
int mergedStart(const Article& a, const std::vector<Sign>& signs, int p) {
  auto k =
      static_cast<size_t>(std::lower_bound(signs.begin(), signs.end(), p,
                                           [](const Sign& s, int at) { return s.shown < at; }) -
                          signs.begin());
  while (k < signs.size() && signs[k].shown == p) {
    if (signs[k].merged >= 0) return signs[k].merged;
    ++p;
    ++k;
  }
  return characterAt(a, p - static_cast<int>(k));
}

// The end (exclusive) of a marker: right behind its last character or taken
// sign; a sign put behind that stays outside.
int mergedEnd(const Article& a, const std::vector<Sign>& signs, int end) {
  int q = end - 1;
  auto k =
      static_cast<size_t>(std::upper_bound(signs.begin(), signs.end(), q,
                                           [](int at, const Sign& s) { return at < s.shown; }) -
                          signs.begin());
  while (k > 0 && signs[k - 1].shown == q) {
    if (signs[k - 1].merged >= 0) return signs[k - 1].merged + 1;
    --q;
    --k;
  }
  if (q < 0) return 0;
  return characterAt(a, q - static_cast<int>(k)) + 1;
}

std::pair<int, int> mergedRange(const Article* a, const std::vector<Sign>* signs, int start,
                                int end) {
  if (!a) return {start, end};
  const int from = mergedStart(*a, *signs, start);
  // An empty or reversed range keeps its length.
  if (end <= start) return {from, from + (end - start)};
  return {from, mergedEnd(*a, *signs, end)};
}

// A sign stored further on than any article reaches stands in no text; it
// is taken as it is and moves nothing.
constexpr int kBeyondEveryText = 1 << 20;
bool isSign(const BookmarkEntry& e) {
  return e.isCursor() && *e.storedPosition() < kBeyondEveryText;
}

int16_t held(int value) {
  return static_cast<int16_t>(std::clamp(value, 0, TextMarkerRecord::kMaxPosition));
}

}  // namespace

AnnotationMerge mergeAnnotations(const BookmarkTable& ownBookmarks,
                                 const TextMarkerTable& ownMarkers,
                                 const std::vector<IncomingBookmark>& bookmarks,
                                 const std::vector<TextMarkerRecord>& markers) {
  AnnotationMerge result;
  std::map<QString, Article> articles;
  const auto& own = ownBookmarks.entries();
  for (size_t s = 0; s < own.size(); ++s) {
    if (!isSign(own[s])) continue;
    Article& a = articles[own[s].key];
    a.ownSlots.push_back(static_cast<int>(s));
    a.ownStored.push_back(*own[s].storedPosition());
  }
  for (size_t i = 0; i < bookmarks.size(); ++i) {
    const BookmarkEntry& e = bookmarks[i].entry;
    if (!isSign(e)) continue;
    Article& a = articles[e.key];
    a.inIndexes.push_back(static_cast<int>(i));
    a.inStored.push_back(*e.storedPosition());
  }

  // A sign of the other folder at the place and with the label of one here
  // is that one.
  std::map<int, int> sharedWith;  // incoming index -> slot here
  for (auto& [key, a] : articles) {
    a.own = signsOf(a.ownSlots, a.ownStored);
    a.theirs = signsOf(a.inIndexes, a.inStored);
    std::vector<bool> matched(a.own.size(), false);
    for (const Sign& t : a.theirs) {
      const QString& label = bookmarks[static_cast<size_t>(t.source)].entry.label;
      for (size_t o = 0; o < a.own.size(); ++o) {
        if (matched[o] || a.own[o].base != t.base ||
            own[static_cast<size_t>(a.own[o].source)].label != label)
          continue;
        matched[o] = true;
        sharedWith[t.source] = a.own[o].source;
        break;
      }
    }
  }

  // What is added, in the other folder's slot order, while the table has
  // room. A bookmark without a sign is the same as one here when all its
  // columns but the title agree.
  using Same = std::tuple<QString, QString, QString, QString>;
  std::set<Same> present;
  for (const BookmarkEntry& e : own) present.insert({e.key, e.type, e.position, e.label});
  int room = BookmarkTable::kMaxBookmarks - ownBookmarks.BookmarkCount();
  std::vector<bool> taken(bookmarks.size(), false);
  for (size_t i = 0; i < bookmarks.size(); ++i) {
    const BookmarkEntry& e = bookmarks[i].entry;
    if (sharedWith.count(static_cast<int>(i))) continue;
    if (!isSign(e) && !present.insert({e.key, e.type, e.position, e.label}).second) continue;
    if (!bookmarks[i].storable) continue;
    if (room <= 0) {
      ++result.bookmarksLeftOut;
      continue;
    }
    --room;
    taken[i] = true;
  }

  // The merged text of each article: this folder's signs as they stand, each
  // added sign before the character it stood before, behind the sign that
  // preceded it there in its own folder (when that one is in the merged
  // text), else in front of the signs already there.
  std::map<int, QString> storedAs;  // incoming index -> its position for this folder
  for (auto& article : articles) {
    Article& a = article.second;
    struct Placed {
      int base;
      bool theirs;
      size_t sign;
    };
    std::vector<Placed> merged;
    for (size_t o = 0; o < a.own.size(); ++o) merged.push_back({a.own[o].base, false, o});
    std::map<int, size_t> ownSignOfSlot;
    for (size_t o = 0; o < a.own.size(); ++o) ownSignOfSlot[a.own[o].source] = o;
    auto placedAt = [&merged](bool theirs, size_t sign) -> std::optional<size_t> {
      for (size_t m = 0; m < merged.size(); ++m)
        if (merged[m].theirs == theirs && merged[m].sign == sign) return m;
      return std::nullopt;
    };
    // Where the other folder's sign t stands in the merged text: its own
    // place when it was added, the place of this folder's sign it is.
    auto placeOf = [&](size_t t) -> std::optional<size_t> {
      const auto shared = sharedWith.find(a.theirs[t].source);
      if (shared == sharedWith.end()) return placedAt(true, t);
      const auto o = ownSignOfSlot.find(shared->second);
      if (o == ownSignOfSlot.end()) return std::nullopt;
      return placedAt(false, o->second);
    };
    for (size_t t = 0; t < a.theirs.size(); ++t) {
      const Sign& sign = a.theirs[t];
      if (!taken[static_cast<size_t>(sign.source)]) continue;
      std::optional<size_t> at;
      for (size_t before = t; before-- > 0 && a.theirs[before].base == sign.base;) {
        if (const auto m = placeOf(before)) {
          at = *m + 1;
          break;
        }
      }
      if (!at)
        at = static_cast<size_t>(
            std::find_if(merged.begin(), merged.end(),
                         [&sign](const Placed& p) { return p.base >= sign.base; }) -
            merged.begin());
      merged.insert(merged.begin() + static_cast<std::ptrdiff_t>(*at), {sign.base, true, t});
    }
    for (size_t m = 0; m < merged.size(); ++m) {
      const int position = merged[m].base + static_cast<int>(m);
      (merged[m].theirs ? a.theirs : a.own)[merged[m].sign].merged = position;
      a.mergedBases.push_back(merged[m].base);
    }
    for (size_t t = 0; t < a.theirs.size(); ++t) {
      if (const auto m = placeOf(t)) a.theirs[t].merged = merged[*m].base + static_cast<int>(*m);
    }

    // The positions to store: this folder's slots keep theirs, the added
    // ones follow in their order.
    std::map<int, int> ownMerged, theirMerged;  // slot or index -> merged position
    for (const Sign& s : a.own) ownMerged[s.source] = s.merged;
    for (const Sign& s : a.theirs) theirMerged[s.source] = s.merged;
    std::vector<int> shownInSlotOrder;
    std::vector<int> added;
    for (const int slot : a.ownSlots) shownInSlotOrder.push_back(ownMerged[slot]);
    for (const int index : a.inIndexes) {
      if (!taken[static_cast<size_t>(index)]) continue;
      shownInSlotOrder.push_back(theirMerged[index]);
      added.push_back(index);
    }
    const std::vector<int> stored = storedFromShown(shownInSlotOrder);
    for (size_t n = 0; n < added.size(); ++n)
      storedAs[added[n]] = QString::number(stored[a.ownSlots.size() + n]);
  }

  for (size_t i = 0; i < bookmarks.size(); ++i) {
    if (!taken[i]) continue;
    BookmarkEntry e = bookmarks[i].entry;
    if (const auto at = storedAs.find(static_cast<int>(i)); at != storedAs.end())
      e.position = at->second;
    result.bookmarks.push_back(e);
  }

  // The markers onto the merged texts.
  using SameMarker = std::tuple<QString, int, int, QString>;
  std::set<SameMarker> presentMarkers;
  for (const TextMarkerRecord& m : ownMarkers.entries()) {
    const auto found = articles.find(m.key);
    const Article* a = found == articles.end() ? nullptr : &found->second;
    const auto [start, end] = mergedRange(a, a ? &a->own : nullptr, m.start, m.end);
    const int16_t s = start == m.start ? m.start : held(start);
    const int16_t e = end == m.end ? m.end : held(end);
    result.ownMarkers.emplace_back(s, e);
    presentMarkers.insert({m.key, s, e, m.text});
  }
  int markerRoom = TextMarkerTable::kMaxMarkers - ownMarkers.MarkerCount();
  for (TextMarkerRecord m : markers) {
    const auto found = articles.find(m.key);
    const Article* a = found == articles.end() ? nullptr : &found->second;
    const auto [start, end] = mergedRange(a, a ? &a->theirs : nullptr, m.start, m.end);
    if (start != m.start) m.start = held(start);
    if (end != m.end) m.end = held(end);
    if (!presentMarkers.insert({m.key, m.start, m.end, m.text}).second) continue;
    if (markerRoom <= 0) {
      ++result.markersLeftOut;
      continue;
    }
    --markerRoom;
    result.markers.push_back(m);
  }
  return result;
}

}  // namespace annotations
