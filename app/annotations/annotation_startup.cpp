#include "annotations/annotation_startup.h"

#include "annotations/bookmark.h"
#include "annotations/mnotes.h"
#include "annotations/text_marker.h"
#include "core/startup_sequence.h"

namespace annotations {

void provideStartupSteps(core::StartupSequence& startup, core::AppState& state,
                         platform::ToolRegistry& tools) {
  startup.provide(QStringLiteral("MNotes.LoadNotesIndex"),
                  [&state, &tools] { return MNotes::LoadNotesIndex(state, &tools); });
  startup.provide(QStringLiteral("TextMarker.LoadMarkerColors"),
                  [&state] { return TextMarker::LoadMarkerColors(state); });
  startup.provide(QStringLiteral("Bookmark.LoadBookmarks"),
                  [&state] { return Bookmark::LoadBookmarks(state); });
  startup.provide(QStringLiteral("TextMarker.LoadTextMarkers"),
                  [&state] { return TextMarker::LoadTextMarkers(state); });
}

}  // namespace annotations
