#include "core/mtextmodul.h"
#include "platform/cp1252_text.h"

#include "common/cp1252.h"
#include "common/lines.h"
#include "core/app_state.h"
#include "core/application.h"
#include "core/import_information.h"
#include "core/product_title.h"
#include "core/text_file.h"
#include "core/text_library_calls.h"
#include "core/user_data_recovery.h"
#include "platform/dialogs.h"
#include "platform/printer_probe.h"
#include "platform/tool_registry.h"

#include <QFile>
#include <QFileInfo>

namespace core::MTextModul {
namespace {

const QString kOptionsFile = QStringLiteral("pdata.cbs");
constexpr int kOptionLines = 8;

void setTools(AppState& state, std::initializer_list<const char*> names, bool enabled) {
  if (!state.services.tools) return;
  for (const char* name : names)
    state.services.tools->setEnabled(QString::fromLatin1(name), enabled);
}

void inform(AppState& state, const QString& text,
            platform::MessageIcon icon = platform::MessageIcon::Information) {
  if (!state.services.dialogs) return;
  state.services.dialogs->message(nullptr, text, icon, platform::MessageButtons::Ok,
                                  productTitle() + QStringLiteral(" - Hinweis"));
}

Outcome libraryMissing() {
  return Outcome::failure(QStringLiteral("Die Textbibliothek ist nicht verfügbar."));
}

}  // namespace

Outcome InitApplicationPaths(AppState& state) {
  const QString programFolder = withTrailingSlash(state.environment.programFolder);
  state.ContentPath = programFolder;
  state.ProgramPath = programFolder;
  state.HelpFilePath = joinPath(state.ProgramPath, QStringLiteral("KQ_Corvana.chm"));
  state.SmmbPackagePath = joinPath(state.ProgramPath, QStringLiteral("SMMB_Package"));
  // Started from a folder without any content (a build folder without
  // CORVANA_HOME): nothing is shown and nothing is written beside the
  // program; the user learns where it looked.
  if (!Application::ProgramFolderHasContent(state))
    return Outcome::failure(
        QStringLiteral("Im Programmordner \"%1\" wurden keine Inhalte gefunden: weder Module noch "
                       "die Grundeinstellungen des Programms. Bitte starten Sie das Programm aus "
                       "seinem Installationsordner oder nennen Sie diesen Ordner in der "
                       "Umgebungsvariablen CORVANA_HOME.")
            .arg(state.ContentPath));
  QString cause;
  const QString reason = Application::InitUserFolder(state, &cause);
  auto withCause = [&cause](QString text) {
    if (!cause.isEmpty()) text += u' ' + cause;
    return text;
  };
  if (!reason.isEmpty()) {
    QString text;
    if (Application::CanWriteFolder(state, state.UserPath)) {
      text = withCause(QStringLiteral(
                           "Ihre Notizen, Lesezeichen, Textmarker und Einstellungen werden im "
                           "Programmordner \"%1\" gespeichert, %2.")
                           .arg(state.UserPath, reason));
    } else {
      text = withCause(QStringLiteral(
                           "Änderungen an Ihren Notizen, Lesezeichen, Textmarkern und "
                           "Einstellungen können nicht gespeichert werden, %1 und auch der "
                           "Programmordner \"%2\" nicht beschrieben werden kann.")
                           .arg(reason, state.ContentPath));
      if (state.UserPath == Application::SeedFolder(state))
        text += QStringLiteral(" Es gelten die Standardeinstellungen des Programms.");
    }
    inform(state, text);
  } else if (const auto problem = Application::FolderWriteProblem(state, state.UserPath)) {
    // The user's data are read from their folder as they are; only changes
    // cannot be kept.
    cause = *problem;
    inform(state, withCause(QStringLiteral("Änderungen an Ihren Notizen, Lesezeichen, Textmarkern "
                                           "und Einstellungen können nicht gespeichert werden, "
                                           "weil der Ordner \"%1\" nicht beschrieben werden kann.")
                                .arg(state.UserPath)));
  }
  if (!state.services.textLibrary) return libraryMissing();
  if (Outcome set = state.services.textLibrary->SetAppPath(state.UserPath); !set) return set;

  state.NotesPath = joinPath(state.UserPath, QStringLiteral("anm/"));
  state.ImportRunning = false;
  state.ExitWithoutAsking = false;

  // From here on every step goes on past its own failure.
  // A save or an import that a crash cut short is finished before any user
  // file is read, and its leftovers go.
  RecoverUserFolder(state.UserPath, state.NotesPath);
  // The same for what the start writes into the program folder.
  RemoveProgramFolderLeftovers(state.ContentPath);
  // A damaged display settings file would be told at every start and
  // leave the articles in half their styles: it is put aside and the
  // standard one takes its place, told once.
  if (const auto repaired = Application::RepairDisplaySettingsFiles(state); !repaired.empty())
    inform(state, Application::repairedSettingsMessage(repaired),
           platform::MessageIcon::Exclamation);
  // A display settings file the user deleted would leave every article
  // without colours and fonts: the standard one takes its place.
  if (const QStringList restored = Application::RestoreDisplaySettingsFiles(state);
      !restored.isEmpty())
    inform(state, Application::missingSettingsMessage(restored),
           platform::MessageIcon::Exclamation);
  const QString notesIndex = joinPath(state.NotesPath, QStringLiteral("ndata.cbs"));
  if (!QFileInfo::exists(notesIndex) && QFileInfo(state.NotesPath).isDir()) {
    QFile file(notesIndex);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) file.close();
  }
  ImportInformation::ResetModuleRegistry(state.ContentPath);
  state.NoPrinter = !(state.services.printer && state.services.printer->defaultPrinterAvailable());
  return Outcome::success();
}

