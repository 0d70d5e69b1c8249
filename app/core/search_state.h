#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace core {

// A listed hit: the module row and the article number (from 1).
struct HitRef {
  int row = 0;
  int article = 0;
  friend bool operator==(const HitRef&, const HitRef&) = default;
};

// `SearchHitId`: 1000000 + module row x 10000 + article, held as its decimal
// text with one leading blank where a sign would stand.
QString BuildSearchHitId(int row, int article);
// The row and article of an id (leading and trailing blanks ignored): the
// first row m from moduleLastRow down to 0 for which the id less
// (1000000 + m x 10000) is at least 1. Nothing when no row fits or the text
// is no number.
std::optional<HitRef> DecodeSearchHitId(const QString& id, int moduleLastRow);

// A character that ends a word for the search and for the article window's
// hit table: tab, CR, LF and "'*.,?! -<>=»«|;:'+#¶()}\/".
bool IsSearchWordDelimiter(QChar c);

// One row of the hit list handed to the article window that opens a hit.
struct NewMatchRow {
  QString title;
  QString subtitle;  // empty: the hit has no subtitle node
  QString author;    // empty: no author node
  QString hitId;     // the `SearchHitId` text, leading blank included
  QString imageKey;  // "n1"
};

// The state of the last search that the article windows and the main
// window's hit-stepping commands share. Flags are 16-bit truth values:
// -1 true, 0 false.
struct SearchState {
  static constexpr int kMaxHits = 1500;
  static constexpr int kHistorySlots = 21;
  // The article window takes at most this many hit ids.
  static constexpr int kMaxResultListIds = 1200;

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

  // Slot n (1 to 1500) holds the id of hit n of the last search; slot 0 is
  // not used; an empty slot ends the list.
  std::array<QString, kMaxHits + 1> SearchResultIds{};

  // The hit list of the last plain search for the article window's hit-list
  // pane: rows 0 to NewMatchCount - 1.
  std::array<NewMatchRow, kMaxHits + 1> NewMatchStore{};
  int NewMatchCount = 0;
  // `NewMatchList.ClearNewMatchList`: the count to 0 and titles, subtitles
  // and authors emptied; ids and image keys are not read while the count is 0.
  void ClearNewMatchList();

  // The search terms of the running program, oldest in slot 0; an empty text
  // marks a free slot. Entries are the term box's text as the user left it.
  std::array<QString, kHistorySlots> SearchHistory{};
  // `Module_Def.AddSearchHistory`: into the first free slot unless the slot
  // before it holds the same text; when all are taken, the oldest goes and
  // the term lands in the last slot.
  void AddSearchHistory(const QString& term);
  // `Module_Def.FillSearchHistory`: the entries newest first, as the term
  // box's list shows them.
  QStringList FillSearchHistory() const;

  // The hit ids for an article window's `thisResultList`: slots 1 up to the
  // first empty one, at most 1200, each trimmed and followed by a carriage
  // return.
  QString ResultListForArticleWindow() const;
};

}  // namespace core
