#pragma once

#include "article/text_window.h"

#include <QString>

#include <optional>
#include <vector>

class QMdiArea;

namespace core {
struct AppState;
struct SearchState;
}

namespace article {

// TextWindow.CreateMatchList: the whole-word occurrences of the search words
// ("word|word|") in the plain text of the article (`Text`, CR LF counted),
// word by word in list order and each word in text order; letter case is
// ignored character by character, so positions stay those of the text.
// After an occurrence at p the search for the same word goes on at p + 5.
std::vector<MatchEntry> CreateMatchList(const QString& text, const QString& words);

// The occurrence that the next (direction 1) or previous (2) step selects
// from the caret `selStart` with `selLength` selected: the nearest one after
// (before) the caret; ties go to the earlier entry. An occurrence at
// position 1 counts as after a caret at 0 unless it is the selection.
// Nothing when there is none, or for a search with wildcards.
std::optional<MatchEntry> ChooseHit(const std::vector<MatchEntry>& list, int selStart,
                                    int selLength, int direction, bool wildcard);

// TextWindow.SingleSelectSearchWindow on `w`: selects the chosen occurrence
// (HitFound -1, result 1) or collapses the selection (HitFound 0, result 0).
// Nothing for a window not opened from a search.
int SingleSelectSearchWindow(TextWindow& w, core::SearchState& s);

// The hit id text of a node of the hit-list pane: its key without the "k"
// and with what follows the digits dropped, for a hit node and for its
// subtitle and author nodes alike. Empty for a key that holds no id.
QString HitIdOfKey(const QString& key);

}  // namespace article
