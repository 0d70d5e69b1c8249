#include "common/folder_watch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "testkit/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Every kind of change to a module folder, its files or its path is seen by
// the next question, and nothing else counts as a change.
TEST(FolderWatch, EveryChangeOfAFolderItsFilesOrItsPathIsSeen) {
  struct Case {
    const char* name;
    std::function<void(const std::string& root)> change;
  };
  const std::vector<Case> cases = {
      {"file rewritten in place", [](const std::string& r) { testkit::writeFile(r + "/m/b1/a.tqx", "xyz"); }},
      {"file created", [](const std::string& r) { testkit::writeFile(r + "/m/b1/neu.tqx", "1"); }},
      {"file removed", [](const std::string& r) { fs::remove(r + "/m/b1/a.tqx"); }},
      {"file replaced by a rename",
       [](const std::string& r) {
         testkit::writeFile(r + "/m/tmp.tqx", "neu");
         fs::rename(r + "/m/tmp.tqx", r + "/m/b1/a.tqx");
       }},
      {"file made unreadable", [](const std::string& r) { ::chmod((r + "/m/b1/a.tqx").c_str(), 0); }},
      {"folder replaced",
       [](const std::string& r) {
         fs::rename(r + "/m/b1", r + "/m/alt");
         testkit::writeFile(r + "/m/b1/a.tqx", "abc");
       }},
      {"folder on the path replaced",
       [](const std::string& r) {
         fs::rename(r + "/m", r + "/alt");
         testkit::writeFile(r + "/m/b1/a.tqx", "abc");
       }},
      {"folder on the path replaced by a link",
       [](const std::string& r) {
         testkit::writeFile(r + "/anders/b1/a.tqx", "abc");
         fs::rename(r + "/m", r + "/alt");
         fs::create_directory_symlink(r + "/anders", r + "/m");
       }},
  };
  for (const Case& c : cases) {
    testkit::TempDir dir;
    testkit::writeFile(dir.file("m/b1/a.tqx"), "abc");
    testkit::writeFile(dir.file("m/b2/a.tqx"), "abc");
    const std::string folder = dir.file("m/b1") + "/";
    common::FolderWatch watch;
    const uint64_t mark = watch.mark(folder);
    if (mark == 0) GTEST_SKIP() << "no folder watch on this file system";
    // A change elsewhere, even beside the folder, is none of its changes.
    testkit::writeFile(dir.file("m/b2/a.tqx"), "xyz");
    testkit::writeFile(dir.file("m/beside.txt"), "x");
    watch.update();
    EXPECT_TRUE(watch.unchangedSince(folder, mark)) << c.name;
    c.change(dir.path());
    watch.update();
    EXPECT_FALSE(watch.unchangedSince(folder, mark)) << c.name;
    // Marked again, the folder (wherever its path now leads) counts as
    // unchanged until its next change.
    const uint64_t again = watch.mark(folder);
    watch.update();
    EXPECT_TRUE(again != 0 && watch.unchangedSince(folder, again)) << c.name;
    testkit::writeFile(dir.file("m/b1/a.tqx"), "123");
    watch.update();
    EXPECT_FALSE(watch.unchangedSince(folder, again)) << c.name;
  }
}

TEST(FolderWatch, PathsWhoseFoldersCannotBeToldAreNeverWatched) {
  testkit::TempDir dir;
  testkit::writeFile(dir.file("b1/a.tqx"), "abc");
  common::FolderWatch watch;
  for (const std::string& path : {std::string("b1/"), dir.path() + "/b1/../b1/",
                                  dir.path() + "/b1/./", dir.path() + "/fehlt/"})
    EXPECT_EQ(watch.mark(path), 0u) << path;
}

}  // namespace
