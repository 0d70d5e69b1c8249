#include "search/search_modules.h"

#include "core/app_state.h"
#include "core/article_titles.h"
#include "core/module_table.h"
#include "core/table_of_contents.h"
#include "overview/module_def.h"
#include "search/full_text_library.h"

namespace search {

namespace {
constexpr int kShownLength = 42;
}

std::vector<ModuleSelectNode> FillModuleSelectTree(const core::ModuleTable& modules) {
  std::vector<ModuleSelectNode> nodes;
  QString previousGroup;
  QString groupKey;
  for (int r = 0; r <= modules.ModuleLastRow(); ++r) {
    const core::ModuleRow* row = modules.rowAt(r);
    if (!row) continue;
    if (row->group() != previousGroup || groupKey.isEmpty()) {
      previousGroup = row->group();
      groupKey = QStringLiteral("main") + QString::number(r);
      nodes.push_back(
          {groupKey, overview::Module_Def::ShortenText(row->group(), kShownLength), QString()});
    }
    nodes.push_back({QStringLiteral("item") + QString::number(r),
                     overview::Module_Def::ShortenText(row->label(), kShownLength), groupKey});
  }
  return nodes;
}

SearchModules CollectSelectedModules(const std::vector<std::pair<QString, bool>>& nodesInOrder,
                                     const core::ModuleTable& modules) {
  SearchModules selected;
  for (const auto& [key, checked] : nodesInOrder) {
    if (!checked || key.contains(QStringLiteral("main"))) continue;
    QString rest = key;
    rest.remove(QStringLiteral("item"));
    bool ok = false;
    const int row = rest.toInt(&ok);
    const core::ModuleRow* module = ok ? modules.rowAt(row) : nullptr;
    if (!module) continue;
    selected.SearchModuleFolders << module->folder();
    selected.SearchModuleRows.push_back(row);
    selected.SearchLastModuleFolder = module->folder();
  }
  return selected;
}

void ResetSearch(FullTextLibrary& library) { library.FreeMemSearch(); }

std::optional<ModuleContents> ModuleContents::Load(core::ModuleFileCache& files,
                                                   const QString& moduleFolderPath) {
  auto file = files.contents(moduleFolderPath);
  if (!file) return std::nullopt;
  ModuleContents contents;
  contents.file_ = std::move(file);
  return contents;
}

ModuleContents ModuleContents::FromLines(QStringList lines) {
  auto file = std::make_shared<core::ModuleContentsFile>();
  file->titles = core::ArticleTitles(lines);
  file->contents = core::TableOfContents::fromLines(std::move(lines));
  ModuleContents contents;
  contents.file_ = std::move(file);
  return contents;
}

QString ModuleContents::title(int article) const {
  const std::vector<QString>& all = titles();
  if (article < 1 || article >= static_cast<int>(all.size())) return {};
  return all[static_cast<size_t>(article)];
}

namespace {
// The answers of ReadArticleInfo, kept with the lines they were read from.
struct ArticleInfos {
  QHash<QString, ArticleInfo> byTitle;
};
}  // namespace

const ArticleInfo& ModuleContents::ReadArticleInfo(const QString& title) {
  QHash<QString, ArticleInfo>& infos = file_->derived<ArticleInfos>().byTitle;
  if (auto it = infos.constFind(title); it != infos.cend()) return *it;
  return *infos.insert(title, core::ReadArticleInfo(lines(), title));
}

}  // namespace search
