#include "core/url_launch.h"

#include "core/app_state.h"
#include "core/product_title.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"

#include <QDir>
#include <QRegularExpression>

namespace core::URL_Launch {

bool OpenURL(AppState& state, const QString& target, QWidget* owner) {
  if (target.isEmpty() || !state.services.launcher) return false;
  if (state.services.launcher->open(target)) return true;
  if (state.services.dialogs) {
    static const QRegularExpression scheme(QStringLiteral("^(www\\.|[A-Za-z][A-Za-z0-9+.-]+:)"));
    const QString text = scheme.match(target).hasMatch()
                             ? QStringLiteral(
                                   "Die Internetseite \"%1\" konnte nicht geöffnet werden. Bitte "
                                   "prüfen Sie, ob ein Webbrowser eingerichtet ist.")
                                   .arg(target)
                             : QStringLiteral(
                                   "Das Dokument \"%1\" konnte nicht geöffnet werden. Es ist kein "
                                   "Programm eingerichtet, das es öffnen kann.")
                                   .arg(QDir::toNativeSeparators(target));
    state.services.dialogs->message(owner, text, platform::MessageIcon::Exclamation,
                                    platform::MessageButtons::Ok, productTitle());
  }
  return false;
}

}  // namespace core::URL_Launch
