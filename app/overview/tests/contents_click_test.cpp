#include "overview/contents_click.h"
#include "overview/module_def.h"
#include "overview/tests/overview_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace overview {
void PrintTo(const ContentsAction& a, std::ostream* os) {
  if (const auto* o = std::get_if<OpenArticle>(&a))
    *os << "open article " << o->article << " of row " << o->row << " at heading " << o->jumpMark;
  else if (const auto* s = std::get_if<ShowAuthor>(&a))
    *os << "show author " << s->name.toStdString();
  else
    *os << "nothing";
}
}  // namespace overview

namespace {

using namespace overview;
using overview_fixture::Content;

const Content& content() {
  static const Content c;
  return c;
}

enum class Load { Group, Module };

// An entry by its key, or the first author entry under the keyed article.
int entry(const core::ContentsTree& tree, const char* key, bool author) {
  const int i = tree.find(QString::fromLatin1(key));
  if (!author || i < 0) return i;
  for (int c : tree.node(i).children)
    if (tree.node(c).image == QLatin1String("n3")) return c;
  return -1;
}

TEST(ContentsClick, DoubleClickResolvesToArticleHeadingAuthorOrNothing) {
  struct Case {
    Load load;
    const char* module;  // label of the row loaded
    const char* key;
    bool author;
    const char* openIn;  // label of the module expected to open; nullptr: no article
    int article;
    int jumpMark;
    const char* authorName;  // expected author, or nullptr
  };
  const Case cases[] = {
      // Morovelle year: headings open at their number; articles at their start.
      {Load::Group, "MrO 3/2004", "nn10", false, "MrO 3/2004", 1, 3, nullptr},
      {Load::Group, "MrO 3/2004", "nn8", false, "MrO 3/2004", 1, 1, nullptr},
      {Load::Group, "MrO 3/2004", "n 7", false, "MrO 3/2004", 1, 0, nullptr},
      {Load::Group, "MrO 3/2004", "n 12", false, "MrO 3/2004", 2, 0, nullptr},
      {Load::Group, "MrO 3/2004", "nn4", false, "MrO 10/2004", 1, 2, nullptr},
      {Load::Group, "MrO 3/2004", "k 6", false, nullptr, 0, 0, nullptr},
      {Load::Group, "MrO 3/2004", "n 7", true, nullptr, 0, 0, "Hanna Wessel/Bernd Muster"},
      // Kalvoriten and Tisander headings open the article at its start.
      {Load::Group, "KGL 3/2005", "nn5", false, "KGL 3/2005", 1, 0, nullptr},
      {Load::Group, "KGL 3/2005", "n 7", false, "KGL 3/2005", 2, 0, nullptr},
      {Load::Group, "TiS 1/2009", "n 3", false, "TiS 1/2009", 1, 0, nullptr},
      {Load::Group, "TiS 1/2009", "nn4", false, "TiS 1/2009", 1, 0, nullptr},
      {Load::Group, "TiS 1/2009", "n 7", false, "TiS 1/2009", 2, 0, nullptr},
      {Load::Group, "TiS 1/2009", "kq 2", false, nullptr, 0, 0, nullptr},
      // CD volume: articles below a sub-heading and top-level ones open, and
      // "|C" articles count.
      {Load::Group, "Wege durch den Advent", "n 2", false, "Wege durch den Advent", 1, 0, nullptr},
      {Load::Group, "Wege durch den Advent", "nn3", false, "Wege durch den Advent", 1, 0, nullptr},
      {Load::Group, "Wege durch den Advent", "n 6", false, "Wege durch den Advent", 2, 0, nullptr},
      {Load::Group, "Wege durch den Advent", "n 9", false, "Wege durch den Advent", 4, 0, nullptr},
      {Load::Group, "Wege durch den Advent", "n 11", false, "Wege durch den Advent", 5, 0, nullptr},
      {Load::Group, "Wege durch den Advent", "k 10", false, nullptr, 0, 0, nullptr},
      {Load::Group, "Wege durch den Advent", "kq 5", false, nullptr, 0, 0, nullptr},
      {Load::Group, "Wege durch den Advent", "n 2", true, nullptr, 0, 0, "Emil Sander"},
      // The extended tree: one module, the prompt entry opens nothing.
      {Load::Module, "MrO 3/2004", "nn5", false, "MrO 3/2004", 1, 3, nullptr},
      {Load::Module, "MrO 3/2004", "n 7", false, "MrO 3/2004", 2, 0, nullptr},
      {Load::Module, "TiS 1/2009", "n 3", false, "TiS 1/2009", 1, 0, nullptr},
      {Load::Module, "TiS 1/2009", "n 3", true, nullptr, 0, 0, "Franziska Lind"},
      {Load::Module, nullptr, "null", false, nullptr, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.module ? c.module : "-") + " " + c.key +
                 (c.author ? " author" : ""));
    const int row = c.module ? content().row(c.module) : -1;
    const LoadedContents loaded =
        c.load == Load::Group
            ? Module_Def::GroupContents(content().root(), content().table(), row)
            : Module_Def::ModuleContents(content().root(), content().table(), row, true);
    const int index = entry(loaded.tree, c.key, c.author);
    ASSERT_GE(index, 0);
    ContentsAction expected = NoAction{};
    if (c.openIn) expected = OpenArticle{content().row(c.openIn), c.article, c.jumpMark};
    if (c.authorName) expected = ShowAuthor{QString::fromUtf8(c.authorName)};
    EXPECT_EQ(ResolveContentsDoubleClick(loaded.tree, index, content().table()), expected);
  }
}

