#include "annotations/annotation_windows.h"

#include "annotations/notes.h"
#include "annotations/text_marker_windows.h"
#include "article/text_window.h"
#include "core/app_state.h"

#include <QMdiArea>
#include <QPointer>

namespace annotations {

void InstallAnnotationWindows(core::AppState& state, QMdiArea* area) {
  QPointer<QMdiArea> shown(area);
  state.ArticleHooks.OpenNoteForArticle = [&state, shown](article::TextWindow& window) {
    if (shown) Notes::OpenNoteForArticle(state, shown, window.thisRef(), window.caption());
  };
  state.ArticleHooks.ShowTextMarkerManager = [&state, shown] {
    if (shown) TextMarkerWindows::showModal(state, shown);
  };
}

}  // namespace annotations
