#pragma once

#include "annotations/bookmark.h"
#include "annotations/text_marker.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace annotations {

// A bookmark of another user folder brought into this one, its key already
// this folder's. One that cannot be stored here (its key does not fit) is
// still given: its sign stood in the other folder's text, and the markers
// behind it were placed with it there.
struct IncomingBookmark {
  BookmarkEntry entry;
  bool storable = true;
};

// What taking another folder's bookmarks and markers into this folder's
// tables adds and moves. Every sign and every marker, this folder's and each
// brought-in one, stands on the same characters of its article as in its own
// folder:
// - a brought-in sign moves this folder's markers behind it, as making that
//   bookmark here by hand would;
// - a brought-in marker moves by this folder's signs that its own folder
//   lacked;
// - a brought-in bookmark at the same place with the same label as one here
//   is that one: not added, no sign, no move;
// - a brought-in marker equal to one here after the move is not added.
struct AnnotationMerge {
  // To append, in the other folder's slot order; a sign's position is stored
  // for this folder's text.
  std::vector<BookmarkEntry> bookmarks;
  std::vector<TextMarkerRecord> markers;
  // Start and end of this folder's markers, slot by slot.
  std::vector<std::pair<int16_t, int16_t>> ownMarkers;
  // Left out because the table was full.
  int bookmarksLeftOut = 0;
  int markersLeftOut = 0;
};

AnnotationMerge mergeAnnotations(const BookmarkTable& ownBookmarks,
                                 const TextMarkerTable& ownMarkers,
                                 const std::vector<IncomingBookmark>& bookmarks,
                                 const std::vector<TextMarkerRecord>& markers);

}  // namespace annotations
