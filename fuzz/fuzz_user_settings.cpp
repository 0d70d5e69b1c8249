// The user files the start-up reads into the application state: the display
// settings "settings.dat", the background colour "bdata.cbs" and the program
// options "pdata.cbs" (its whole loop of lines). The first byte picks the file.
#include "core/app_state.h"
#include "core/application.h"
#include "core/mtextmodul.h"
#include "core/recording_text_library_calls.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/tool_registry.h"

#include <QApplication>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

char folderName[] = "/tmp/fuzz_user_settings_XXXXXX";

const std::string& folder() {
  static const std::string path = [] {
    if (mkdtemp(folderName) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folderName, ec);
    });
    return std::string(folderName) + "/";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kFiles[] = {"settings.dat", "bdata.cbs", "pdata.cbs"};
  const int which = data[0] % 3;
  {
    std::ofstream out(folder() + kFiles[which], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
  }
  core::RecordingTextLibraryCalls library;
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  static platform::ToolRegistry tools;
  static const bool toolsAdded = [] {
    for (const char* name :
         {"Bible", "MenuExtrasBible", "TCBible", "Text", "MenuExtrasText", "TCTextprog"})
      tools.add(QString::fromLatin1(name));
    return true;
  }();
  (void)toolsAdded;
  core::AppState state(core::Environment{QString::fromStdString(folder()), QString()},
                       core::Services{&dialogs, &launcher, &library, nullptr, nullptr});
  state.services.tools = &tools;
  state.UserPath = QString::fromStdString(folder());
  // The folder is its own seed folder too: a damaged background is then
  // looked for in the installation's copy, which is the same bytes.
  state.ContentPath = state.ProgramPath = state.UserPath;
  switch (which) {
    case 0: (void)core::Application::LoadDisplaySettings(state); break;
    case 1: (void)core::Application::LoadBackgroundColour(state); break;
    default:
      (void)core::MTextModul::LoadProgramOptions(state);
      (void)state.ProgramOptions.lineLengthPercent();
      break;
  }
  return 0;
}
