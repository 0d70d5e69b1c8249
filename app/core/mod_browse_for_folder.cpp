#include "core/mod_browse_for_folder.h"

#include "core/app_state.h"
#include "platform/dialogs.h"

#include <QDir>

namespace core::modBrowseForFolder {

QString BrowseForFolder(AppState& state, QWidget* owner, const QString& title, int /*root*/) {
  if (!state.services.dialogs) return {};
  const QString chosen = state.services.dialogs->browseForFolder(owner, title);
  if (chosen.isEmpty()) return {};
  // cleanPath drops a trailing "/" except for the root itself.
  return QDir::cleanPath(chosen);
}

}  // namespace core::modBrowseForFolder
