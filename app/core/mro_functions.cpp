#include "core/mro_functions.h"
#include "platform/cp1252_text.h"

#include "common/cp1252.h"
#include "common/lines.h"
#include "common/paths.h"
#include "core/book_registry.h"
#include "core/module_table.h"
#include "core/table_of_contents.h"

namespace core::MrOFunctions {

bool LoadFolderList(BookRegistry& registry, const QString& contentPath, const QString& groupCode,
                    const LjInfoInstaller& installLjInfo) {
  BookRegistry::FolderList* list = nullptr;
  for (int i = 1; i < BookRegistry::kGroupLists && !list; ++i)
    if (registry.GroupFolderLists[static_cast<size_t>(i)][0].isEmpty())
      list = &registry.GroupFolderLists[static_cast<size_t>(i)];
  if (!list) return true;  // every list is taken: the group is left out

  const std::string fileName = (groupCode + QStringLiteral(".dat")).toStdString();
  if (!common::isPlainFileName(groupCode.toStdString())) return false;
  const auto path = common::resolveCaseInsensitive(contentPath.toStdString(), fileName);
  if (!path) return false;
  const auto bytes = common::readFileBytes(*path, size_t{1} << 20);
  if (!bytes) return false;

  common::LineReader reader(*bytes);
  for (size_t j = 0; j < list->size(); ++j) {
    const auto line = reader.next();
    if (!line) break;
    (*list)[j] = platform::fromCp1252(*line);
    // The folder name comes from a data file: only a plain name may become a path.
    if (installLjInfo && common::isPlainFileName((*list)[j].toStdString()))
      installLjInfo(QString::fromStdString(common::withTrailingSlash(
          common::joinPath(contentPath.toStdString(), (*list)[j].toStdString()))));
  }
  return true;
}

int CountFolderLists(BookRegistry& registry) {
  int count = 0;
  for (const auto& list : registry.GroupFolderLists)
    for (size_t j = 1; j < list.size(); ++j)
      if (!list[j].isEmpty()) ++count;
  registry.GroupFolderCount = QString::number(count);
  return count;
}

int TitlePosition(const QString& contentPath, const ModuleTable& table, const QString& title,
                  int row) {
  const auto folder = table.GetModulePath(contentPath, row);
  if (!folder) return 0;
  const auto toc = TableOfContents::load(*folder);
  if (!toc) return 0;
  const QString asArticle = QStringLiteral("|T") + title;
  const QString asTopArticle = QStringLiteral("|C") + title;
  int count = 0;
  int position = 0;
  for (const QString& line : toc->lines()) {
    if (!TableOfContents::isArticleLine(line)) continue;
    ++count;
    if (line == asArticle || line == asTopArticle) position = count;
  }
  return position;
}

}  // namespace core::MrOFunctions
