#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QMdiArea;
class QTextDocument;

namespace core {
struct AppState;
}

namespace overview {

class BookInfo;

// The links of the information page scanned last: runs of underlined
// characters, each as its start and its end (the position after its last
// character, plus 1), in positions of the page's text (a paragraph end
// counts two).
struct InfoLinkTable {
  static constexpr int kEntries = 751;
  static constexpr int kMaxLinks = 375;
  // Positions beyond this one are not scanned.
  static constexpr int kScanLimit = 10000;

  std::array<int32_t, kEntries> entries{};
  // Index of the last entry written; -1 when the last scan found no link,
  // 0 after clearing.
  int32_t InfoLinkCount = 0;

  // Every entry 0, InfoLinkCount 0.
  void ClearLinks();
  // Fills the table from the underline state of the page's positions. A run
  // still open at the end of the scan ends there; runs after the 375th are
  // not recorded.
  void collect(const std::vector<bool>& underlined);

  // The link whose pointer area holds the position: from the character
  // before the link up to its last character. start is the link's first
  // position, length its character count plus 1.
  struct Hit {
    int start = -1;
    int length = -1;
  };
  std::optional<Hit> linkAt(int position) const;
};

// The module information window's code module: which module is meant,
// loading a page, and what a link on it names.
namespace DisplayBookInfo {

// The page files of the four tabs, in tab order.
inline constexpr std::array<const char*, 4> kPageFiles = {"com_mit.rtf", "com_text.rtf",
                                                          "com_bild.rtf", "com_bibst.rtf"};

// Underline state of every position of the document, in the positions of
// the rich-text control (a paragraph end counts two, never underlined), up
// to `limit` positions.
std::vector<bool> UnderlinedPositions(const QTextDocument& document,
                                      int limit = InfoLinkTable::kScanLimit + 1);

// The kind of the active child window, as the module information asks it.
enum class ActiveWindow { None, Article, Overview, Other };
// The module row the information is for: an article window's module, or the
// overview's module of its current tab; nothing for any other window or
// when the overview has no module selected (-1).
std::optional<int> InfoModuleRow(ActiveWindow kind, std::optional<int> articleRow,
                                 bool overviewStandardTab, int module, int moduleExt);

// The title a title link names: the text after its first "-> ", without
// line ends and blanks around it.
QString TitleLinkText(const QString& linkText);
// The name a contributor link names; nothing for a link of fewer than 5
// characters.
std::optional<QString> ContributorName(const QString& linkText);

// Opens the information window (created when needed) on page `tab` (0 to 3)
// for the module in `row`; without a row the window is shown as it is.
BookInfo* ShowBookInfo(core::AppState& state, QMdiArea* mdiArea, int tab, std::optional<int> row);

}  // namespace DisplayBookInfo
}  // namespace overview
