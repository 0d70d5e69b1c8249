#include "core/startup_sequence.h"

#include <exception>

namespace core {

const QStringList& StartupSequence::order() {
  static const QStringList names = {
      QStringLiteral("Caption"),
      QStringLiteral("frmSplash.Show"),
      QStringLiteral("frmSplash.Wait"),
      QStringLiteral("MTextModul.InitApplicationPaths"),
      QStringLiteral("DeleteRefreshMarker"),
      QStringLiteral("Module_Def.InitModules"),
      QStringLiteral("MTextModul.LoadProgramOptions"),
      QStringLiteral("MrOFunctions.CountFolderLists"),
      QStringLiteral("MNotes.LoadNotesIndex"),
      QStringLiteral("Module_Def.InitDataFileNames"),
      QStringLiteral("Application.ResetMenus"),
      QStringLiteral("Application.LoadBackgroundColour"),
      QStringLiteral("TextMarker.LoadMarkerColors"),
      QStringLiteral("BibAccessModule.LoadBibInfo"),
      QStringLiteral("Bookmark.LoadBookmarks"),
      QStringLiteral("TextMarker.LoadTextMarkers"),
      QStringLiteral("author.BuildAuthorIndex"),
      QStringLiteral("Module_Def.ReplaceContributorPages"),
      QStringLiteral("ShowHitListOption"),
      QStringLiteral("Module2.ScanKglIssues"),
      QStringLiteral("Module2.ScanTisIssues"),
      QStringLiteral("LocaliseKeyNames"),
      QStringLiteral("TestFirstStartMarker"),
      QStringLiteral("ShowMainWindow"),
      QStringLiteral("Order.FirstStart"),
      QStringLiteral("NewBook.Show"),
      QStringLiteral("StartupDone"),
  };
  return names;
}

const QString& StartupSequence::pathsStep() {
  static const QString name = QStringLiteral("MTextModul.InitApplicationPaths");
  return name;
}

bool StartupSequence::provide(const QString& name, Step step) {
  if (!order().contains(name) || !step) return false;
  steps_[name] = std::move(step);
  return true;
}

bool StartupSequence::isProvided(const QString& name) const { return steps_.count(name) > 0; }

QStringList StartupSequence::missing() const {
  QStringList names;
  for (const QString& name : order())
    if (!isProvided(name)) names << name;
  return names;
}

StartupSequence::Report StartupSequence::run() const {
  Report report;
  bool footing = true;  // still at or before the paths step
  for (const QString& name : order()) {
    const auto found = steps_.find(name);
    if (found != steps_.end()) {
      report.ran << name;
      core::Outcome outcome;
      try {
        outcome = found->second();
      } catch (const std::exception& e) {
        outcome = core::Outcome::failure(QStringLiteral("Unerwarteter Fehler im Schritt %1: %2")
                                             .arg(name, QString::fromLocal8Bit(e.what())));
      } catch (...) {
        outcome =
            core::Outcome::failure(QStringLiteral("Unerwarteter Fehler im Schritt %1.").arg(name));
      }
      if (!outcome) {
        report.failed << name;
        report.error = outcome.error;
        if (footing) {
          report.completed = false;
          return report;
        }
      }
    }
    if (name == pathsStep()) footing = false;
  }
  return report;
}

}  // namespace core
