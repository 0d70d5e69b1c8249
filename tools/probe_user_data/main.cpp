// Starts the program on its program folder like KQ_Corvana and then opens
// the module manager ("control") or the user-data dialog ("backup"), for a
// look at them before the commands reach them through the toolbar.
#include "core/app_state.h"
#include "core/text_library.h"
#include "output/data_im_ex_port.h"
#include "output/frm_zh_control.h"
#include "overview/new_book.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_translations.h"
#include "platform/system_launcher.h"
#include "platform/system_printer_probe.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KQ_Corvana"));
  QApplication::setOrganizationName(QStringLiteral("Tamrisoft"));
  platform::installGermanQtTranslations();
  const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("control");

  platform::QtDialogs dialogs;
  platform::SystemLauncher launcher;
  core::TextLibrary textLibrary;
  platform::SystemPrinterProbe printer;
  shell::MainWindow window(core::Environment::fromSystem(),
                           core::Services{&dialogs, &launcher, &textLibrary, &printer, nullptr});
  window.setOverviewOpener([&window] { overview::ShowOverview(window.state(), window.mdiArea()); });
  if (!window.MDIForm_Load()) return 1;
  window.show();
  QTimer::singleShot(1500, &window, [&] {
    if (what == QStringLiteral("backup"))
      output::ShowDataImExPort(window.state(), window.mdiArea(), window);
    else
      output::ShowModuleManager(window.state(), window.mdiArea(), window);
  });
  return app.exec();
}
