#include "core/article_info.h"

#include "core/global_fe_functions.h"

namespace core {

namespace {

bool isArticleLine(const QString& line) {
  return line.contains(QLatin1String("|T")) || line.contains(QLatin1String("|C"));
}

}  // namespace

ArticleInfo ReadArticleInfo(const QStringList& lines, const QString& title) {
  using GlobalFEFunctions::TrimBlanks;
  ArticleInfo info;
  const QString wanted = TrimBlanks(title);
  for (const QString& line : lines) {
    if (line.contains(QLatin1String("MrO"))) {
      info.ArticleInfoNoMrO = false;
      info.ArticleInfoMrO = true;
    }
    if (info.ArticleInfoTitleFound && info.ArticleInfoNoMrO && line.contains(QLatin1String("|U"))) {
      info.ArticleInfoSubtitle = line.mid(2);
      info.result = info.ArticleInfoSubtitle;
    }
    if (info.ArticleInfoTitleFound && line.contains(QLatin1String("|A"))) {
      info.ArticleInfoAuthor = line.mid(2);
      break;
    }
    if (isArticleLine(line)) {
      const QString trimmed = TrimBlanks(line);
      info.ArticleInfoTitleFound =
          (trimmed.startsWith(QLatin1String("|T")) || trimmed.startsWith(QLatin1String("|C"))) &&
          QStringView(trimmed).mid(2) == wanted;
    }
  }
  return info;
}

}  // namespace core
