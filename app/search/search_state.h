#pragma once

#include <QString>

namespace search {

// The state of the last search that the article windows and the main
// window's hit-stepping commands share. Flags are 16-bit truth values:
// -1 true, 0 false.
struct SearchState {
  // The words of the last search, each followed by "|"; handed to the next
  // article opened from a search, which empties it.
  QString SearchWordList;
  // -1 while the next article is opened or shown from a search hit.
  int OpenedFromSearch = 0;
  // 1 next hit, 2 previous hit.
  int HitDirection = 0;
  // -1 when the active article window selected a hit, 0 when it found none.
  int HitFound = 0;
  // -1 when stepping reached the end (or the start) of the hit list.
  int HitListEnd = 0;
  // -1 when the shown article is not among its window's hits.
  int HitNotInList = 0;
};

}  // namespace search
