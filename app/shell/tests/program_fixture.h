#pragma once
// The whole program as the user starts it: a program folder with one
// Kalvoriten issue of three articles and a picture, the built text library, the start-up
// run to its end and the main window shown and active. Tests drive it
// through tools, windows and keys.

#include "article/mtextmodul.h"
#include "article/tests/article_fixture.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/text_library.h"
#include "overview/new_book.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"
#include "shell/main_window.h"
#include "shell/toolbar.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"
#include "testkit/user_folder.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>
#include <memory>
#include <string>

struct ProgramFixture {
  // `more` writes further files into the program folder before the start.
  explicit ProgramFixture(const std::function<void(const std::string& program)>& more = {}) {
    testkit::ProgramFolderSpec spec;
    // The third article links to this picture.
    testkit::ModuleSpec module = ArticleFixture::module();
    module.picture({.code = "k1", .description = "Kerze im Fenster"});
    spec.modules = {module};
    testkit::writeProgramFolder(program, spec);
    if (more) more(program);
    testkit::writeFile(appData + "/Tamrisoft/KQ_Corvana/user/appdata.tqx", "AppStart = 1\r\n");
    window = std::make_unique<shell::MainWindow>(
        core::Environment{QString::fromStdString(program), QString::fromStdString(appData)},
        core::Services{&dialogs, &launcher, &library, &printer, nullptr});
    window->setSplashMilliseconds(0);
    window->setProductInformation([] {});
    shell::MainWindow* w = window.get();
    window->setOverviewOpener([w] { overview::ShowOverview(w->state(), w->mdiArea()); });
    started = window->MDIForm_Load();
    focusMainWindow();
  }

  // The main window is the active window of the desktop again.
  void focusMainWindow() {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
  }
  ProgramFixture(const ProgramFixture&) = delete;
  ProgramFixture& operator=(const ProgramFixture&) = delete;

  core::AppState& state() { return window->state(); }
  QMdiArea* area() { return window->mdiArea(); }
  platform::ToolRegistry& tools() { return window->toolbar().tools(); }

  // An article of the issue in a window of its own, as the overview opens
  // it.
  article::TextWindow* openArticle(int article, int row = 0) {
    article::TextWindow* w = article::MTextModul::OpenArticle(state(), area(), article, row);
    QApplication::processEvents();
    return w;
  }

  // Activates a child window as a click on its frame does.
  void activate(QWidget* child) {
    auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    if (!sub) return;
    area()->setActiveSubWindow(sub);
    QApplication::processEvents();
  }

  // A click on a tool of the main window, as the menu or the toolbar hands it
  // on: nothing happens while the tool is greyed.
  bool click(const char* tool) {
    const bool clicked = tools().trigger(QString::fromUtf8(tool));
    QApplication::processEvents();
    return clicked;
  }

  struct ApplicationFirst {
    ApplicationFirst() { ensureQtApplication(); }
  } applicationFirst;
  testkit::TempDir dir;
  std::string program = dir.file("programm");
  std::string appData = dir.file("home/.local/share");
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::TextLibrary library;
  platform::FixedPrinterProbe printer{true};
  std::unique_ptr<shell::MainWindow> window;
  bool started = false;
};
