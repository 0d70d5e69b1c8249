#pragma once

#include <QString>

namespace core {
struct AppState;
}

namespace annotations {

class ArticleView;

// The bookmarks of "bookmark.cbs" and their signs in the article text.
class Bookmark {
 public:
  // Inserts the signs of the article's bookmarks into the active article
  // window and lights its tool "bok" when there is one.
  static void ShowBookmarksInArticle(core::AppState& state, ArticleView* active,
                                     const QString& folderArticleKey);
  // The shown position of the article's first bookmark in the text; -1 when
  // it has none.
  static int FirstBookmarkPos(core::AppState& state, const QString& folderArticleKey);
};

}  // namespace annotations