TEST(ContentsClick, ResolverIgnoresEntriesOutsideTheTree) {
  const LoadedContents loaded =
      Module_Def::GroupContents(content().root(), content().table(), content().row("KGL 3/2005"));
  for (int index : {-1, loaded.tree.size()})
    EXPECT_EQ(ResolveContentsDoubleClick(loaded.tree, index, content().table()),
              ContentsAction(NoAction{}));
}

TEST(ContentsClick, ClickMakesTheIssueOfTheEntryTheModule) {
  const LoadedContents year =
      Module_Def::GroupContents(content().root(), content().table(), content().row("MrO 3/2004"));
  EXPECT_EQ(
      ResolveContentsClick(year.tree, year.tree.find(QStringLiteral("nn10")), content().table()),
      content().row("MrO 3/2004"));
  EXPECT_EQ(
      ResolveContentsClick(year.tree, year.tree.find(QStringLiteral("n 2")), content().table()),
      content().row("MrO 10/2004"));
  const LoadedContents cd = Module_Def::GroupContents(content().root(), content().table(),
                                                      content().row("Wege durch den Advent"));
  EXPECT_EQ(ResolveContentsClick(cd.tree, cd.tree.find(QStringLiteral("n 2")), content().table()),
            std::nullopt);
}

TEST(ContentsClick, AnIssueLineThatNamesNoModuleOpensNothingElsewhere) {
  // The first line carries more than the label, so no module has the
  // entry's text as its label.
  auto specs = overview_fixture::modules();
  specs[4].firstContentsLine = "|OKGL 3/2005 Advent";
  const Content odd(specs);
  const int kgl = odd.row("KGL 3/2005");
  const LoadedContents c = Module_Def::GroupContents(odd.root(), odd.table(), kgl);
  const int article = c.tree.find(QStringLiteral("n 2"));
  EXPECT_EQ(ResolveContentsClick(c.tree, article, odd.table()), std::nullopt);
  // The entry still opens its own article in its own module.
  EXPECT_EQ(ResolveContentsDoubleClick(c.tree, article, odd.table()),
            ContentsAction(OpenArticle{kgl, 1, 0}));
}

TEST(ContentsClick, ModuleTreeAndVolumeKeys) {
  const auto& t = content().table();
  EXPECT_EQ(ResolveModuleTreeClick(QStringLiteral("config3"), t), 3);
  EXPECT_EQ(ResolveModuleTreeClick(QStringLiteral("k3"), t), std::nullopt);
  EXPECT_EQ(ResolveModuleTreeClick(QStringLiteral("config99"), t), std::nullopt);
  EXPECT_EQ(ResolveModuleTreeClick(QStringLiteral("configx"), t), std::nullopt);
  EXPECT_EQ(VolumeKeyRow(QStringLiteral("b6"), t), 6);
  EXPECT_EQ(VolumeKeyRow(QStringLiteral("b7"), t), std::nullopt);
  EXPECT_EQ(VolumeKeyRow(QString(), t), std::nullopt);
  EXPECT_EQ(VolumeKeyRow(QStringLiteral("b-1"), t), std::nullopt);
}

}  // namespace
