#pragma once

class QMdiArea;

namespace core {
struct AppState;
}
namespace core {
struct CommandTargets;
}

namespace annotations {

// Gives the article window what it shows and does of the notes, bookmarks
// and text markers: the note tool, the bookmark signs and markers of a shown
// article, the tool "bok", the selection that becomes a marker, and copying
// without the bookmark signs.
void InstallArticleHooks(core::AppState& state);

// InstallArticleHooks, and the article window's ways into the note of its
// article (tool "nok") and the text-marker manager (its button), over the
// main window's window area.
void InstallAnnotationWindows(core::AppState& state, QMdiArea* area);

// Fills the entry points of the main window's commands that lead to the
// bookmark dialog, the two managers, the notes list and the note commands.
void FillCommandTargets(core::CommandTargets& targets, core::AppState& state, QMdiArea* area);

}  // namespace annotations
