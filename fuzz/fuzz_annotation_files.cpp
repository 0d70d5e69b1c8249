// The readers of the user's annotation files: the notes index, the bookmark
// and text-marker records and the marker colours. Whatever a file holds,
// reading what was written gives the same table again; taking another
// folder's bookmarks and markers into them stays within the tables.
#include "annotations/annotation_merge.h"
#include "annotations/bookmark.h"
#include "annotations/mnotes.h"
#include "annotations/text_marker.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 5) {
    case 0: {
      // The writer mends titles ("|", CR, LF) once; from then on the index
      // reads back as written.
      annotations::NoteIndexTable first;
      first.parse(bytes);
      annotations::NoteIndexTable second;
      second.parse(first.bytes());
      require(second.count() == first.count());
      // A line that is no index line comes back as it was.
      require(second.unreadableLines() == first.unreadableLines());
      annotations::NoteIndexTable third;
      third.parse(second.bytes());
      require(third.entries() == second.entries());
      (void)first.FindNoteByFile(QStringLiteral("b1_1.rtf"));
      break;
    }
    case 1: {
      annotations::BookmarkTable first;
      first.parse(bytes);
      annotations::BookmarkTable second;
      second.parse(first.bytes());
      require(second.entries() == first.entries());
      for (int slot = 0; slot < first.BookmarkCount(); ++slot) {
        (void)first.shownPosition(slot);
        (void)first.FirstBookmarkPos(first.slot(slot)->key);
      }
      if (first.BookmarkCount() > 0) (void)first.remove(0);
      break;
    }
    case 2: {
      annotations::TextMarkerTable first;
      first.parse(bytes);
      annotations::TextMarkerTable second;
      second.parse(first.bytes());
      require(second.entries() == first.entries());
      (void)annotations::FillMarkerList(first);
      if (first.MarkerCount() > 0) {
        const auto& m = first.entries().front();
        first.ShiftMarkers(m.start, m.key, 1);
        first.ShiftMarkers(m.end, m.key, 0);
      }
      break;
    }
    case 3: {
      // Another folder's bookmarks and markers taken into this one's: a
      // quarter of the bytes for each of the four record files.
      const size_t q = bytes.size() / 4;
      annotations::BookmarkTable own;
      own.parse(bytes.substr(0, q));
      annotations::TextMarkerTable ownMarkers;
      ownMarkers.parse(bytes.substr(q, q));
      annotations::BookmarkTable theirs;
      theirs.parse(bytes.substr(2 * q, q));
      annotations::TextMarkerTable theirMarkers;
      theirMarkers.parse(bytes.substr(3 * q));
      std::vector<annotations::IncomingBookmark> incoming;
      for (const auto& e : theirs.entries()) incoming.push_back({e, e.key.size() % 3 != 0});
      const auto merge =
          annotations::mergeAnnotations(own, ownMarkers, incoming, theirMarkers.entries());
      require(merge.ownMarkers.size() == ownMarkers.entries().size());
      require(own.BookmarkCount() + static_cast<int>(merge.bookmarks.size()) <=
              std::max(own.BookmarkCount(), annotations::BookmarkTable::kMaxBookmarks));
      require(merge.bookmarks.size() <= incoming.size());
      require(merge.markers.size() <= theirMarkers.entries().size());
      break;
    }
    default: {
      annotations::MarkerPalette first;
      first.parse(bytes);
      annotations::MarkerPalette second;
      second.parse(first.bytes());
      require(second.bytes() == first.bytes());
      for (int i = 0; i < 4; ++i) require(second.rgb(i) == first.rgb(i));
      break;
    }
  }
  return 0;
}
