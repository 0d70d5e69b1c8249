#pragma once

#include "core/article_info.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/module_file_cache.h"

namespace core {
class ModuleTable;
}

// The modules a search walks and the article titles that label its hits
// (the code module MSearch's part of the search dialog and the search run).
namespace search {

class FullTextLibrary;

// One node of the module selection tree `SModList`, in the order added.
struct ModuleSelectNode {
  QString key;        // "main" + row of the group's first module, or "item" + row
  QString text;       // group title or label, shortened to 42 characters
  QString parentKey;  // empty for a group node
};

// `MSearch.FillModuleSelectTree`: a group node wherever the group title
// changes from the row before, then one module node per row.
std::vector<ModuleSelectNode> FillModuleSelectTree(const core::ModuleTable& modules);

// The modules collected for a search, in tree order.
struct SearchModules {
  QStringList SearchModuleFolders;  // folder names ("b" and a number)
  std::vector<int> SearchModuleRows;
  QString SearchLastModuleFolder;  // empty when none was collected
  int SearchModuleCount() const { return static_cast<int>(SearchModuleRows.size()); }
};

// `MSearch.CollectSelectedModules`: every checked node whose key lacks
// "main" and names a row of the table, in the order given. As many modules
// as the table holds can be collected.
SearchModules CollectSelectedModules(const std::vector<std::pair<QString, bool>>& nodesInOrder,
                                     const core::ModuleTable& modules);

// `MSearch.ResetSearch`: clears the full-text library's results. Every
// module's titles are loaded into a fresh table, so there is no title table
// to clear here.
void ResetSearch(FullTextLibrary& library);

// `MTextModul.ReadArticleInfo`'s answer for one title.
using ArticleInfo = core::ArticleInfo;

// The table of contents of one module, read once per search: line 1 (which
// engine), the article titles and the subtitle and author of a title.
class ModuleContents {
 public:
  // Nothing when the module folder has no readable "inhalt.cbs".
  static std::optional<ModuleContents> Load(core::ModuleFileCache& files,
                                            const QString& moduleFolderPath);
  static ModuleContents FromLines(QStringList lines);

  QString firstLine() const { return lines().isEmpty() ? QString() : lines().front(); }
  // `MSearch.LoadArticleTitles`: index n the title of article n.
  const std::vector<QString>& titles() const { return file_->titles; }
  QString title(int article) const;

  // core::ReadArticleInfo over these lines; answers are kept per title.
  const ArticleInfo& ReadArticleInfo(const QString& title);

 private:
  const QStringList& lines() const { return file_->contents.lines(); }

  std::shared_ptr<const core::ModuleContentsFile> file_;
};

}  // namespace search
