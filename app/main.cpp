#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>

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

  // Qt's own dialogs and key names in German ("Strg+", "Abbrechen").
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTranslator);

  QMainWindow window;
  window.setWindowTitle(QString::fromUtf8(
      "corvana: das digitale Arbeitsprogramm f\u00fcr Liturgie und Verk\u00fcndigung"));
  window.resize(1024, 720);
  window.show();
  return app.exec();
}
