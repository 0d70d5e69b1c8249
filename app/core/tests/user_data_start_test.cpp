// What the start does with the user folder before anything reads it: a
// unit of files a crash cut short is finished or dropped whole, the
// program's own temporary files go, and where the data is kept is said.
#include "core/mtextmodul.h"
#include "core/tests/core_fixture.h"
#include "core/user_data_recovery.h"

#include "common/file_unit.h"
#include "testkit/user_folder.h"

#include <QLockFile>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(UserDataStart, RemovesOnlyTheProgramsOwnTemporaryFiles) {
  CoreFixture f;
  testkit::writeSeedFolder(f.program);
  testkit::writeSeededUserFolder(f.appData);
  const struct {
    const char* name;
    bool goes;
  } cases[] = {
      {"bookmark.cbs.tmp-Ab3xYz", true},
      {"textmarker.cbs.tmp-000000", true},
      {"pdata.cbs.tmp-q1w2e3", true},
      {"KQ_Corvana.commit.tmp-abcdef", true},
      {"anm/ndata.cbs.tmp-abcdef", true},
      {"anm/b7_12.rtf.tmp-ZZZZZZ", true},
      {"bookmark.cbs.tmp-abc", false},          // not six characters
      {"bookmark.cbs.tmp-ab_def", false},       // not of the program's letters
      {"brief.doc.tmp-abcdef", false},          // not a file of the program
      {"anm/eigene.rtf.tmp-abcdef", false},     // not a note of the program
      {"anm/bookmark.cbs.tmp-abcdef", false},   // bookmarks live one folder up
      {"bookmark.cbs.tmp-abcdef.alt", false},   // something else again
  };
  for (const auto& c : cases) testkit::writeFile(f.userFolder + c.name, "x");
  // A link of that form is the user's, and so is what it points to.
  testkit::writeFile(f.dir.file("fremd.dat"), "fremd");
  fs::create_symlink(f.dir.file("fremd.dat"), f.userFolder + "tdata.cbs.tmp-abcdef");

  ASSERT_TRUE(core::MTextModul::InitApplicationPaths(f.state));
  for (const auto& c : cases) EXPECT_EQ(fs::exists(f.userFolder + c.name), !c.goes) << c.name;
  EXPECT_TRUE(fs::is_symlink(f.userFolder + "tdata.cbs.tmp-abcdef"));
  EXPECT_EQ(testkit::readFile(f.dir.file("fremd.dat")), "fremd");
  EXPECT_EQ(testkit::readFile(f.userFolder + "pdata.cbs"),
            testkit::readFile(f.program + "/std/pdata.cbs"));
}

// The start rewrites files of the program folder too; what a crash in the
// middle of one left beside it goes at the next start, nothing else.
TEST(UserDataStart, RemovesItsOwnTemporaryFilesInTheProgramFolder) {
  CoreFixture f;
  testkit::writeSeedFolder(f.program);
  testkit::writeSeededUserFolder(f.appData);
  const std::string p = f.program + "/";
  testkit::writeFile(p + "b0/inhalt.cbs", "|OKGL 3/2005\r\n");
  const struct {
    const char* name;
    bool goes;
  } cases[] = {
      {"cbs.dat.tmp-Ab3xYz", true},
      {"xrk/author.lst.tmp-000000", true},
      {"xrk/author.cbs.tmp-q1w2e3", true},
      {"xrk/author.set.tmp-abcdef", true},
      {"b0/com_mit.rtf.tmp-ZZZZZZ", true},
      {"b0/config.tqx.tmp-abcdef", true},
      {"b12/ljinfo.cbs.tmp-abcdef", true},
      {"cbs.dat.tmp-abc", false},                    // not six characters
      {"cbs.dat.tmp-ab.def", false},                 // not of the program's letters
      {"b0/inhalt.cbs.tmp-abcdef", false},           // the start does not write it
      {"xrk/kgl_cnt/author.lst.tmp-abcdef", false},  // not where the register lies
      {"author.lst.tmp-abcdef", false},              // the register lives in "xrk"
      {"daten/config.tqx.tmp-abcdef", false},        // not a module folder
      {"b0/com_mit.rtf.tmp-abcdef.alt", false},
  };
  for (const auto& c : cases) testkit::writeFile(p + c.name, "x");
  testkit::writeFile(f.dir.file("fremd.dat"), "fremd");
  fs::create_symlink(f.dir.file("fremd.dat"), p + "cbs.dat.tmp-linked");

  ASSERT_TRUE(core::MTextModul::InitApplicationPaths(f.state));
  for (const auto& c : cases) EXPECT_EQ(fs::exists(p + c.name), !c.goes) << c.name;
  EXPECT_TRUE(fs::is_symlink(p + "cbs.dat.tmp-linked"));
  EXPECT_EQ(testkit::readFile(f.dir.file("fremd.dat")), "fremd");
}

