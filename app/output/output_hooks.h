#pragma once

class QMdiArea;

namespace core {
struct AppState;
}

namespace output {

class Graphics;

// Connects the article window's printing and picture links to this part:
// its print commands print through Drucken::PrintRichText on the chosen
// printer, its picture links open picture windows in `area`. The answer
// (owned by `area`) is the one Graphics of the main window.
Graphics* InstallOutput(core::AppState& state, QMdiArea* area);

}  // namespace output
