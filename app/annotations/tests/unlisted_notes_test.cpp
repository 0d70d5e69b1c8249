// A note file the index does not list (the program ended between writing the
// two) is listed again at the next start, never hidden and never replaced.
#include "annotations/tests/annotations_fixture.h"

#include "annotations/mnotes.h"
#include "testkit/annotation_files.h"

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
  write("anm/b7_1.rtf", "{\\rtf1 verwaist}");    // article "Eins" of b7
  write("anm/b44_3.rtf", "{\\rtf1 fremd}");      // a module no longer installed
  write("anm/eigene.rtf", "{\\rtf1 eigene}");    // not a note of the program
  write("anm/b7_2.rtf.tmp-abcdef", "halb");      // not a note either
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
