#pragma once

#include <QString>

#include <optional>

namespace core {
struct AppState;
}

namespace annotations {

// The module row and article number a FolderArticleKey ("folder*article")
// names in the present module table; nothing when the folder is not
// installed (or the key is malformed). Rows are looked up at each use, as
// they change when modules come and go.
struct InstalledArticle {
  int row = 0;
  int article = 0;
  QString ref() const;  // "b" row "*" article
};
std::optional<InstalledArticle> installedArticle(const core::AppState& state,
                                                 const QString& folderArticleKey);

// The words behind an entry whose module is not installed.
QString notInstalledSuffix();

}  // namespace annotations
