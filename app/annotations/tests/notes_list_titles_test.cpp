// The notes list shows every stored note: a note whose title is empty (an
// imported index line, an index written by hand) neither hides itself nor
// the notes after it, and is listed under its article's title.
#include "annotations/tests/annotations_fixture.h"

#include "annotations/d_notes.h"
#include "annotations/mnotes.h"
#include "platform/tests/qt_app.h"
#include "testkit/annotation_files.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace annotations {
namespace {

using testing::u8;

struct NotesListTitles : ::testing::Test, testing::StoreFixture {};

TEST_F(NotesListTitles, ANoteWithoutTitleIsListedByItsArticleAndHidesNoOther) {
  write("anm/ndata.cbs", "Predigt|b7_1.rtf|b7_1.rtf|\r\n"
                         "|b12_1.rtf|b12_1.rtf|\r\n"
                         "   |b3_1.rtf|b3_1.rtf|\r\n"
                         "|b44_2.rtf|b44_2.rtf|\r\n"  // a module no longer installed
                         "Lied|b7_2.rtf|b7_2.rtf|\r\n");
  for (const char* name : {"b7_1", "b12_1", "b3_1", "b44_2", "b7_2"})
    write(std::string("anm/") + name + ".rtf", "{\\rtf1 x}");
  ASSERT_TRUE(MNotes::LoadNotesIndex(state, nullptr));
  // A note saved afterwards is listed too.
  ASSERT_TRUE(MNotes::StoreNote(state, u8("Neu"), u8("b7_3"), u8("{\\rtf1 neu}")).slot);

  ensureQtApplication();
  DNotes list(state, nullptr);
  QStringList shown;
  for (int i = 0; i < list.NList()->count(); ++i) shown << list.NList()->item(i)->text();
  EXPECT_EQ(shown, (QStringList{u8("Predigt"), u8("Eins (ohne Titel)"), u8("Eins (ohne Titel)"),
                                u8("Notiz b44_2 (ohne Titel)"), u8("Lied"), u8("Neu")}));
}

}  // namespace
}  // namespace annotations
