#pragma once

// For the program's widget tests only (it needs the program's own headers
// and Qt, which the writers in this folder do without).

#include "core/app_state.h"
#include "core/module_def.h"
#include "core/text_library.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"
#include "testkit/display_settings.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"

#include <QMdiArea>

#include <functional>
#include <memory>
#include <string>

namespace testkit {

// A program folder written from a spec, the built text library reading a
// user folder with the standard display settings, an application state over
// both with recording services and the modules scanned, and a window area.
// The fixtures of the article window, the search and the output derive from
// it and add what their windows need.
struct ProgramState {
  // `moreFiles` writes what the spec does not hold (word indexes, index
  // lists) into the program folder before the modules are scanned.
  explicit ProgramState(const ProgramFolderSpec& spec,
                        const std::function<void(const std::string& program)>& moreFiles = {}) {
    writeProgramFolder(program, spec);
    if (moreFiles) moreFiles(program);
    writeDisplaySettings(user, standardDisplaySettings());
    library.setAppPath(q(user));
    library.readSetting();
    state = core::AppState(core::Environment{q(program), q(dir.file("appdata"))},
                           core::Services{&dialogs, &launcher, &library, &printer, &tools});
    state.ContentPath = q(program + "/");
    state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
    state.Modules->setWriteDescriptionFiles(false);
    state.Modules->ScanModules();
  }
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;

  static ProgramFolderSpec specOf(std::vector<ModuleSpec> modules) {
    ProgramFolderSpec spec;
    spec.modules = std::move(modules);
    return spec;
  }
  static QString q(const std::string& s) { return QString::fromStdString(s); }

  // The application comes first: the text library finds itself beside it.
  struct ApplicationFirst {
    ApplicationFirst() { ensureQtApplication(); }
  } applicationFirst;
  TempDir dir;
  std::string program = dir.file("programm");
  std::string user = dir.file("user") + "/";
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::TextLibrary library;
  platform::FixedPrinterProbe printer{true};
  platform::ToolRegistry tools;
  core::AppState state;
  QMdiArea area;
};

}  // namespace testkit
