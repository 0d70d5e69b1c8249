// A note file the index does not list (the program ended between writing the
// two) is listed again at the next start, never hidden and never replaced.
#include "annotations/tests/annotations_fixture.h"

#include "annotations/mnotes.h"
#include "testkit/annotation_files.h"

#include <QListWidget>
#include <QLockFile>

#include <gtest/gtest.h>

#include <filesystem>

namespace annotations {
namespace {

using testing::q;
using testing::u8;

struct UnlistedNotes : ::testing::Test, testing::StoreFixture {};

TEST_F(UnlistedNotes, AreListedAgainUnderTheirArticlesTitle) {
  write("anm/ndata.cbs", testkit::notesIndexBytes({{"Predigt", "b12_1.rtf"}}));
  write("anm/b12_1.rtf", "{\\rtf1 gelistet}");
  write("anm/b7_1.rtf", "{\\rtf1 verwaist}");               // article "Eins" of b7
  write("anm/b44_3.rtf", "{\\rtf1 fremd}");                 // a module no longer installed
  write("anm/eigene.rtf", "{\\rtf1 eigene}");               // not a note of the program
  write("anm/b7_2.rtf.tmp-abcdef", "halb");                 // not a note either
  std::filesystem::create_directory(user("anm/b3_1.rtf"));  // a folder of that name

  ASSERT_TRUE(MNotes::LoadNotesIndex(state, nullptr));
  QStringList listed;
  for (const NoteEntry& e : stores().notes.entries()) listed << e.title + u'|' + e.file2;
  EXPECT_EQ(listed, (QStringList{u8("Predigt|b12_1.rtf"), u8("Notiz b44_3|b44_3.rtf"),
                                 u8("Eins|b7_1.rtf")}));
  // Written down, and the notes' texts untouched.
  EXPECT_EQ(read("anm/ndata.cbs"), stores().notes.bytes());
  EXPECT_EQ(read("anm/b7_1.rtf"), "{\\rtf1 verwaist}");

  // Opening the article's note finds it; a later start finds it listed.
  EXPECT_GT(MNotes::FindNoteByFile(state, u8("b7_1.rtf")), 0);
  state.Annotations.reset();
  ASSERT_TRUE(MNotes::LoadNotesIndex(state, nullptr));
  EXPECT_EQ(stores().notes.count(), 3);
}

// A line of the index that is no index line (the file cut in the middle of
// it, or damaged) lists no note and is never rewritten as a record; the note
// file it was meant for is listed again under its article.
TEST_F(UnlistedNotes, ADamagedIndexLineIsKeptAsItWasAndListsNothing) {
  const std::string damaged[] = {
      "Gedanken zum ersten Adv",
      "Gedanken zum ersten Advent|b7_1.r",
      std::string("\x8f\x01\xffQ|\xfe\x00x|\x81", 10),
      "Titel|..\\..\\pdata.cbs|..\\..\\pdata.cbs|",
  };
  for (const std::string& line : damaged) {
    SCOPED_TRACE(line);
    state.Annotations.reset();
    write("anm/ndata.cbs", line);
    write("anm/b7_1.rtf", "{\\rtf1 Gedanken}");  // article "Eins" of b7
    ASSERT_TRUE(MNotes::LoadNotesIndex(state, nullptr));
    ensureQtApplication();
    QListWidget list;
    MNotes::FillNotesList(state, list);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), u8("Eins"));
    const std::string written = "Eins|b7_1.rtf|b7_1.rtf|\r\n" + line + "\r\n";
    EXPECT_EQ(read("anm/ndata.cbs"), written);

    // The next start lists the same and leaves the index as it is; saving a
    // note keeps the line too.
    state.Annotations.reset();
    ASSERT_TRUE(MNotes::LoadNotesIndex(state, nullptr));
    EXPECT_EQ(stores().notes.count(), 1);
    EXPECT_EQ(read("anm/ndata.cbs"), written);
    ASSERT_TRUE(MNotes::StoreNote(state, u8("Zwei"), u8("b7_2"), u8("{\\rtf1 zwei}")).outcome.ok);
    EXPECT_EQ(read("anm/ndata.cbs"),
              "Eins|b7_1.rtf|b7_1.rtf|\r\nZwei|b7_2.rtf|b7_2.rtf|\r\n" + line + "\r\n");
    std::filesystem::remove(user("anm/b7_2.rtf"));
  }
}

TEST_F(UnlistedNotes, AFullIndexTakesNoMoreAndASecondProgramWritesNothing) {
  std::vector<testkit::NoteLine> notes;
  for (int i = 1; i <= 499; ++i) notes.push_back({"N", "b12_" + std::to_string(i) + ".rtf"});
  write("anm/ndata.cbs", testkit::notesIndexBytes(notes));
  write("anm/b7_1.rtf", "{\\rtf1 verwaist}");
  ASSERT_TRUE(MNotes::LoadNotesIndex(state, nullptr));
  EXPECT_EQ(stores().notes.count(), 499);
  EXPECT_EQ(read("anm/b7_1.rtf"), "{\\rtf1 verwaist}");

  state.Annotations.reset();
  write("anm/ndata.cbs", "");
  QLockFile other(q(user(AnnotationStores::lockFileName().toStdString())));
  ASSERT_TRUE(other.tryLock(0));
  EXPECT_FALSE(MNotes::LoadNotesIndex(state, nullptr));
  EXPECT_EQ(read("anm/ndata.cbs"), "");
}

}  // namespace
}  // namespace annotations
