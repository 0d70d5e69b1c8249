#include "search/full_text_library.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <dlfcn.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "testkit/article_data.h"
#include "testkit/fulltext_index.h"
#include "testkit/temp_dir.h"

namespace {

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// Runs against the libcorvana_ft.so built beside the test executable.
TEST(FullTextLibrary, LooksUpWordsThroughTheBuiltLibrary) {
  testkit::TempDir module;
  const std::vector<std::string> articles = {
      "Gott ist gn\xE4"
      "dig.\r\n",
      "Das Wort Gottes\r\n",
      "Gott und \x84"
      "\x9E"
      "alm\x93\r\n"};
  testkit::writeArticleData(module.path(), articles);
  testkit::writeFullTextIndex(module.path(), articles);
  // das gnädig gott gottes ist und wort žalm: lastIndex 7
  QStringList reports;
  search::FullTextLibrary library({}, [&](const QString& m) { reports << m; });
  ASSERT_TRUE(library.isAvailable());

  EXPECT_EQ(library.SetSearchModulePath(QString::fromStdString(module.path() + "/")), 0);
  EXPECT_EQ(library.StartSearch(7, QStringLiteral("gott")), bytes({1, 3}));
  EXPECT_EQ(library.StartSearch(7, QStringLiteral("gnädig")), bytes({1}));
  EXPECT_EQ(library.StartSearch(7, QStringLiteral("žalm")), bytes({3}));
  EXPECT_EQ(library.StartSearch(7, QStringLiteral("herr")), std::nullopt);
  EXPECT_EQ(library.FreeMemSearch(), 0);

  // Reversed list: "ttog" begins only the reversed "gott".
  const int pos = library.ReturnPos(7, QStringLiteral("ttog"), QStringLiteral("*gott"), 2);
  ASSERT_GE(pos, 0);
  EXPECT_EQ(library.GetWord(pos), QStringLiteral("ttog"));
  EXPECT_EQ(library.ReturnPos(7, QStringLiteral("ž"), QStringLiteral("ž*"), 1), 7);
  EXPECT_EQ(library.GetWord(7), QStringLiteral("žalm"));
  EXPECT_EQ(library.GetWord(8), QString());
  EXPECT_EQ(library.ReturnPos(7, QStringLiteral("x"), QStringLiteral("x*"), 1), -5);
  EXPECT_TRUE(reports.isEmpty());
}

TEST(FullTextLibrary, MissingLibraryIsReportedOnceAndFindsNothing) {
  testkit::TempDir emptyFolder;
  QStringList reports;
  search::FullTextLibrary library(QString::fromStdString(emptyFolder.path()),
                                  [&](const QString& m) { reports << m; });
  EXPECT_EQ(library.SetSearchModulePath(QStringLiteral("/tmp/")), 0);
  EXPECT_EQ(library.StartSearch(5, QStringLiteral("gott")), std::nullopt);
  EXPECT_EQ(library.ReturnPos(5, QStringLiteral("go"), QStringLiteral("go*"), 1), -5);
  EXPECT_EQ(library.GetWord(0), QString());
  EXPECT_EQ(library.FreeMemSearch(), 0);
  EXPECT_FALSE(library.isAvailable());
  ASSERT_EQ(reports.size(), 1);
  EXPECT_TRUE(reports[0].contains(QStringLiteral("libcorvana_ft.so")));
  EXPECT_TRUE(reports[0].startsWith(QStringLiteral("Die Bibliothek der Volltextsuche")));
}

TEST(FullTextLibrary, LibraryWithoutItsFunctionsIsReportedOnceAndFindsNothing) {
  // A shared library that loads but is another one: the mathematics library
  // under the full-text library's name.
  Dl_info info{};
  double (*cosine)(double) = &::cos;
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(cosine), &info), 0);
  testkit::TempDir folder;
  std::filesystem::create_symlink(info.dli_fname, folder.path() + "/libcorvana_ft.so");
  QStringList reports;
  search::FullTextLibrary library(QString::fromStdString(folder.path() + "/"),
                                  [&](const QString& m) { reports << m; });
  EXPECT_EQ(library.StartSearch(5, QStringLiteral("gott")), std::nullopt);
  EXPECT_EQ(library.ReturnPos(5, QStringLiteral("go"), QStringLiteral("go*"), 1), -5);
  EXPECT_EQ(library.GetWord(0), QString());
  EXPECT_FALSE(library.isAvailable());
  ASSERT_EQ(reports.size(), 1);
  EXPECT_TRUE(reports[0].contains(QStringLiteral("SetSearchModulePath")))
      << reports[0].toStdString();
}

}  // namespace
