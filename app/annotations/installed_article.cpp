#include "annotations/installed_article.h"

#include "core/app_state.h"
#include "core/module_def.h"

namespace annotations {

QString InstalledArticle::ref() const { return QStringLiteral("b%1*%2").arg(row).arg(article); }

std::optional<InstalledArticle> installedArticle(const core::AppState& state,
                                                 const QString& folderArticleKey) {
  const QString key = folderArticleKey.trimmed();
  const qsizetype star = key.indexOf(u'*');
  if (star <= 0 || !state.Modules) return std::nullopt;
  bool ok = false;
  const int article = key.mid(star + 1).toInt(&ok);
  if (!ok || article < 1) return std::nullopt;
  const auto row = state.Modules->moduleTable().FindModuleByFolder(key.left(star));
  if (!row) return std::nullopt;
  return InstalledArticle{*row, article};
}

QString notInstalledSuffix() { return QStringLiteral(" (nicht installiert)"); }

}  // namespace annotations
