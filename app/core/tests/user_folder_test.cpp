#include "core/application.h"
#include "core/mtextmodul.h"
#include "core/tests/core_fixture.h"

#include "testkit/user_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Where the user folder's files come from in one seeding case.
struct SeedCase {
  const char* what;
  bool seedInStd;         // std/install.inf marks the seed folder
  bool seedHasOptions;    // the seed has pdata.cbs
  bool userHasOwnFiles;   // the user folder already holds bookmarks (and no pdata.cbs)
  bool userHasNotes;      // the user's anm/ holds a note already
  bool expectUserFolder;  // false: UserPath falls back to the program folder
};

// Names the case in test names (not the struct's bytes, which hold a pointer).
void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.what; }

class Seeding : public testing::TestWithParam<SeedCase> {};

// The user's own display settings: sound, and unlike the seed's.
std::string ownSettings() {
  std::vector<std::string> lines = testkit::standardDisplaySettingsLines();
  lines[50] = "30";
  return testkit::crlfLines(lines);
}

TEST_P(Seeding, CopiesOnlyWhatIsMissingAndFallsBackWithoutOptions) {
  const SeedCase& c = GetParam();
  CoreFixture f;
  testkit::writeSeedFolder(f.program, {c.seedInStd, c.seedHasOptions, true});
  if (c.userHasOwnFiles) {
    testkit::writeFile(f.userFolder + "bookmark.cbs", std::string(794, 'B'));
    testkit::writeFile(f.userFolder + "settings.dat", ownSettings());
  }
  if (c.userHasNotes) testkit::writeFile(f.userFolder + "anm/eigene.rtf", "{\\rtf1 eigen}");

  ASSERT_TRUE(core::MTextModul::InitApplicationPaths(f.state)) << c.what;

  const std::string seed = c.seedInStd ? f.program + "/std/" : f.program + "/";
  const std::string user = c.expectUserFolder ? f.userFolder : f.program + "/";
  EXPECT_EQ(f.s(f.state.UserPath), user) << c.what;
  EXPECT_EQ(f.s(f.state.NotesPath), user + "anm/") << c.what;
  ASSERT_EQ(f.library.appPaths, std::vector<QString>{f.state.UserPath}) << c.what;
  if (!c.expectUserFolder) return;

  // A user's own files are never replaced; the rest come from the seed.
  for (const char* name : testkit::kSeededUserFileNames) {
    const std::string n(name);
    if (c.userHasOwnFiles && n == "bookmark.cbs")
      EXPECT_EQ(testkit::readFile(user + n), std::string(794, 'B')) << c.what;
    else if (c.userHasOwnFiles && n == "settings.dat")
      EXPECT_EQ(testkit::readFile(user + n), ownSettings()) << c.what;
    else
      EXPECT_EQ(testkit::readFile(user + n), testkit::readFile(seed + n)) << c.what << " " << n;
  }
  // Notes are seeded into an empty anm/ only; ndata.cbs always exists afterwards.
  EXPECT_EQ(fs::exists(user + "anm/b1_23.rtf"), !c.userHasNotes) << c.what;
  EXPECT_EQ(testkit::readFile(user + "anm/ndata.cbs"),
            c.userHasNotes ? "" : testkit::readFile(seed + "anm/ndata.cbs"))
      << c.what;
}

const SeedCase kSeedCases[] = {
    {"first start, seed in std/", true, true, false, false, true},
    {"first start, seed in the program folder", false, true, false, false, true},
    {"options lost, bookmarks and settings kept", true, true, true, false, true},
    {"user notes are not overwritten", true, true, false, true, true},
    {"seed without options: program folder", true, false, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, Seeding, testing::ValuesIn(kSeedCases));

TEST(UserFolder, IsNeverMadeAtTheTopOfTheFileSystem) {
  for (const char* appData : {"", "/", "relativ/daten"}) {
    CoreFixture f;
    testkit::writeSeedFolder(f.program);
    f.state.environment.appDataFolder = QString::fromLatin1(appData);
    ASSERT_TRUE(core::MTextModul::InitApplicationPaths(f.state));
    EXPECT_EQ(f.s(f.state.UserPath), f.program + "/") << appData;
    EXPECT_FALSE(fs::exists("/Tamrisoft")) << appData;
    EXPECT_FALSE(fs::exists("relativ")) << appData;
  }
}

TEST(UserFolder, MissingUserFolderUnderExistingMakerFoldersIsCreated) {
  CoreFixture f;
  testkit::writeSeedFolder(f.program);
  fs::create_directories(f.appData + "/Tamrisoft/KQ_Corvana");
  ASSERT_TRUE(core::MTextModul::InitApplicationPaths(f.state));
  EXPECT_TRUE(fs::is_directory(f.userFolder + "anm"));
  EXPECT_EQ(f.s(f.state.UserPath), f.userFolder);
}

TEST(UserFolder, ALaterStartRecreatesAnEmptyNotesIndexAndCopiesNothing) {
  CoreFixture f;
  testkit::writeSeedFolder(f.program);
  testkit::writeSeededUserFolder(f.appData);
  testkit::writeFile(f.userFolder + "bdata.cbs", "1\r\n2\r\n3\r\n");
  testkit::writeFile(f.userFolder + "anm/b2_5.rtf", "{\\rtf1 x}");
  fs::remove(f.userFolder + "anm/ndata.cbs");

  ASSERT_TRUE(core::MTextModul::InitApplicationPaths(f.state));
  EXPECT_EQ(testkit::readFile(f.userFolder + "anm/ndata.cbs"), "");
  EXPECT_EQ(testkit::readFile(f.userFolder + "bdata.cbs"), "1\r\n2\r\n3\r\n");
  EXPECT_FALSE(fs::exists(f.userFolder + "anm/b1_23.rtf"));
}

TEST(ApplicationPaths, AreSetFromTheProgramFolder) {
  CoreFixture f;
  testkit::writeSeedFolder(f.program);
  f.state.ImportRunning = f.state.ExitWithoutAsking = true;
  platform::FixedPrinterProbe noPrinter(false);
  f.state.services.printer = &noPrinter;

  ASSERT_TRUE(core::MTextModul::InitApplicationPaths(f.state));
  EXPECT_EQ(f.s(f.state.ContentPath), f.program + "/");
  EXPECT_EQ(f.state.ProgramPath, f.state.ContentPath);
  EXPECT_EQ(f.s(f.state.HelpFilePath), f.program + "/KQ_Corvana.chm");
  EXPECT_EQ(f.s(f.state.SmmbPackagePath), f.program + "/SMMB_Package");
  EXPECT_FALSE(f.state.ImportRunning);
  EXPECT_FALSE(f.state.ExitWithoutAsking);
  EXPECT_TRUE(f.state.NoPrinter);
  EXPECT_EQ(testkit::readFile(f.program + "/cbs.dat"), "NULL|NULL.bmp|b-1|NULL|NULL|\r\n");
}

TEST(ApplicationPaths, StopWhenTheTextLibraryCannotTakeTheUserFolder) {
  CoreFixture f;
  testkit::writeSeedFolder(f.program);
  f.library.loadable = false;
  const core::Outcome outcome = core::MTextModul::InitApplicationPaths(f.state);
  EXPECT_FALSE(outcome);
  EXPECT_FALSE(outcome.error.isEmpty());
  EXPECT_EQ(f.s(f.state.UserPath), f.userFolder);  // the user folder was prepared
  EXPECT_TRUE(f.state.NotesPath.isEmpty());        // the later steps did not run
  EXPECT_FALSE(fs::exists(f.program + "/cbs.dat"));
}

}  // namespace
