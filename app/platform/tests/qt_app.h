#pragma once

#include <QApplication>

#include <gtest/gtest.h>

// Actions and widgets need an application object; the first test that needs
// one makes it, every later one finds it. It goes at the end of the run, so
// the leak check sees the font caches of shown widgets released.
class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    delete owned();
    owned() = nullptr;
  }
  static QApplication*& owned() {
    static QApplication* app = nullptr;
    return app;
  }
};

inline void ensureQtApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "corvana-tests";
  static char* argv[] = {name, nullptr};
  QtApplicationEnvironment::owned() = new QApplication(argc, argv);
  ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);
}
