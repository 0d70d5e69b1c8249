#include "annotations/mnotes.h"

#include "annotations/article_view.h"
#include "core/app_state.h"

namespace annotations {

void MNotes::UpdateNoteIndicator(core::AppState&, ArticleView* active, const QString&) {
  if (!active) return;
  active->setMiniToolEnabled(QStringLiteral("nok"), false);
}

}  // namespace annotations
