#pragma once

#include <QString>

namespace core {
struct AppState;
}

namespace annotations {

class ArticleView;

// The notes: their index "ndata.cbs" and the note files beside it.
class MNotes {
 public:
  // Lights the note indicator "nok" of the active article window when a
  // note of the article `ref` is listed. Nothing when `active` is null.
  static void UpdateNoteIndicator(core::AppState& state, ArticleView* active, const QString& ref);
};

}  // namespace annotations
