#include "core/article_titles.h"

#include "core/table_of_contents.h"

namespace core {

std::vector<QString> ArticleTitles(const TableOfContents& contents) {
  return ArticleTitles(contents.lines());
}

std::vector<QString> ArticleTitles(const QStringList& contentsLines) {
  std::vector<QString> titles(1);
  for (const QString& line : contentsLines)
    if (TableOfContents::isArticleLine(line)) titles.push_back(TableOfContents::entryText(line));
  return titles;
}

}  // namespace core
