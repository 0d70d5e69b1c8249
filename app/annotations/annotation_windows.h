#pragma once

class QMdiArea;

namespace core {
struct AppState;
}

namespace annotations {

// Gives the article window its ways into the note of its article (tool
// "nok") and the text-marker manager (its button), over the main window's
// window area.
void InstallAnnotationWindows(core::AppState& state, QMdiArea* area);

}  // namespace annotations
