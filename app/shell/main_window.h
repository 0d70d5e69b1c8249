#pragma once

#include "core/app_state.h"
#include "core/main_window_access.h"
#include "core/startup_sequence.h"

#include <QMainWindow>
#include <QMargins>
#include <QPointer>

#include <functional>
#include <memory>

class QMdiArea;

namespace shell {

class Toolbar;
struct MainWindowCommands;

// The program's main window: the child windows inside its window area, the
// menu bar, icon toolbar and context menus of its `toolbar`, the start-up
// of the whole program and the question before it closes. It owns the
// program's state and hands it to the windows it opens.
class MainWindow : public QMainWindow, public core::MainWindowAccess {
  Q_OBJECT

 public:
  MainWindow(core::Environment environment, core::Services services, QWidget* parent = nullptr);
  ~MainWindow() override;

  QWidget* mainWidget() override { return this; }
  core::AppState& state() override { return state_; }
  Toolbar& toolbar() { return *toolbar_; }
  QMdiArea* mdiArea() const override { return mdiArea_; }
  // The steps of the start-up; subsystems provide theirs here.
  core::StartupSequence& startup() override { return startup_; }
  void popUpMenu(const QString& bandName, const QPoint& globalPos) override;
  bool reinitialise() override { return MDIForm_LoadG(); }

  // Runs the start-up. False when the program cannot start (the user has
  // been told why); the caller then ends the program.
  bool MDIForm_Load();
  // Runs the start-up again, without the splash window, after the modules
  // changed. The child windows are closed first: they hold rows of the old
  // module table, which the new scan may give to other modules.
  bool MDIForm_LoadG();
  bool StartupDone() const { return startupDone_; }
  const core::StartupSequence::Report& lastStartup() const { return lastStartup_; }

  // "Beenden": asks when the options say so, then closes the window the
  // usual way, so every child window (an unsaved note) has its say.
  void MenuMainExit();

  // Every click on a tool of the toolbar arrives here with the tool's name.
  void DispatchToolClick(const QString& name);
  // The entry points the commands call; each part of the program fills its own.
  core::CommandTargets& commandTargets() override;

  // How long the splash window stays (ms); tests set 0.
  void setSplashMilliseconds(int ms) { splashMilliseconds_ = ms; }
  int splashShownCount() const { return splashShown_; }
  // Shows the product information modally; tests replace it.
  void setProductInformation(std::function<void()> show) { productInformation_ = std::move(show); }
  // The overview window, opened as the first child window at the end of
  // every start-up (drawing held off until it stands).
  void setOverviewOpener(std::function<void()> open);

  // The bands cannot be customised: no tool-bar menu on a right click.
  QMenu* createPopupMenu() override { return nullptr; }

  // The window manager has drawn its frame, `frame` thick, around the
  // window. A window placed for another frame that now reaches beyond the
  // screen's available area is placed anew, as large as fits with this
  // frame around it.
  void frameDecorated(QMargins frame);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void provideOwnSteps();
  // The close request: true when closing may go on.
  bool MDIForm_QueryUnload();
  bool askBeforeLeaving();
  // The questions of the child windows that may keep the program open (an
  // unsaved note), all asked before any window closes; false when one of
  // them keeps its window open.
  bool childWindowsMayClose();
  void showProductInformation();
  void showHandbookNotice();

  core::AppState state_;
  QMdiArea* mdiArea_ = nullptr;
  std::unique_ptr<Toolbar> toolbar_;
  core::StartupSequence startup_;
  core::StartupSequence::Report lastStartup_;

  // The frame the window was placed for, and whether the window manager's
  // own has been seen.
  QMargins placedForFrame_;
  bool frameSeen_ = false;
  bool startupDone_ = false;
  bool markerPresent_ = false;
  bool leavingConfirmed_ = false;
  int splashMilliseconds_ = 2000;
  int splashShown_ = 0;
  QPointer<QWidget> splash_;  // closes itself away
  std::function<void()> productInformation_;
  std::unique_ptr<MainWindowCommands> commands_;
};

}  // namespace shell
