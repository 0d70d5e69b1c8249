#pragma once

#include <QString>

namespace core {
struct AppState;
}

namespace annotations {

class ArticleView;

// The coloured text markers of "textmarker.cbs" and their palette.
class TextMarker {
 public:
  // Shows the article's markers in the active article window.
  static void ShowMarkersInArticle(core::AppState& state, ArticleView* active,
                                   const QString& folderArticleKey);
  // Stores the selection of the active article window as a text marker.
  static void MarkSelection(core::AppState& state, ArticleView* active);
};

}  // namespace annotations
