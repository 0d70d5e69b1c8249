#include "core/article_info.h"

#include <gtest/gtest.h>

namespace {

TEST(ArticleInfo, SubtitleAndAuthorOfArticleLinesOfBothKinds) {
  struct Case {
    const char* name;
    QStringList lines;
    const char* title;
    const char* subtitle;
    const char* author;
  };
  const std::vector<Case> cases = {
      {"article under a heading", {"|OHeft", "|TPredigt", "|UEins", "|AMaier"}, "Predigt", "Eins",
       "Maier"},
      {"article outside every heading", {"|CPredigt", "|UEins", "|AMaier"}, "Predigt", "Eins",
       "Maier"},
      {"title trimmed, line trimmed", {"  |TPredigt  ", "|UEins", "|AMaier"}, " Predigt ", "Eins",
       "Maier"},
      {"the last subtitle wins", {"|TPredigt", "|UEins", "|UZwei", "|AMaier"}, "Predigt", "Zwei",
       "Maier"},
      {"another article's facts are not taken",
       {"|TAndere", "|UX", "|AY", "|CPredigt", "|AMaier"}, "Predigt", "#", "Maier"},
      {"an MrO issue has no subtitles", {"|OMrO 3/2004", "|TPredigt", "|UEins", "|AMaier"},
       "Predigt", "#", "Maier"},
      {"a title that is only a prefix", {"|TPredigten", "|UEins", "|AMaier"}, "Predigt", "#", "#"},
  };
  for (const Case& c : cases) {
    const core::ArticleInfo info = core::ReadArticleInfo(c.lines, QString::fromUtf8(c.title));
    EXPECT_EQ(info.ArticleInfoSubtitle, QString::fromUtf8(c.subtitle)) << c.name;
    EXPECT_EQ(info.ArticleInfoAuthor, QString::fromUtf8(c.author)) << c.name;
  }
}

}  // namespace
