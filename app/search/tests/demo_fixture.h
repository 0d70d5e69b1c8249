#pragma once

#include <QMdiArea>
#include <QString>

#include <memory>
#include <string>

#include "core/app_state.h"
#include "core/module_def.h"
#include "core/text_library.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "search/full_text_library.h"
#include "testkit/demo_content.h"
#include "testkit/display_settings.h"
#include "testkit/temp_dir.h"

// The content a new user starts with: the demo program folder, scanned,
// the built text library over a user folder with the standard display
// settings, the full-text library and a window area.
struct DemoFixture {
  DemoFixture() {
    testkit::writeDemoProgramFolder(program);
    testkit::writeDisplaySettings(user, testkit::standardDisplaySettings());
    text.setAppPath(q(user));
    text.readSetting();
    state = core::AppState(core::Environment{q(program), q(dir.file("appdata"))},
                           core::Services{&dialogs, nullptr, &text, nullptr, nullptr});
    state.ContentPath = q(program + "/");
    state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
    state.Modules->setWriteDescriptionFiles(false);
    state.Modules->ScanModules();
    area.resize(900, 700);
  }
  DemoFixture(const DemoFixture&) = delete;
  DemoFixture& operator=(const DemoFixture&) = delete;

  static QString q(const std::string& s) { return QString::fromStdString(s); }

  // The application comes first: the text library finds itself beside it.
  struct ApplicationFirst {
    ApplicationFirst() { ensureQtApplication(); }
  } applicationFirst;
  testkit::TempDir dir;
  std::string program = dir.file("programm");
  std::string user = dir.file("user") + "/";
  platform::ScriptedDialogs dialogs;
  core::TextLibrary text;
  search::FullTextLibrary library;
  core::AppState state;
  QMdiArea area;
};
