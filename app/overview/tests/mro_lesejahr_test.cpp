#include <gtest/gtest.h>

#include "overview/mro_lesejahr.h"
#include "info_fixture.h"

#include "testkit/module_writer.h"

#include <filesystem>

namespace {

using namespace overview::MROLesejahr;

TEST(MROLesejahr, ReadingYearOfATitle) {
  const QStringList lines = {"|TEins",    "|K1",   "|TZwei",    "|K2",  "|TDrei", "|K3",
                             "|TAlle",    "|K123", "|TAlt",     "|K12", "|TOhne", "|TLeer",
                             "|TDoppelt", "|K1",   "|TDoppelt", "|K3",  "|TEins2"};
  struct Case {
    const char* title;
    const char* year;
  } cases[] = {
      {"Eins", "Lesejahr A"},
      {"Zwei", "Lesejahr B"},
      {"Drei", "Lesejahr C"},
      {"Alle", "Lesejahr A-B-C"},
      {"Alt", "12"},              // an unknown code stays as it is
      {"Ohne", ""},               // the next line is no code line
      {"Doppelt", "Lesejahr C"},  // the later pair decides
      {"Eins2", ""},              // the file ends after the title
      {"eins", ""},               // case counts
  };
  for (const auto& c : cases) EXPECT_EQ(LesejahrIn(lines, c.title), QString(c.year)) << c.title;
}

TEST(MROLesejahr, CaptionsAndIndexes) {
  for (int i = 0; i < 8; ++i) EXPECT_EQ(LesejahrToIndex(IndexToLesejahr(i)), i);
  EXPECT_EQ(IndexToLesejahr(4), "CD-ROM »Zirbelhof« Liturgie 1");
  EXPECT_EQ(IndexToLesejahr(7), "CD-ROM »Zirbelhof« Liturgie 4");
  EXPECT_EQ(IndexToLesejahr(8), "");
  EXPECT_EQ(IndexToLesejahr(-1), "");
  EXPECT_EQ(LesejahrToIndex("lesejahr B"), 0);
  EXPECT_EQ(LesejahrToIndex("irgendwas"), 0);
  EXPECT_FALSE(IsLesejahrCaption("lesejahr B"));
}

class InstallLjInfoTest : public ::testing::Test, protected InfoFixture {
 protected:
  void SetUp() override {
    auto mro = testkit::periodicalIssue(testkit::Family::Morovelle, 0, 12, 2004);
    mro.article({.title = "Eins"});
    mro.readingYears = {{"Eins", "2"}};
    auto kgl = testkit::periodicalIssue(testkit::Family::Kalvoriten, 1, 3, 2005);
    kgl.article({.title = "Zwei"});
    auto tis = testkit::periodicalIssue(testkit::Family::Tisander, 2, 1, 2009);
    tis.article({.title = "Drei"});
    testkit::ProgramFolderSpec spec;
    spec.modules = {mro, kgl, tis};
    writeProgram(spec);
  }
};

TEST_F(InstallLjInfoTest, CopiesForMorovelleIssuesOnly) {
  std::filesystem::remove(file("b0/ljinfo.cbs"));
  ASSERT_TRUE(std::filesystem::exists(file("xrk/ljinfo12_2004.cbs")));
  EXPECT_TRUE(InstallLjInfo(state, q(file("b0"))));
  EXPECT_EQ(testkit::readFile(file("b0/ljinfo.cbs")), "|TEins\r\n|K2\r\n");
  const auto row = state.Modules->moduleTable().FindModuleByFolder("b0");
  ASSERT_TRUE(row);
  EXPECT_EQ(GetLesejahr(state, "Eins", *row), "Lesejahr B");

  // Other families name no source: nothing is copied and nobody is told.
  EXPECT_TRUE(InstallLjInfo(state, q(file("b1"))));
  EXPECT_TRUE(InstallLjInfo(state, q(file("b2"))));
  EXPECT_FALSE(std::filesystem::exists(file("b1/ljinfo.cbs")));
  EXPECT_FALSE(std::filesystem::exists(file("b2/ljinfo.cbs")));
  EXPECT_TRUE(dialogs.messages().isEmpty());

  // A missing source is reported once, not at every group load.
  std::filesystem::remove(file("xrk/ljinfo12_2004.cbs"));
  InstallLjInfo(state, q(file("b0")));
  InstallLjInfo(state, q(file("b0")));
  EXPECT_EQ(dialogs.messages(), QStringList{"Fehler|Fehler beim Generieren der Datensätze."});
  EXPECT_EQ(testkit::readFile(file("b0/ljinfo.cbs")), "|TEins\r\n|K2\r\n");

  // No table of contents: an error to the caller.
  EXPECT_FALSE(InstallLjInfo(state, q(file("b9"))));
  EXPECT_EQ(GetLesejahr(state, "Eins", 42), "");
}

// The start's installation: each Morovelle issue without its file gets it,
// a file the issue has is kept, and a copy that fails (here a source that is
// no file) says nothing: the start shows no errors of its steps, and a
// message would come again at every start.
TEST_F(InstallLjInfoTest, TheStartInstallsMissingFilesQuietly) {
  std::filesystem::remove(file("b0/ljinfo.cbs"));
  EXPECT_EQ(InstallMissingLjInfo(state), 1);
  EXPECT_EQ(testkit::readFile(file("b0/ljinfo.cbs")), "|TEins\r\n|K2\r\n");
  EXPECT_FALSE(std::filesystem::exists(file("b1/ljinfo.cbs")));
  EXPECT_FALSE(std::filesystem::exists(file("b2/ljinfo.cbs")));

  testkit::writeFile(file("b0/ljinfo.cbs"), "|TEins\r\n|K3\r\n");
  EXPECT_EQ(InstallMissingLjInfo(state), 0);
  EXPECT_EQ(testkit::readFile(file("b0/ljinfo.cbs")), "|TEins\r\n|K3\r\n");

  std::filesystem::remove(file("b0/ljinfo.cbs"));
  std::filesystem::remove(file("xrk/ljinfo12_2004.cbs"));
  std::filesystem::create_directories(file("xrk/ljinfo12_2004.cbs/kaputt"));
  EXPECT_EQ(InstallMissingLjInfo(state), 0);
  EXPECT_FALSE(std::filesystem::exists(file("b0/ljinfo.cbs")));
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'\n').toStdString();
}

}  // namespace
