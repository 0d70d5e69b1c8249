// What MTextModul reads about articles from a module's files.
#include "article/mtextmodul.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "core/module_file_cache.h"
#include "testkit/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

namespace article {
namespace {

struct ModuleFiles {
  ModuleFiles() { state.ContentPath = QString::fromStdString(dir.path() + "/"); }
  void contents(const std::string& crLfLines) {
    testkit::writeFile(dir.file("b3/inhalt.cbs"), crLfLines);
  }
  testkit::TempDir dir;
  core::AppState state;
};

TEST(ArticleFiles, ArticleCountFromTextCbsElseFromTheContents) {
  ModuleFiles m;
  m.contents("|OHeft\r\n|TEins\r\n|UA\r\n|CZwei\r\n|TDrei\r\n");
  EXPECT_EQ(MTextModul::GetArticleCount(m.state, QStringLiteral("b3")), 3);
  testkit::writeFile(m.dir.file("b3/text.cbs"), "12\r\nHeft\r\n");
  EXPECT_EQ(MTextModul::GetArticleCount(m.state, QStringLiteral("b3")), 12);
  testkit::writeFile(m.dir.file("b3/text.cbs"), "kaputt\r\n");
  EXPECT_EQ(MTextModul::GetArticleCount(m.state, QStringLiteral("b3")), 3);
  EXPECT_EQ(MTextModul::GetArticleCount(m.state, QStringLiteral("b9")), 0);
}

// What the window reads of a module's files is kept in the module registry:
// the next article of the module opens none of them again, and a scan
// forgets them.
TEST(ArticleFiles, ModuleFilesAreReadOnceWhileTheyAreUnchanged) {
  ModuleFiles m;
  m.contents("|OHeft\r\n|TEins\r\n|UA\r\n|AMaier\r\n|TZwei\r\n");
  testkit::writeFile(m.dir.file("b3/text.cbs"), "2\r\nHeft\r\n");
  // File times are kept in ticks: only files older than a few seconds are
  // trusted without reading them again.
  std::this_thread::sleep_for(std::chrono::milliseconds(3200));
  m.state.Modules = std::make_unique<core::Module_Def>(m.state.ContentPath);
  m.state.Modules->setWriteDescriptionFiles(false);
  m.state.Modules->ScanModules();
  const core::ModuleFileCache& files = m.state.Modules->files();
  auto readArticleFacts = [&] {
    EXPECT_EQ(MTextModul::GetArticleCount(m.state, QStringLiteral("b3")), 2);
    EXPECT_EQ(MTextModul::ReadArticleInfo(m.state, QStringLiteral("Eins"), QStringLiteral("b3"))
                  .ArticleInfoAuthor,
              QStringLiteral("Maier"));
    return files.filesOpened();
  };
  const int64_t opened = readArticleFacts();
  EXPECT_GT(opened, 0);
  EXPECT_EQ(readArticleFacts(), opened);
  m.state.Modules->ScanModules();
  EXPECT_GT(readArticleFacts(), opened);
}

TEST(ArticleFiles, ArticleInfoTakesTheLastSubtitleBeforeTheAuthor) {
  struct Case {
    const char* name;
    std::string contents;
    const char* subtitle;
    const char* author;
  };
  const std::vector<Case> cases = {
      {"two subtitles",
       "|OHeft\r\n|TAndere\r\n|UX\r\n|AY\r\n|TPredigt\r\n|UEins\r\n|UZwei\r\n|AMaier\r\n", "Zwei",
       "Maier"},
      {"MrO above", "|OMrO 12/2004\r\n|TPredigt\r\n|UEins\r\n|AMaier\r\n", "#", "Maier"},
      {"title listed with |C", "|CPredigt\r\n|UEins\r\n|AMaier\r\n", "Eins", "Maier"},
      {"title never found", "|TAndere\r\n|UEins\r\n", "#", "#"},
  };
  for (const Case& c : cases) {
    ModuleFiles m;
    m.contents(c.contents);
    const ArticleInfo info =
        MTextModul::ReadArticleInfo(m.state, QStringLiteral("Predigt"), QStringLiteral("b3"));
    EXPECT_EQ(info.ArticleInfoSubtitle, QString::fromUtf8(c.subtitle)) << c.name;
    EXPECT_EQ(info.ArticleInfoAuthor, QString::fromUtf8(c.author)) << c.name;
  }
  ModuleFiles none;
  EXPECT_EQ(MTextModul::ReadArticleInfo(none.state, QStringLiteral("x"), QStringLiteral("b3"))
                .ArticleInfoAuthor,
            QStringLiteral("#"));
}

TEST(ArticleFiles, TitleLineAndReferences) {
  EXPECT_EQ(MTextModul::TitleLine(QStringLiteral("KGL 3/2005"), QStringLiteral("Kalvoriten 2005"),
                                  QStringLiteral("Advent")),
            QStringLiteral("Kalvoriten 2005 - Advent"));
  // No section: the name and one blank.
  EXPECT_EQ(MTextModul::TitleLine(QStringLiteral("Band 1"), QString(), QString()),
            QStringLiteral("Band 1 "));
  EXPECT_EQ(MTextModul::ArticleRef(12, 7), QStringLiteral("b12*7"));

  QStringList titles = {QStringLiteral("b4"), QStringLiteral("Eins"), QStringLiteral("Zwei")};
  for (int i = 3; i <= 5; ++i) titles << QStringLiteral("T%1").arg(i);
  EXPECT_EQ(MTextModul::ArticleRefFromKey(titles, QStringLiteral("T5")), QStringLiteral("b4*6"));
  // Slot 0 names the module and is no article.
  EXPECT_EQ(MTextModul::ArticleRefFromKey(titles, QStringLiteral("b4")), QStringLiteral("b4*"));
  EXPECT_EQ(MTextModul::ArticleRefFromKey(titles, QStringLiteral("fehlt")), QStringLiteral("b4*"));
}

TEST(ArticleFiles, OverviewIndexGoesThroughTheIssueGroups) {
  ModuleFiles m;
  m.state.Modules = std::make_unique<core::Module_Def>(m.state.ContentPath);
  core::BookRegistry& reg = m.state.Modules->bookRegistry();
  const auto row = [](const char* name, const char* folder) {
    core::BookRegistry::Row r;
    r[0] = QString::fromUtf8(name);
    r[2] = QString::fromUtf8(folder);
    return r;
  };
  reg.rows = {row("Band", "b0"), row("Heft 2005", "b7"), row("Einzeln", "b5")};
  reg.GroupFolderLists[2] = {QStringLiteral("b6"), QStringLiteral("b7"), QStringLiteral("b8")};
  // b8 is listed in group 2, whose folder b7 is registry row 1.
  EXPECT_EQ(MTextModul::FindOverviewIndex(m.state, 8), 1);
  EXPECT_EQ(MTextModul::FindOverviewIndex(m.state, 5), 2);
  EXPECT_EQ(MTextModul::FindOverviewIndex(m.state, 42), 42);
}

}  // namespace
}  // namespace article
