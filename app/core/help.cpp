#include "core/help.h"

#include "core/app_state.h"
#include "platform/launcher.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace core::HELP {

QString FindHelpViewer() {
  const QString configured = qEnvironmentVariable("CORVANA_HELP_VIEWER");
  if (!configured.isEmpty()) return configured;
  for (const char* name : {"xchm", "kchmviewer"}) {
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!found.isEmpty()) return found;
  }
  return {};
}

Outcome ShowHelp(AppState& state, const QString& viewer) {
  platform::Launcher* launcher = state.services.launcher;
  // Neither a viewer nor the desktop's opener tells of a file that is not
  // there: the user would see nothing at all.
  const bool started = QFileInfo(state.HelpFilePath).isFile() && launcher &&
                       (viewer.isEmpty() ? launcher->open(state.HelpFilePath)
                                         : launcher->startProgram(viewer, {state.HelpFilePath}));
  if (started) return Outcome::success();
  return Outcome::failure(
      QStringLiteral("Die Hilfe \"%1\" konnte nicht geöffnet werden.").arg(state.HelpFilePath));
}

Outcome ShowHelp(AppState& state) { return ShowHelp(state, FindHelpViewer()); }

}  // namespace core::HELP
