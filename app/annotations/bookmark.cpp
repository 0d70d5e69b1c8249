#include "annotations/bookmark.h"

#include "annotations/article_view.h"
#include "core/app_state.h"

namespace annotations {

void Bookmark::ShowBookmarksInArticle(core::AppState&, ArticleView* active, const QString&) {
  if (!active) return;
  active->setMiniToolEnabled(QStringLiteral("bok"), false);
}

int Bookmark::FirstBookmarkPos(core::AppState&, const QString&) { return -1; }

}  // namespace annotations
