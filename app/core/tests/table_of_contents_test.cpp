#include <gtest/gtest.h>

#include "core/table_of_contents.h"
#include "testkit/temp_dir.h"

namespace {

using core::ModuleFamily;
using core::TableOfContents;

TEST(TableOfContents, ArticlesAreTheLinesHoldingTOrC) {
  const auto toc = TableOfContents::fromBytes(
      "|OKGL 3/2005\r\n|OAdvent\r\n|QErster Sonntag\r\n|TTitel eins\r\n|UAbschnitt\r\n"
      "|AAnna Beispiel/Bernd Muster\r\n|-\r\n|CAu\xDF"
      "erhalb\r\n|TTitel drei\r\n|ACarla");
  EXPECT_EQ(toc.lines().size(), 10);
  EXPECT_EQ(toc.firstLine(), "|OKGL 3/2005");
  EXPECT_EQ(toc.articleCount(), 3);
  EXPECT_EQ(toc.articleLineIndex(1), 3);
  EXPECT_EQ(toc.articleLineIndex(2), 7);
  EXPECT_EQ(TableOfContents::entryText(toc.lines()[7]), QString::fromUtf8("Außerhalb"));
  EXPECT_EQ(toc.articleLineIndex(3), 8);
  EXPECT_EQ(toc.articleLineIndex(4), std::nullopt);
  EXPECT_EQ(toc.articleLineIndex(0), std::nullopt);
  EXPECT_EQ(TableOfContents::entryText(toc.lines()[9]), "Carla");  // last line without CR LF
}

TEST(TableOfContents, CodesAreFoundAnywhereInTheReadersOrder) {
  using Code = TableOfContents::Code;
  EXPECT_EQ(TableOfContents::firstCode("|TTitel"), Code::Article);
  EXPECT_EQ(TableOfContents::firstCode("|TTitel mit |A darin"), Code::Article);
  EXPECT_EQ(TableOfContents::firstCode("|ATitel |T"), Code::Article);  // "|T" is tested first
  EXPECT_EQ(TableOfContents::firstCode("|-"), Code::EndSubHeading);
  EXPECT_EQ(TableOfContents::firstCode("|UKopf"), Code::ArticleHeading);
  EXPECT_EQ(TableOfContents::firstCode("Text"), Code::None);
  EXPECT_TRUE(TableOfContents::hasCode("|TTitel mit |A darin", u'A'));
  EXPECT_TRUE(TableOfContents::isArticleLine("x|Cy"));
  EXPECT_FALSE(TableOfContents::isArticleLine("|tklein"));
}

TEST(TableOfContents, FamilyByTheFirstFiveCharacters) {
  const std::pair<const char*, ModuleFamily> cases[] = {
      {"|OKGL 3/2005", ModuleFamily::KGL},  {"|Okgl 3/2005", ModuleFamily::KGL},
      {"|oKgL 3/2005", ModuleFamily::KGL},  {"|OTiS 1/2009", ModuleFamily::TiS},
      {"|OMrO 12/2004", ModuleFamily::MrO}, {"|O KGL 3/2005", ModuleFamily::CdVolume},
      {"|OKG", ModuleFamily::CdVolume},     {"", ModuleFamily::CdVolume},
      {"|OAdvent", ModuleFamily::CdVolume}, {"KGL 3/2005", ModuleFamily::CdVolume},
  };
  for (const auto& [line, family] : cases)
    EXPECT_EQ(TableOfContents::familyOf(line), family) << line;
}

TEST(TableOfContents, FilesOfAModuleFolder) {
  testkit::TempDir dir;
  testkit::writeFile(dir.file("b0/INHALT.CBS"), "|OTiS 1/2009\r\n|TEins\r\n");
  testkit::writeFile(dir.file("b1/inhalt.cbs"), "");
  testkit::writeFile(dir.file("b2/inhalt.cbs"), "|OMrO 12/2004\n|TEins");
  testkit::writeFile(dir.file("b3/config.tqx"), "x\r\n");
  testkit::writeFile(dir.file("b4/inhalt.cbs/x"), "kein Inhaltsverzeichnis");

  EXPECT_EQ(TableOfContents::readFirstLine(QString::fromStdString(dir.file("b0"))), "|OTiS 1/2009");
  EXPECT_EQ(TableOfContents::readFirstLine(QString::fromStdString(dir.file("b1"))), "");
  EXPECT_EQ(TableOfContents::readFirstLine(QString::fromStdString(dir.file("b2"))),
            "|OMrO 12/2004");
  EXPECT_EQ(TableOfContents::readFirstLine(QString::fromStdString(dir.file("b3"))), std::nullopt);
  EXPECT_EQ(TableOfContents::readFirstLine(QString::fromStdString(dir.file("b9"))), std::nullopt);
  EXPECT_EQ(TableOfContents::readFirstLine(QString::fromStdString(dir.file("b4"))), std::nullopt);

  const auto toc = TableOfContents::load(QString::fromStdString(dir.file("b2")));
  ASSERT_TRUE(toc);
  EXPECT_EQ(toc->articleCount(), 1);
  EXPECT_FALSE(TableOfContents::load(QString::fromStdString(dir.file("b3"))));
}

}  // namespace
