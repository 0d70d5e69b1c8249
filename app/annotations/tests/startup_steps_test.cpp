#include "annotations/annotation_startup.h"
#include "annotations/tests/annotations_fixture.h"

#include "platform/tool_registry.h"
#include "core/startup_sequence.h"
#include "testkit/annotation_files.h"

#include <gtest/gtest.h>

namespace annotations {
namespace {

using testing::u8;

class StartupSteps : public ::testing::Test, public testing::StoreFixture {
 protected:
  StartupSteps() {
    ensureQtApplication();
    tools.add(u8("NoteList"));
    tools.add(u8("MenuNotesLoad"));
  }
  core::StartupSequence::Report run() {
    core::StartupSequence startup;
    provideStartupSteps(startup, state, tools);
    return startup.run();
  }
  platform::ToolRegistry tools;
};

TEST_F(StartupSteps, TheFourStepsRunInTheirPlacesAndFillTheStores) {
  write("anm/ndata.cbs", testkit::notesIndexBytes({{"Eins", "b7_1.rtf"}}));
  write("bookmark.cbs", testkit::bookmarkFileBytes({{"A", "b7*1", "0", "10", "T"}}));
  write("textmarker.cbs", testkit::textMarkerFileBytes({{"T", 1, "b7*1", 20, 30, 0, "m"}}));
  const auto report = run();
  EXPECT_EQ(report.ran,
            QStringList({u8("MNotes.LoadNotesIndex"), u8("TextMarker.LoadMarkerColors"),
                         u8("Bookmark.LoadBookmarks"), u8("TextMarker.LoadTextMarkers")}));
  EXPECT_TRUE(report.failed.isEmpty()) << report.error.toStdString();
  EXPECT_EQ(stores().notes.count(), 1);
  EXPECT_EQ(stores().bookmarks.BookmarkCount(), 1);
  EXPECT_EQ(stores().markers.MarkerCount(), 1);
  EXPECT_EQ(read("tmarker.dat"), "0\r\n7,7,255\r\n255,7,7\r\n255,255,7\r\n7,255,7\r\n");
  EXPECT_TRUE(tools.isEnabled(u8("NoteList")));
}

TEST_F(StartupSteps, AnEmptyNotesIndexDisablesTheNotesList) {
  state.services.tools = &tools;
  (void)run();
  EXPECT_FALSE(tools.isEnabled(u8("NoteList")));
  EXPECT_FALSE(tools.isEnabled(u8("MenuNotesLoad")));
  // The first stored note enables both again.
  ASSERT_TRUE(MNotes::StoreNote(state, u8("Erste"), u8("b7_1"), u8("{\\rtf1 x}")).outcome);
  EXPECT_TRUE(tools.isEnabled(u8("NoteList")));
  EXPECT_TRUE(tools.isEnabled(u8("MenuNotesLoad")));
}

}  // namespace
}  // namespace annotations
