#include "annotations/text_marker.h"

#include "annotations/article_view.h"
#include "core/app_state.h"

namespace annotations {

void TextMarker::ShowMarkersInArticle(core::AppState&, ArticleView*, const QString&) {}

void TextMarker::MarkSelection(core::AppState&, ArticleView*) {}

}  // namespace annotations
