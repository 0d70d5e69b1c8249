#include "core/module_file_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "common/folder_watch.h"
#include "core/module_def.h"
#include "testkit/temp_dir.h"

namespace {

using core::ModuleFileCache;

std::string text(const std::shared_ptr<const std::string>& bytes) {
  return bytes ? *bytes : std::string("<none>");
}

// File times are kept in ticks: only files older than a few seconds can be
// trusted without reading them again.
void letFileTimesSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(3200)); }

TEST(ModuleFileCache, UnchangedFilesAreNotOpenedAgainAndChangesAreSeen) {
  testkit::TempDir dir;
  testkit::writeFile(dir.file("b1/inhalt.cbs"), "|OKGL 1/2005\r\n|TErster\r\n|TZweiter\r\n");
  testkit::writeFile(dir.file("b1/FT_W_IDX.TQX"), "gott\r\nliebe\r\n");
  testkit::writeFile(dir.file("b2/inhalt.cbs"), "|OMrO 2/2005\r\n|TDritter\r\n");
  letFileTimesSettle();
  const QString b1 = QString::fromStdString(dir.file("b1") + "/");
  const QString b2 = QString::fromStdString(dir.file("b2") + "/");

  ModuleFileCache files;
  auto readAll = [&] {
    std::string seen;
    for (const QString& folder : {b1, b2}) {
      const auto toc = files.contents(folder);
      seen += toc ? toc->contents.firstLine().toStdString() + "/" +
                        std::to_string(toc->titles.size() - 1) + " "
                  : "<none> ";
      seen += text(files.bytes(folder, "ft_w_idx.tqx")) + "|";
    }
    return seen;
  };
  EXPECT_EQ(readAll(), "|OKGL 1/2005/2 gott\r\nliebe\r\n||OMrO 2/2005/1 <none>|");
  EXPECT_EQ(files.path(b1, "ft_w_idx.tqx"), dir.file("b1/FT_W_IDX.TQX"));
  const int64_t opened = files.filesOpened();
  EXPECT_EQ(readAll(), "|OKGL 1/2005/2 gott\r\nliebe\r\n||OMrO 2/2005/1 <none>|");
  EXPECT_EQ(files.path(b2, "ft_w_idx.tqx"), std::nullopt);
  EXPECT_EQ(files.filesOpened(), opened);

  // A rewrite of the same size, a new file, a removed file.
  testkit::writeFile(dir.file("b1/FT_W_IDX.TQX"), "gott\r\nheil\r\n");
  testkit::writeFile(dir.file("b2/ft_w_idx.tqx"), "amen\r\n");
  std::filesystem::remove(dir.file("b1/inhalt.cbs"));
  EXPECT_EQ(readAll(), "<none> gott\r\nheil\r\n||OMrO 2/2005/1 amen\r\n|");
}

// A file rewritten in the tick in which it was read may keep its size and
// times: it is read again all the same.
TEST(ModuleFileCache, FileRewrittenRightAfterItsReadIsReadAgain) {
  testkit::TempDir dir;
  const QString folder = QString::fromStdString(dir.path() + "/");
  testkit::writeFile(dir.file("inhalt.cbs"), "|OKGL 1/2005\r\n|TErster\r\n");
  ModuleFileCache files;
  ASSERT_EQ(files.contents(folder)->titles.at(1), QStringLiteral("Erster"));
  testkit::writeFile(dir.file("inhalt.cbs"), "|OKGL 1/2005\r\n|TZweite\r\n");
  EXPECT_EQ(files.contents(folder)->titles.at(1), QStringLiteral("Zweite"));
}

// Where the kernel reports a folder's changes, a file just written is
// trusted once read: the next read opens nothing, and the next change is
// seen all the same.
TEST(ModuleFileCache, WatchedFolderIsReadAgainOnlyAfterAChange) {
  testkit::TempDir dir;
  testkit::writeFile(dir.file("b1/inhalt.cbs"), "|OKGL 1/2005\r\n|TErster\r\n");
  const QString b1 = QString::fromStdString(dir.file("b1") + "/");
  if (common::FolderWatch().mark(b1.toStdString()) == 0)
    GTEST_SKIP() << "no folder watch on this file system";
  ModuleFileCache files;
  ASSERT_EQ(files.contents(b1)->titles.at(1), QStringLiteral("Erster"));
  const int64_t opened = files.filesOpened();
  EXPECT_EQ(files.contents(b1)->titles.at(1), QStringLiteral("Erster"));
  EXPECT_EQ(files.filesOpened(), opened);
  testkit::writeFile(dir.file("b1/inhalt.cbs"), "|OKGL 1/2005\r\n|TZweite\r\n");
  EXPECT_EQ(files.contents(b1)->titles.at(1), QStringLiteral("Zweite"));
}

// A scan, and a change of the module set that the module manager reports,
// empty the registry's cache.
TEST(ModuleFileCache, ChangedModuleSetDropsWhatWasKept) {
  testkit::TempDir dir;
  testkit::writeFile(dir.file("b1/inhalt.cbs"), "|OKGL 1/2005\r\n|TErster\r\n");
  letFileTimesSettle();
  const QString root = QString::fromStdString(dir.path() + "/");
  const QString b1 = root + "b1/";
  core::Module_Def modules(root);
  modules.setWriteDescriptionFiles(false);
  modules.ScanModules();
  ModuleFileCache& files = modules.files();
  auto opensOfARead = [&] {
    const int64_t before = files.filesOpened();
    EXPECT_NE(files.contents(b1), nullptr);
    return files.filesOpened() - before;
  };
  EXPECT_GT(opensOfARead(), 0);
  EXPECT_EQ(opensOfARead(), 0);
  modules.ScanModules();
  EXPECT_GT(opensOfARead(), 0);
  EXPECT_EQ(opensOfARead(), 0);
  modules.setModulesChanged(true);
  EXPECT_GT(opensOfARead(), 0);
}

}  // namespace
