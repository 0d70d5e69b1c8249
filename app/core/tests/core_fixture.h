#pragma once

#include "core/app_state.h"
#include "core/recording_text_library_calls.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"

#include "testkit/temp_dir.h"

#include <QString>

#include <filesystem>
#include <string>

// An application state over a temporary program folder and application-data
// folder, with scripted dialogs, a recording launcher and text library.
struct CoreFixture {
  CoreFixture() {
    std::filesystem::create_directories(program);
    state = core::AppState(core::Environment{q(program), q(appData)},
                           core::Services{&dialogs, &launcher, &library, &printer, nullptr});
  }
  CoreFixture(const CoreFixture&) = delete;
  CoreFixture& operator=(const CoreFixture&) = delete;

  static QString q(const std::string& path) { return QString::fromStdString(path); }
  static std::string s(const QString& path) { return path.toStdString(); }

  testkit::TempDir dir;
  std::string program = dir.file("Programme/KQ Corvana");  // a blank, as installations have
  std::string appData = dir.file("home/.local/share");
  std::string userFolder = appData + "/Tamrisoft/KQ_Corvana/user/";

  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::RecordingTextLibraryCalls library;
  platform::FixedPrinterProbe printer{true};
  core::AppState state;
};
