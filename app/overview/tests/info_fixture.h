#pragma once

#include "core/app_state.h"
#include "core/module_def.h"
#include "core/recording_text_library_calls.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"

#include <QString>

#include <memory>
#include <string>

// A program folder in a temporary folder and an application state over it
// with the modules scanned, scripted dialogs and a recording launcher.
struct InfoFixture {
  InfoFixture() {
    state = core::AppState(core::Environment{q(root()), q(dir.file("appdata"))},
                           core::Services{&dialogs, &launcher, &library, &printer, nullptr});
  }
  InfoFixture(const InfoFixture&) = delete;
  InfoFixture& operator=(const InfoFixture&) = delete;

  static QString q(const std::string& path) { return QString::fromStdString(path); }
  std::string root() const { return dir.file("prog"); }
  std::string file(const std::string& name) const { return root() + "/" + name; }

  // Writes the program folder and scans its modules as the start-up does.
  void writeProgram(const testkit::ProgramFolderSpec& spec) {
    testkit::writeProgramFolder(root(), spec);
    scan();
  }
  void scan() {
    state.ContentPath = q(root() + "/");
    state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
    state.Modules->ScanModules();
  }

  testkit::TempDir dir;
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::RecordingTextLibraryCalls library;
  platform::FixedPrinterProbe printer{true};
  core::AppState state;
};
