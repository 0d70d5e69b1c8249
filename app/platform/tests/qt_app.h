#pragma once

#include <QApplication>

// Actions and widgets need an application object; the tests make one once
// and keep it for the whole run.
inline void ensureQtApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "corvana-tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}