Outcome LoadProgramOptions(AppState& state) {
  Outcome read = Outcome::success();
  const QString path = joinPath(state.UserPath, kOptionsFile);
  const auto bytes = common::readFileBytes(path.toStdString(), size_t{1} << 20);
  if (!bytes) {
    read = Outcome::failure(
        QStringLiteral("Die Programmeinstellungen \"%1\" konnten nicht gelesen werden.").arg(path));
  } else {
    common::LineReader reader(*bytes);
    for (int i = 0; i < kOptionLines; ++i) {
      const auto line = reader.next();
      if (!line) {
        read = Outcome::failure(
            QStringLiteral("Die Programmeinstellungen \"%1\" sind unvollständig (%2 von 8 Zeilen).")
                .arg(path)
                .arg(i));
        break;
      }
      ParseOptionLine(state, platform::fromCp1252(*line));
    }
  }
  Outcome styles =
      state.services.textLibrary ? state.services.textLibrary->ReadSetting() : libraryMissing();
  // The text library has put the standard value in place of each damaged
  // line; the user hears of it once per damage.
  if (const auto damaged = Application::CheckDisplaySettingsFile(state);
      damaged && *damaged != state.SettingsFailureTold && state.services.dialogs) {
    state.SettingsFailureTold = *damaged;
    state.services.dialogs->message(nullptr, *damaged, platform::MessageIcon::Exclamation,
                                    platform::MessageButtons::Ok,
                                    productTitle() + QStringLiteral(" - Hinweis"));
  }
  if (!read) return read;
  return styles;
}

int ParseOptionLine(AppState& state, const QString& line) {
  const qsizetype eq = line.indexOf(u'=');
  if (eq < 0) return 0;
  const QString key = line.left(eq);
  const QString value = line.mid(eq + 1);
  ProgramOptionsRecord& o = state.ProgramOptions;
  if (key == QLatin1String("interface1")) {
    o.interface1 = value;
    setTools(state, {"Bible", "MenuExtrasBible", "TCBible"}, value != QLatin1String("not active"));
  } else if (key == QLatin1String("itype")) {
    o.itype = value;
  } else if (key == QLatin1String("int_bible")) {
    o.int_bible = value;
  } else if (key == QLatin1String("interface2")) {
    o.interface2 = value;
    setTools(state, {"Text", "MenuExtrasText", "TCTextprog"}, value != QLatin1String("not_active"));
  } else if (key == QLatin1String("int_text")) {
    o.int_text = value;
  } else if (key == QLatin1String("exit_ok")) {
    if (value == QLatin1String("True"))
      o.exit_ok = true;
    else if (value == QLatin1String("False"))
      o.exit_ok = false;
  } else if (key == QLatin1String("ini_len")) {
    o.ini_len = trimBlanks(value);
  }
  return 0;
}

void TakeOptionsFromDialog(AppState& state, const POptionsValues& dialog) {
  ProgramOptionsRecord& o = state.ProgramOptions;
  if (dialog.Prog >= 1 && dialog.Prog <= 4) {
    o.itype = QString::number(dialog.Prog);
    o.interface1 = dialog.Prog == 3 ? QStringLiteral("not active") : QStringLiteral("active");
  } else {
    o.itype.clear();
  }
  o.int_bible = dialog.bpfad;
  o.interface2 = dialog.tprog0 ? QStringLiteral("not_active") : QStringLiteral("active");
  o.int_text = dialog.tpfad;
  o.exit_ok = dialog.pexit;
  o.ini_len = dialog.LenF;
}

Outcome SaveProgramOptions(const AppState& state) {
  const ProgramOptionsRecord& o = state.ProgramOptions;
  const QStringList lines = {
      QStringLiteral("[APOptions]"),
      QStringLiteral("interface1=") + o.interface1,
      QStringLiteral("itype=") + o.itype,
      QStringLiteral("int_bible=") + o.int_bible,
      QStringLiteral("interface2=") + o.interface2,
      QStringLiteral("int_text=") + o.int_text,
      QStringLiteral("exit_ok=") + (o.exit_ok ? QStringLiteral("True") : QStringLiteral("False")),
      QStringLiteral("ini_len=") + o.ini_len,
  };
  return writeTextLines(joinPath(state.UserPath, kOptionsFile), lines);
}

}  // namespace core::MTextModul
