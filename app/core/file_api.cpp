#include "core/file_api.h"

#include "common/atomic_file.h"
#include "common/lines.h"
#include "core/app_state.h"
#include "platform/dialogs.h"

namespace core::FileAPI {

QString ShortPathName(const QString& path) { return path; }

void CopyFileChecked(AppState& state, const QString& source, const QString& target) {
  const auto bytes = common::readFileBytes(source.toStdString());
  if (bytes && common::replaceFileAtomically(target.toStdString(), *bytes)) return;
  if (state.services.dialogs)
    state.services.dialogs->message(
        nullptr, QStringLiteral("Fehler beim Generieren der Datensätze."),
        platform::MessageIcon::Critical, platform::MessageButtons::Ok, QStringLiteral("Fehler"));
}

}  // namespace core::FileAPI
