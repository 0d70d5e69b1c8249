// Which of the two note file names of a notes-index line counts: every
// lookup and every file the store touches goes by the second, so a line is
// read by its second name alone.
#include "annotations/tests/annotations_fixture.h"

#include "annotations/mnotes.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <string>

namespace annotations {
namespace {

using testing::u8;

struct NotesIndexNames : ::testing::Test, testing::StoreFixture {};

TEST_F(NotesIndexNames, TheSecondNameDecidesWhetherALineListsANote) {
  struct Case {
    const char* name;
    std::string line;
    QStringList listed;  // the notes list after the start
  };
  // The module b12's article 1 has a note file; b7's has none.
  const Case cases[] = {
      {"both names right", "Predigt|b12_1.rtf|b12_1.rtf|", {u8("Predigt")}},
      {"the first name damaged", "Predigt|b12_1.r|b12_1.rtf|", {u8("Predigt")}},
      {"the second name damaged", "Predigt|b7_1.rtf|b7_1.r|", {u8("Eins")}},
      {"the second name a path out of the folder", "Predigt|b7_1.rtf|..\\..\\pdata.cbs|",
       {u8("Eins")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.Annotations.reset();
    write("anm/ndata.cbs", c.line + "\r\n");
    write("anm/b12_1.rtf", "{\\rtf1 Predigt}");
    ASSERT_TRUE(MNotes::LoadNotesIndex(state, nullptr));
    ensureQtApplication();
    QListWidget list;
    MNotes::FillNotesList(state, list);
    QStringList listed;
    for (int i = 0; i < list.count(); ++i) listed << list.item(i)->text();
    EXPECT_EQ(listed, c.listed);
  }
}

}  // namespace
}  // namespace annotations
