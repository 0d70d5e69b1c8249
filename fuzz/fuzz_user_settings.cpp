// The user files the start-up reads into the application state: the display
// settings "settings.dat", the background colour "bdata.cbs" and the program
// options "pdata.cbs" (its whole loop of lines). The first byte picks the file;
// a fourth choice hands "settings.dat" or "bdata.cbs" to the start's repair,
// after which the file must be sound.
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

// The start's repair of a damaged display settings file in a user folder
// below a seed folder with sound standard files.
void repair(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  const std::string seed = folder() + "std/";
  const std::string user = folder() + "user/";
  static const bool made = [&] {
    fs::create_directories(seed);
    fs::create_directories(user);
    std::ofstream(seed + "install.inf") << "x";
    std::ofstream(seed + "bdata.cbs", std::ios::binary) << "255\r\n255\r\n212\r\n";
    return true;
  }();
  (void)made;
  if (size == 0) return;
  const char* name = data[0] % 2 ? "bdata.cbs" : "settings.dat";
  {
    std::ofstream out(user + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
  }
  core::AppState state(core::Environment{QString::fromStdString(folder()), QString()},
                       core::Services{});
  state.ContentPath = state.ProgramPath = QString::fromStdString(folder());
  state.UserPath = QString::fromStdString(user);
  (void)core::Application::RepairDisplaySettingsFiles(state);
  const bool sound = data[0] % 2 ? bool(core::Application::LoadBackgroundColour(state))
                                 : !core::Application::CheckDisplaySettingsFile(state);
  if (!sound) __builtin_trap();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(user, ec))
    if (entry.path().filename().string().find(".besch") != std::string::npos)
      fs::remove(entry.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if (data[0] % 4 == 3) {
    repair(data + 1, size - 1);
    return 0;
  }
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
