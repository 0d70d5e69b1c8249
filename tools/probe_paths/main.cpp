// corvana_probe_paths <Programmordner> [<Anwendungsdatenordner>]: runs the
// first start-up step over a program folder - paths, user folder with its
// seeding, notes index, book list reset, printer probe - and prints what it
// prepared. Without a second argument the user's own application-data
// folder is used. The text library's calls are only recorded here.
#include "core/app_state.h"
#include "core/application.h"
#include "core/mtextmodul.h"
#include "core/recording_text_library_calls.h"
#include "platform/system_printer_probe.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

void print(const char* label, const QString& value) {
  std::printf("%-16s %s\n", label, value.toUtf8().constData());
}

QString fileList(const QString& folder) {
  return QDir(folder).entryList(QDir::Files, QDir::Name).join(u' ');
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr,
                 "Aufruf: corvana_probe_paths <Programmordner> [<Anwendungsdatenordner>]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  core::Environment env = core::Environment::fromSystem();
  env.programFolder = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  if (argc == 3) env.appDataFolder = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();

  core::RecordingTextLibraryCalls library;
  platform::SystemPrinterProbe printer;
  core::AppState state(env, core::Services{nullptr, nullptr, &library, &printer, nullptr});

  const core::Outcome paths = core::MTextModul::InitApplicationPaths(state);
  print("ContentPath", state.ContentPath);
  print("ProgramPath", state.ProgramPath);
  print("UserPath", state.UserPath);
  print("NotesPath", state.NotesPath);
  print("SmmbPackagePath", state.SmmbPackagePath);
  print("Hilfedatei", state.HelpFilePath);
  print("SetAppPath", library.appPaths.empty() ? QString() : library.appPaths.front());
  print("NoPrinter", state.NoPrinter ? QStringLiteral("True") : QStringLiteral("False"));
  print("Drucker", platform::SystemPrinterProbe::defaultPrinterName());
  print("Benutzerdateien", fileList(state.UserPath));
  print("Notizen", fileList(state.NotesPath));
  QFile books(core::joinPath(state.ContentPath, QStringLiteral("cbs.dat")));
  print("cbs.dat", books.open(QIODevice::ReadOnly) ? QString::fromLatin1(books.readAll()).trimmed()
                                                   : QStringLiteral("(fehlt)"));
  if (!paths) {
    print("Fehler", paths.error);
    return 1;
  }

  const core::Outcome options = core::MTextModul::LoadProgramOptions(state);
  print("Zeilenlänge", QString::number(state.ProgramOptions.lineLengthPercent()) + u'%');
  print("Optionen", options ? QStringLiteral("gelesen") : options.error);
  const core::Outcome display = core::Application::LoadDisplaySettings(state);
  print("Darstellung", display ? state.DisplaySettings[0][0] : display.error);
  return 0;
}
