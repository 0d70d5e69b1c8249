#include "core/app_state.h"
#include "core/product_icon.h"
#include "core/text_library.h"
#include "overview/new_book.h"
#include "platform/bookmark_symbol_font.h"
#include "platform/keys_back.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_translations.h"
#include "platform/system_launcher.h"
#include "platform/system_printer_probe.h"
#include "shell/main_window.h"

#include <QApplication>

#include <cstdio>

namespace {

bool haveDisplay() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!platform.isEmpty()) return true;  // offscreen, minimal, vnc: the user chose one
  return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!haveDisplay()) {
    std::fprintf(stderr,
                 "KQ_Corvana: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt); "
                 "bitte in einer Desktop-Sitzung oder unter xvfb-run starten.\n");
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KQ_Corvana"));
  QApplication::setOrganizationName(QStringLiteral("Tamrisoft"));
  QApplication::setWindowIcon(core::productIcon());

  // Qt's own dialogs in German from the first message on.
  platform::installGermanQtTranslations();
  platform::registerBookmarkSymbolFont();

  platform::QtDialogs dialogs;
  platform::SystemLauncher launcher;
  core::TextLibrary textLibrary;
  platform::SystemPrinterProbe printer;

  shell::MainWindow window(core::Environment::fromSystem(),
                           core::Services{&dialogs, &launcher, &textLibrary, &printer, nullptr});
  window.setOverviewOpener([&window] { overview::ShowOverview(window.state(), window.mdiArea()); });
  platform::returnKeysToMainWindow(&window);
  if (!window.MDIForm_Load()) return 1;
  return app.exec();
}