TEST(UserDataStart, ACommitRecordIsFinishedOrDroppedWhole) {
  using common::FileChange;
  const std::string unit = common::encodeCommitRecord(
      {{"bookmark.cbs", "neu-b"}, {"textmarker.cbs", "neu-m"}, {"anm/b1_1.rtf", std::nullopt}});
  std::string wrongSum = unit;
  wrongSum[30] ^= 1;
  const struct {
    const char* what;
    std::string record;
    bool finished;
  } cases[] = {
      {"whole", unit, true},
      {"one byte changed", wrongSum, false},
      {"cut short", unit.substr(0, unit.size() - 5), false},
      {"empty", "", false},
      {"a path outside the folder",
       common::encodeCommitRecord({{"bookmark.cbs", "neu-b"}, {"../ausserhalb", "x"}}), false},
      {"a file that is not the program's",
       common::encodeCommitRecord({{"bookmark.cbs", "neu-b"}, {"brief.doc", "x"}}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CoreFixture f;
    testkit::writeSeedFolder(f.program);
    testkit::writeSeededUserFolder(f.appData);
    testkit::writeFile(f.userFolder + "bookmark.cbs", "alt-b");
    testkit::writeFile(f.userFolder + "textmarker.cbs", "alt-m");
    testkit::writeFile(f.userFolder + "anm/b1_1.rtf", "{\\rtf1 alt}");
    testkit::writeFile(f.userFolder + "KQ_Corvana.commit", c.record);

    ASSERT_TRUE(core::MTextModul::InitApplicationPaths(f.state));
    EXPECT_FALSE(fs::exists(f.userFolder + "KQ_Corvana.commit"));
    EXPECT_EQ(testkit::readFile(f.userFolder + "bookmark.cbs"), c.finished ? "neu-b" : "alt-b");
    EXPECT_EQ(testkit::readFile(f.userFolder + "textmarker.cbs"), c.finished ? "neu-m" : "alt-m");
    EXPECT_EQ(fs::exists(f.userFolder + "anm/b1_1.rtf"), !c.finished);
    EXPECT_FALSE(fs::exists(f.appData + "/Tamrisoft/KQ_Corvana/ausserhalb"));
    EXPECT_FALSE(fs::exists(f.userFolder + "brief.doc"));
  }
}

// A note copied beside its place before the record was written takes its
// place; a record that would move any other file over a note is dropped.
TEST(UserDataStart, ACommitRecordMovesOnlyACopyMadeBesideItsPlace) {
  const struct {
    const char* what;
    const char* from;
    bool finished;
  } cases[] = {
      {"a copy beside its place", "anm/b1_2.rtf.tmp-a1B2c3", true},
      {"another note", "anm/b1_1.rtf", false},
      {"a copy of another name", "anm/b1_1.rtf.tmp-a1B2c3", false},
      {"a copy in another folder", "b1_2.rtf.tmp-a1B2c3", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CoreFixture f;
    testkit::writeSeedFolder(f.program);
    testkit::writeSeededUserFolder(f.appData);
    testkit::writeFile(f.userFolder + "anm/ndata.cbs", "alt");
    testkit::writeFile(f.userFolder + "anm/b1_1.rtf", "{\\rtf1 eigen}");
    testkit::writeFile(f.userFolder + c.from, "{\\rtf1 neu}");
    common::FileChange moved{"anm/b1_2.rtf", std::nullopt, c.from};
    testkit::writeFile(f.userFolder + "KQ_Corvana.commit",
                       common::encodeCommitRecord({moved, {"anm/ndata.cbs", "neu"}}));

    ASSERT_TRUE(core::MTextModul::InitApplicationPaths(f.state));
    EXPECT_FALSE(fs::exists(f.userFolder + "KQ_Corvana.commit"));
    EXPECT_EQ(testkit::readFile(f.userFolder + "anm/ndata.cbs"), c.finished ? "neu" : "alt");
    EXPECT_EQ(fs::exists(f.userFolder + "anm/b1_2.rtf"), c.finished);
    if (c.finished) {
      EXPECT_EQ(testkit::readFile(f.userFolder + "anm/b1_2.rtf"), "{\\rtf1 neu}");
    }
    EXPECT_EQ(testkit::readFile(f.userFolder + "anm/b1_1.rtf"),
              std::string(c.from) == "anm/b1_1.rtf" ? "{\\rtf1 neu}" : "{\\rtf1 eigen}");
  }
}

TEST(UserDataStart, ARecordOfAFolderAnotherProgramHoldsIsLeftToIt) {
  CoreFixture f;
  const std::string user = f.dir.file("user/");
  testkit::writeFile(user + "bookmark.cbs", "alt");
  testkit::writeFile(user + "bookmark.cbs.tmp-abcdef", "halb");
  testkit::writeFile(user + "KQ_Corvana.commit",
                     common::encodeCommitRecord({{"bookmark.cbs", "neu"}, {"tmarker.dat", "0"}}));
  QLockFile other(CoreFixture::q(user) + core::userFolderLockName());
  ASSERT_TRUE(other.tryLock(0));
  EXPECT_TRUE(core::RecoverUserFolder(CoreFixture::q(user), CoreFixture::q(user + "anm/")).skipped);
  EXPECT_EQ(testkit::readFile(user + "bookmark.cbs"), "alt");
  EXPECT_TRUE(fs::exists(user + "bookmark.cbs.tmp-abcdef"));
  other.unlock();
  const auto report = core::RecoverUserFolder(CoreFixture::q(user), CoreFixture::q(user + "anm/"));
  EXPECT_EQ(report.unit, common::Recovery::Completed);
  EXPECT_EQ(report.temporaryFilesRemoved, 1);
  EXPECT_EQ(testkit::readFile(user + "bookmark.cbs"), "neu");
}

// Where the user's data goes when the user folder cannot be had, said once.
TEST(UserDataStart, TheFallbackIntoTheProgramFolderIsToldWithItsReason) {
  const struct {
    const char* what;
    bool noDataFolder;
    bool dataFolderIsAFile;  // as a folder that cannot be written
    bool seedHasOptions;
    const char* reason;  // empty: no fallback, no message
  } cases[] = {
      {"a user folder", false, false, true, ""},
      {"no application-data folder", true, false, true, "kein Ordner für Anwendungsdaten"},
      {"the user folder cannot be made", false, true, true, "nicht angelegt"},
      {"the seed lacks the options", false, false, false, "\"pdata.cbs\" nicht"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CoreFixture f;
    testkit::writeSeedFolder(f.program, {true, c.seedHasOptions, true});
    if (c.noDataFolder) f.state.environment.appDataFolder.clear();
    if (c.dataFolderIsAFile) testkit::writeFile(f.appData, "kein Ordner");
    ASSERT_TRUE(core::MTextModul::InitApplicationPaths(f.state));
    const QStringList told = f.dialogs.messages();
    if (*c.reason == '\0') {
      EXPECT_TRUE(told.isEmpty());
      EXPECT_EQ(f.s(f.state.UserPath), f.userFolder);
      continue;
    }
    EXPECT_EQ(f.s(f.state.UserPath), f.program + "/");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(CoreFixture::q(f.program + "/"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QString::fromUtf8(c.reason))) << told[0].toStdString();
  }
}

TEST(UserDataStart, AProgramFolderWithoutContentStopsTheStartAndWritesNothing) {
  CoreFixture f;  // an empty program folder, as a build folder is
  const core::Outcome outcome = core::MTextModul::InitApplicationPaths(f.state);
  ASSERT_FALSE(outcome);
  EXPECT_TRUE(outcome.error.contains(CoreFixture::q(f.program + "/"))) << outcome.error.toStdString();
  EXPECT_TRUE(outcome.error.contains(QStringLiteral("keine Inhalte gefunden")));
  EXPECT_TRUE(fs::is_empty(f.program));
  EXPECT_FALSE(fs::exists(f.appData + "/Tamrisoft"));
  EXPECT_TRUE(f.library.appPaths.empty());
}

}  // namespace
