#pragma once

#include "core/outcome.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class ArticleView;
struct AppState;
}

namespace annotations {

using ArticleView = core::ArticleView;

// One text marker: the 660-byte record of "textmarker.cbs" (title 128,
// colour int16, key 12, start, end, reserved int16, text 512; texts in code
// page 1252, blank-filled; integers little-endian). Texts are held trimmed.
struct TextMarkerRecord {
  static constexpr int kSize = 660;
  static constexpr int kTitleWidth = 128;
  static constexpr int kKeyWidth = 12;
  static constexpr int kTextWidth = 512;
  // The last position a record can hold.
  static constexpr int kMaxPosition = 32767;

  QString title;
  int16_t colour = 0;
  QString key;
  int16_t start = 0;
  int16_t end = 0;
  int16_t reserved = 0;
  QString text;
  bool operator==(const TextMarkerRecord&) const = default;

  std::string encode() const;
  // Nothing for an unused record (key field all NUL) and for one without key
  // or text. A colour outside 0..3 comes back as 0.
  static std::optional<TextMarkerRecord> decode(std::string_view record);
};

// The selected text as a marker keeps it: blanks, CR and LF stripped at both
// ends, every inner CR LF (and lone CR or LF) as " / ", cut to 512. Empty
// when nothing is left: then no marker is made.
QString cleanMarkerText(const QString& selText);

// One node of the marker manager's tree.
struct MarkerListItem {
  QString key;     // "v" slot: a title; "n" slot: a marker
  QString parent;  // empty for a title node
  QString text;
  QString image;  // "n1" title, "imarker" marker
  bool operator==(const MarkerListItem&) const = default;
};

// The text markers of "textmarker.cbs", slots from 0 in file order. Every
// record of the file is kept and written back; the limit of 256 binds only
// the creation of a new marker.
class TextMarkerTable {
 public:
  static constexpr int kMaxMarkers = 256;

  void clear() { entries_.clear(); }
  void parse(std::string_view bytes);
  std::string bytes() const;

  int MarkerCount() const { return static_cast<int>(entries_.size()); }
  const std::vector<TextMarkerRecord>& entries() const { return entries_; }
  std::vector<TextMarkerRecord>& entries() { return entries_; }

  void append(const TextMarkerRecord& record) { entries_.push_back(record); }
  void remove(int slot);

  // A sign was inserted at `position` (direction 1) or removed from it
  // (direction 0) in the article's text: the markers of the key stay on
  // their characters. Inserting moves starts at or after the position and
  // ends after it; removing moves starts and ends after it back. Held to
  // 0..32767. True when a marker moved.
  bool ShiftMarkers(int position, const QString& key, int direction);

 private:
  std::vector<TextMarkerRecord> entries_;
};

// The tree of the marker manager: one title node per distinct title (in the
// order of its first marker), under it that title's markers in slot order.
std::vector<MarkerListItem> FillMarkerList(const TextMarkerTable& table);

// The four marker colours and the current one, "tmarker.dat": the index,
// then "r,g,b" per colour, lines ended by CR LF.
class MarkerPalette {
 public:
  MarkerPalette();
  // Reads the lines over the present values: a missing line or part keeps
  // its value; an index outside 0..3 becomes 0, components are held to
  // 0..255.
  void parse(std::string_view bytes);
  std::string bytes() const;
  static std::string defaultBytes();

  int current() const { return current_; }
  void setCurrent(int index);
  // The colour of an index; index 0's for one outside 0..3.
  QColor colour(int index) const;
  std::array<int, 3> rgb(int index) const;

 private:
  int current_ = 0;
  std::array<std::array<int, 3>, 4> colours_;
};

// The coloured text markers and their palette. The operations that write
// return their outcome and have told the user of a refusal or failure once.
class TextMarker {
 public:
  // Start-up: reads "tmarker.dat"; when it cannot be read the default
  // palette is written once (or, when that fails too, kept in memory).
  static core::Outcome LoadMarkerColors(core::AppState& state);
  static core::Outcome SaveMarkerColors(core::AppState& state);
  // Start-up: reads "textmarker.cbs" anew (a missing file is made empty).
  static core::Outcome LoadTextMarkers(core::AppState& state);

  // Shows the article's markers in the active article window.
  static void ShowMarkersInArticle(core::AppState& state, ArticleView* active,
                                   const QString& folderArticleKey);
  // Stores the selection of the active article window as a text marker:
  // checks first, writes, and only then formats the selection.
  static void MarkSelection(core::AppState& state, ArticleView* active);

  static core::Outcome DeleteMarker(core::AppState& state, int slot);
  static core::Outcome DeleteAllMarkers(core::AppState& state);
  static std::vector<MarkerListItem> FillMarkerList(core::AppState& state);
  static int MarkerCount(core::AppState& state);
};

// "textmarker.cbs" in the user folder.
QString textMarkerPath(const core::AppState& state);

}  // namespace annotations
