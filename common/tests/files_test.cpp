#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>

#include "common/atomic_file.h"
#include "common/lines.h"
#include "common/paths.h"
#include "testkit/temp_dir.h"

namespace {

TEST(Paths, JoinCollapsesDoubledSeparators) {
  EXPECT_EQ(common::joinPath("/a/b/", "c.txt"), "/a/b/c.txt");
  EXPECT_EQ(common::joinPath("/a//b", "/c"), "/a/b/c");
  EXPECT_EQ(common::joinPath("/a/b", ""), "/a/b");
  EXPECT_EQ(common::joinPath("", "c"), "c");
  EXPECT_EQ(common::withTrailingSlash("/a//b"), "/a/b/");
  EXPECT_EQ(common::withTrailingSlash("/a/b/"), "/a/b/");
}

TEST(Paths, FileNamesFromDataAreCheckedBeforeUse) {
  for (const char* bad : {"", ".", "..", "a/b", "..\\x", "/etc"})
    EXPECT_FALSE(common::isPlainFileName(bad)) << bad;
  for (const char* good : {"b12_3.rtf", "..x", "Sp.tqx", "\xE4nderung.txt"})
    EXPECT_TRUE(common::isPlainFileName(good)) << good;
}

TEST(Paths, ModuleFilesAreFoundWhateverTheirCase) {
  testkit::TempDir dir;
  testkit::writeFile(dir.file("Sp.tqx"), "x");
  testkit::writeFile(dir.file("\xC3\x84nderung.CBS"), "y");  // "Änderung.CBS" on disk
  EXPECT_EQ(common::resolveCaseInsensitive(dir.path(), "sp.tqx"), dir.file("Sp.tqx"));
  EXPECT_EQ(common::resolveCaseInsensitive(dir.path(), "Sp.tqx"), dir.file("Sp.tqx"));
  EXPECT_EQ(common::resolveCaseInsensitive(dir.path(), "\xC3\xA4nderung.cbs"),
            dir.file("\xC3\x84nderung.CBS"));
  EXPECT_EQ(common::resolveCaseInsensitive(dir.path(), "book.tqx"), std::nullopt);
  EXPECT_EQ(common::resolveCaseInsensitive(dir.path(), "../x"), std::nullopt);
  EXPECT_EQ(common::resolveCaseInsensitive(dir.file("missing"), "sp.tqx"), std::nullopt);
}

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporaryBehind) {
  testkit::TempDir dir;
  const std::string path = dir.file("pdata.cbs");
  ASSERT_TRUE(common::replaceFileAtomically(path, "alt\r\n"));
  ASSERT_TRUE(common::replaceFileAtomically(path, "neu\r\n"));
  EXPECT_EQ(common::readFileBytes(path), "neu\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  testkit::TempDir dir;
  const std::string path = dir.file("bookmarks.dat");
  ASSERT_TRUE(common::replaceFileAtomically(path, "alt"));
  ASSERT_EQ(::chmod(dir.path().c_str(), 0500), 0);
  std::string error;
  EXPECT_FALSE(common::replaceFileAtomically(path, "neu", &error));
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(common::readFileBytes(path), "alt");
}

TEST(AtomicFile, AWriteCutShortKeepsTheOldFile) {
  // A file-size limit stops the write half-way, for root as well.
  testkit::TempDir dir;
  const std::string path = dir.file("bookmark.cbs");
  ASSERT_TRUE(common::replaceFileAtomically(path, "alt"));
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 16;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool replaced = common::replaceFileAtomically(path, std::string(4096, 'n'), &error);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(replaced);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(common::readFileBytes(path), "alt");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(AtomicFile, AFailedRenameLeavesNoTemporaryBehind) {
  // Even root cannot rename a file over a folder that holds something.
  testkit::TempDir dir;
  testkit::writeFile(dir.file("ziel/inhalt"), "x");
  std::string error;
  EXPECT_FALSE(common::replaceFileAtomically(dir.file("ziel"), "neu", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_EQ(common::readFileBytes(dir.file("ziel/inhalt")), "x");
}

TEST(AtomicFile, AMissingFolderIsReportedNotCreated) {
  testkit::TempDir dir;
  std::string error;
  EXPECT_FALSE(common::replaceFileAtomically(dir.file("nix/datei.txt"), "x", &error));
  EXPECT_NE(error.find("nix/datei.txt"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.file("nix")));
}

TEST(ReadFileBytes, MissingAndOversizedFilesGiveNothing) {
  testkit::TempDir dir;
  EXPECT_EQ(common::readFileBytes(dir.file("fehlt")), std::nullopt);
  testkit::writeFile(dir.file("gross"), std::string(100, 'x'));
  EXPECT_EQ(common::readFileBytes(dir.file("gross"), 99), std::nullopt);
  EXPECT_EQ(common::readFileBytes(dir.file("gross"), 100)->size(), 100u);
  EXPECT_EQ(common::readFileBytes(dir.path()), std::nullopt);  // a folder is no file
}

}  // namespace
