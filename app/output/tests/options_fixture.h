#pragma once

#include "core/app_state.h"
#include "core/foptions_std.h"
#include "core/recording_text_library_calls.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "testkit/temp_dir.h"
#include "testkit/user_folder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

// A seeded user folder (testkit), an application state over it with
// scripted dialogs and a recording text library.
struct OptionsFixture {
  explicit OptionsFixture(const testkit::ProgramOptionsFile& options = {}) {
    ensureQtApplication();
    testkit::writeUserFiles(user);
    write("pdata.cbs", testkit::programOptionsBytes(options));
    state = core::AppState(core::Environment{q(dir.file("programm")), q(dir.file("appdata"))},
                           core::Services{&dialogs, &launcher, &library, &printer, nullptr});
    state.UserPath = q(user);
  }
  OptionsFixture(const OptionsFixture&) = delete;
  OptionsFixture& operator=(const OptionsFixture&) = delete;

  static QString q(const std::string& s) { return QString::fromStdString(s); }

  std::string read(const std::string& name) const {
    std::ifstream in(user + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(user + name, std::ios::binary) << bytes;
  }
  // The three option files, by name.
  std::map<std::string, std::string> files() const {
    return {{"pdata.cbs", read("pdata.cbs")},
            {"settings.dat", read("settings.dat")},
            {"bdata.cbs", read("bdata.cbs")}};
  }

  testkit::TempDir dir;
  std::string user = dir.file("user") + "/";
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::RecordingTextLibraryCalls library;
  platform::FixedPrinterProbe printer{true};
  core::AppState state;
};

// Answers the next reset question ("Nachfrage") as soon as it shows: option
// 0 or 1 and "OK", or "Abbrechen" for -1.
inline void answerResetQuestion(int option) {
  QTimer::singleShot(0, [option] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* question = qobject_cast<core::FoptionsStd*>(w);
      if (!question || !question->isVisible()) continue;
      if (option < 0) {
        question->cancelButton()->click();
      } else {
        question->option(option)->setChecked(true);
        question->okButton()->click();
      }
      return;
    }
    ADD_FAILURE() << "no reset question shown";
  });
}

// A click of the left mouse button at `at` in `w`, as the window system sends it.
inline void clickAt(QWidget* w, QPoint at) {
  const QPointF local(at);
  const QPointF global(w->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// A key pressed and released over `w`.
inline void pressKey(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}
