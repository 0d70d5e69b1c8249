#pragma once

#include "core/outcome.h"

#include <QString>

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

// One bookmark, its columns as text as the file holds them (trimmed).
struct BookmarkEntry {
  QString label;
  QString key;       // FolderArticleKey: folder "*" article
  QString type;      // "0" at a text position, "1" the whole article
  QString position;  // the stored position; "-1" for the whole article
  QString title;     // the article window's caption
  bool operator==(const BookmarkEntry&) const = default;

  // A bookmark at a text position with a readable position of 0 or more.
  bool isCursor() const;
  std::optional<int> storedPosition() const;
};

// The 794-byte record of "bookmark.cbs": label 255, key 10, type 1,
// position 16, title 512; code page 1252, blank-filled, no separators.
struct BookmarkRecord {
  static constexpr int kSize = 794;
  static constexpr int kLabelWidth = 255;
  static constexpr int kKeyWidth = 10;
  static constexpr int kTypeWidth = 1;
  static constexpr int kPositionWidth = 16;
  static constexpr int kTitleWidth = 512;

  static std::string encode(const BookmarkEntry& entry);
  // Nothing for an unused record (key field all NUL) and for one without
  // label or key.
  static std::optional<BookmarkEntry> decode(std::string_view record);
};

// Where the signs of an article's bookmarks stand in the shown text. A
// stored position was taken with the signs of the earlier bookmarks already
// in the text; inserting the signs in slot order moves a sign already in by
// one for every later sign put at or before it. `stored` in slot order;
// the result in the same order.
std::vector<int> replayPositions(const std::vector<int>& stored);
// The inverse: the positions to store so that the replay gives `shown`.
std::vector<int> storedFromShown(const std::vector<int>& shown);

// The bookmarks of "bookmark.cbs", slots from 0 in creation order. Every
// record of the file is kept and written back; the limit binds only the
// creation of a new bookmark.
class BookmarkTable {
 public:
  static constexpr int kMaxBookmarks = 501;

  void clear() { entries_.clear(); }
  // Replaces the table with the file's records, compacted in file order;
  // unused records and a partial last record are left out.
  void parse(std::string_view bytes);
  std::string bytes() const;

  int BookmarkCount() const { return static_cast<int>(entries_.size()); }
  const std::vector<BookmarkEntry>& entries() const { return entries_; }
  const BookmarkEntry* slot(int slot) const;

  // The slots of the key's bookmarks at a text position, in slot order.
  std::vector<int> cursorSlotsOf(const QString& key) const;
  // The shown position of the slot's sign; nothing for a whole-article
  // bookmark.
  std::optional<int> shownPosition(int slot) const;
  // The smallest shown position of the key's signs; -1 when none.
  int FirstBookmarkPos(const QString& key) const;

  void append(const BookmarkEntry& entry) { entries_.push_back(entry); }
  // Removes the slot. For a bookmark at a text position the later
  // bookmarks of its article are stored anew so they keep their places in
  // the text without its sign. Answers the shown position of the removed
  // sign (nothing for a whole-article bookmark).
  std::optional<int> remove(int slot);

 private:
  std::vector<BookmarkEntry> entries_;
};

// The bookmarks of "bookmark.cbs" and their signs in the article text. The
// operations that write return their outcome and have told the user of a
// refusal or failure once.
class Bookmark {
 public:
  static constexpr int kCursor = 0;
  static constexpr int kWholeArticle = 1;

  // Start-up: reads "bookmark.cbs" anew (a missing file is made empty).
  static core::Outcome LoadBookmarks(core::AppState& state);

  // Makes a bookmark in the active article window: checks first (table full,
  // key too long, user data busy), writes the moved text markers and the
  // bookmarks, and only then puts the sign into the text at the caret.
  static core::Outcome AddBookmark(core::AppState& state, ArticleView* active, int type,
                                   const QString& label, const QString& title);
  // Inserts the signs of the article's bookmarks into the active article
  // window and lights its tool "bok" when there is one.
  static void ShowBookmarksInArticle(core::AppState& state, ArticleView* active,
                                     const QString& folderArticleKey);
  // The shown position of the article's first bookmark in the text; -1 when
  // it has none.
  static int FirstBookmarkPos(core::AppState& state, const QString& folderArticleKey);

  // Removes the slot; the text markers behind its sign move back by one.
  static core::Outcome DeleteBookmark(core::AppState& state, int slot);
  // Removes every bookmark; every text marker moves back by the signs
  // before it.
  static core::Outcome DeleteAllBookmarks(core::AppState& state);
  static int BookmarkCount(core::AppState& state);

  static const QString& signCharacter();
  static const QString& signFont();
};

}  // namespace annotations
