#include "textlib/library_state.h"

#include <gtest/gtest.h>

#include <climits>

#include "module_fixture.h"

namespace {

using textlib_test::kEnd;
using textlib_test::kNormal;
using textlib_test::kStandardHeader;
using textlib_test::ModuleFixture;
using textlib_test::split;

const std::string kEmptyArticle = kStandardHeader + kEnd + "#||#||##'";

class LibraryState : public ModuleFixture, public ::testing::Test {};

TEST(LibraryStateUnset, AnswersTheEmptyArticleWithAnEmptyHeader) {
  textlib::LibraryState state;
  EXPECT_STREQ(state.getText(1, 0), " \\par }#||#||##'");
  EXPECT_EQ(state.picReturn(), 0);
  EXPECT_STREQ(state.getPicList(), "");
}

// Every fragment, the fixed ones for bold-on and the letter skip included,
// is empty until the first ReadSetting; after it they are the fixed texts.
TEST(LibraryStateUnset, EveryFragmentIsEmptyUntilTheFirstReadSetting) {
  testkit::TempDir dir;
  const std::string user = dir.path() + "/user/";
  const std::string module = dir.path() + "/b1/";
  testkit::writeDisplaySettings(user, testkit::standardDisplaySettings());
  testkit::writeArticleData(module, {"|NEins|FZwei|L12Drei|BVier|IF\xFCnf\n|Ux2Sechs"});
  textlib::LibraryState state;
  state.setAppPath(user.c_str());
  state.setMPath(module.c_str());
  EXPECT_EQ(split(state.getText(1, 0)).body, "EinsZweiDreiVierF\xFCnfSechs");

  state.readSetting();
  EXPECT_EQ(split(state.getText(1, 0)).body,
            kNormal + "Eins\\b Zwei\\pard\\plain\\ Drei\\plain\\f4\\fs20\\cf4\\b Vier" +
                "\\plain\\f4\\fs20\\cf4\\i F\xFCnf\\par\\pard " + kNormal +
                "\\plain\\f2\\fs28\\cf2 Sechs");
}

TEST_F(LibraryState, FailuresGiveTheEmptyArticle) {
  writeArticles({"|NEins", "|NZwei"});
  for (int k : {0, -1, 3, 4, INT_MIN, INT_MAX}) EXPECT_EQ(getText(k), kEmptyArticle) << k;
  state.setMPath((dir.path() + "/fehlt/").c_str());
  EXPECT_EQ(getText(1), kEmptyArticle);
}

TEST_F(LibraryState, ModuleRowChangesNothingAndEqualCallsGiveEqualAnswers) {
  writeArticles({"|Ux2Titel\n|NText |VJoh 3|Y"});
  const std::string first = state.getText(1, 0);
  EXPECT_EQ(state.getText(1, 0), first);
  EXPECT_EQ(state.getText(1, 17), first);
  EXPECT_EQ(state.getText(1, -3), first);
}

TEST_F(LibraryState, PictureStateBelongsToTheLastArticle) {
  writeArticles({"|NText |PBild\n", "|NOhne"});
  getText(1);
  EXPECT_EQ(state.picReturn(), 1);
  EXPECT_EQ(state.getPicPos(0), 8);
  getText(2);
  EXPECT_EQ(state.picReturn(), 0);
  EXPECT_EQ(state.getPicPos(0), 0);
  for (int slot : {-1, 1, 19, 20, INT_MAX, INT_MIN}) EXPECT_EQ(state.getPicPos(slot), 0) << slot;
  EXPECT_STREQ(state.getPicList(), "");
}

// Folders cross as the file system names them, umlauts included, and the
// file names are appended to them as they are.
TEST(LibraryStateFolders, FoldersInTheFileSystemsEncoding) {
  testkit::TempDir dir;
  const std::string user = dir.path() + "/J\xC3\xBCrgen/Daten/";
  const std::string module = dir.path() + "/Inhalt \xC3\xA4/b1/";
  testkit::writeDisplaySettings(user, testkit::standardDisplaySettings());
  testkit::writeArticleData(module, {"|NGr\xFC\xDF"});
  textlib::LibraryState state;
  state.setAppPath(user.c_str());
  state.readSetting();
  state.setMPath(module.c_str());
  EXPECT_EQ(state.settingsPath(), user + "settings.dat");
  EXPECT_EQ(std::string(state.getText(1, 0)),
            kStandardHeader + kNormal + "Gr\xFC\xDF" + kEnd + "#||#||##'");
}

// A folder path of exactly the given length (with its trailing "/").
std::string folderOfLength(const std::string& base, size_t length) {
  std::string folder = base + "/";
  while (folder.size() < length) {
    const size_t room = length - folder.size();
    // Parts of at most 100 characters, none shorter than 2 with its "/".
    size_t part = std::min<size_t>(room, 100);
    if (room - part == 1) --part;
    folder += std::string(part - 1, 'x') + "/";
  }
  return folder;
}

TEST(LibraryStateFolders, LongestFoldersWorkLongerOnesAreRefused) {
  testkit::TempDir dir;
  const std::string module = folderOfLength(dir.path(), 502);
  const std::string user = folderOfLength(dir.path(), 499);
  ASSERT_EQ(module.size(), 502u);
  ASSERT_EQ(user.size(), 499u);
  testkit::writeArticleData(module, {"|NText"});
  testkit::writeDisplaySettings(user, testkit::standardDisplaySettings());

  textlib::LibraryState state;
  state.setAppPath(user.c_str());
  state.readSetting();
  state.setMPath(module.c_str());
  EXPECT_EQ(split(state.getText(1, 0)).body, kNormal + "Text");

  // One character more: the folder is refused and every answer is the empty
  // article; without settings the header names no fonts and no colours.
  const std::string longerUser = user.substr(0, user.size() - 1) + "y/";
  const std::string longerModule = module.substr(0, module.size() - 1) + "y/";
  testkit::writeArticleData(longerModule, {"|NText"});
  testkit::writeDisplaySettings(longerUser, testkit::standardDisplaySettings());
  state.setMPath(longerModule.c_str());
  EXPECT_EQ(std::string(state.getText(1, 0)), kEmptyArticle);
  state.setAppPath(longerUser.c_str());
  state.readSetting();
  EXPECT_EQ(state.settingsPath(), "");
  EXPECT_EQ(std::string(state.getText(1, 0)),
            textlib::buildRtfStyles({}).header + kEnd + "#||#||##'");
}

TEST(LibraryStateFolders, EmptyOrMissingFolderIsNoFolder) {
  // An empty folder must not make "Sp.tqx" a path in the working folder.
  textlib::LibraryState state;
  for (const char* folder : {"", static_cast<const char*>(nullptr)}) {
    state.setMPath(folder);
    EXPECT_EQ(state.modulePaths().offsetTable, "");
    state.setAppPath(folder);
    EXPECT_EQ(state.settingsPath(), "");
  }
}

}  // namespace
