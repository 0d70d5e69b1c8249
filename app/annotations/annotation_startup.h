#pragma once

namespace core {
struct AppState;
}
namespace platform {
class ToolRegistry;
}
namespace core {
class StartupSequence;
}

namespace annotations {

// Provides the start-up steps of the notes, bookmarks and text markers:
// "MNotes.LoadNotesIndex", "TextMarker.LoadMarkerColors",
// "Bookmark.LoadBookmarks" and "TextMarker.LoadTextMarkers". The state and
// the tools outlive the sequence.
void provideStartupSteps(core::StartupSequence& startup, core::AppState& state,
                         platform::ToolRegistry& tools);

}  // namespace annotations
