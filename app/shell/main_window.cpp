#include "shell/main_window.h"

#include "annotations/annotation_startup.h"
#include "annotations/annotation_windows.h"
#include "article/mtextmodul.h"
#include "article/navigation_commands.h"
#include "core/application.h"
#include "core/child_access.h"
#include "core/child_window_placement.h"
#include "core/d_handbuch.h"
#include "core/frm_splash.h"
#include "core/module_def.h"
#include "core/mro_functions.h"
#include "core/mtextmodul.h"
#include "core/order.h"
#include "core/product_icon.h"
#include "core/product_title.h"
#include "output/output_hooks.h"
#include "overview/author.h"
#include "overview/mro_lesejahr.h"
#include "platform/child_focus.h"
#include "platform/dialogs.h"
#include "platform/last_used_child.h"
#include "platform/qt_translations.h"
#include "platform/tool_registry.h"
#include "platform/updates_lock.h"
#include "search/search_startup.h"
#include "shell/child_kind.h"
#include "shell/first_start.h"
#include "shell/main_window_commands.h"
#include "shell/tool_catalog.h"
#include "shell/toolbar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QThread>

#include <vector>

namespace shell {
namespace {

const QSize kDesignedSize(1100, 760);
const QString kLeaveQuestion = QStringLiteral("Möchten Sie das Programm wirklich verlassen ?");

}  // namespace

MainWindow::MainWindow(core::Environment environment, core::Services services, QWidget* parent)
    : QMainWindow(parent), state_(std::move(environment), services) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(core::productTitle());
  // Child windows and dialogs take the icon from here.
  setWindowIcon(core::productIcon());
  mdiArea_ = new QMdiArea(this);
  mdiArea_->setObjectName(QStringLiteral("mdiArea"));
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  toolbar_ = std::make_unique<Toolbar>(this, mdiArea_);
  state_.services.tools = &toolbar_->tools();
  connect(&toolbar_->tools(), &platform::ToolRegistry::clicked, this,
          &MainWindow::DispatchToolClick);
  // Printing and pictures of the article windows.
  output::InstallOutput(state_, mdiArea_);
  productInformation_ = [this] {
    core::Order order(state_, this);
    order.exec();
  };
  // The size it was laid out for where the screen has room for it, else
  // the screen's available area; centred on it, the frame included. The
  // window manager's frame is known once it has drawn it; until then the
  // usual one is expected (see frameDecorated).
  placedForFrame_ = core::ChildWindowPlacement::ExpectedWindowFrame();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(core::ChildWindowPlacement::MainWindowPlace(screen->availableGeometry(),
                                                            kDesignedSize, placedForFrame_));
  else
    resize(kDesignedSize);
  platform::ChildFocus::watch();
  platform::LastUsedChild::install(mdiArea_);
  provideOwnSteps();
  // The windows of the overview open articles through the core's hook.
  state_.ArticleHooks.OpenArticle = [this](int article, int row) {
    article::MTextModul::OpenArticle(state_, mdiArea_, article, row);
  };
  overview::author::ProvideStartupStep(startup_, state_, mdiArea_);
  annotations::InstallAnnotationWindows(state_, mdiArea_);
  annotations::provideStartupSteps(startup_, state_, toolbar_->tools());
  search::ProvideSearchAndIndexes(*this);
  commands_ = std::make_unique<MainWindowCommands>(state_, mdiArea_, this);
  commands_->targets.Exit = [this] { MenuMainExit(); };
  commands_->targets.ShowProductInformation = [this] { showProductInformation(); };
  commands_->targets.ShowHandbookNotice = [this] { showHandbookNotice(); };
  annotations::FillCommandTargets(commands_->targets, state_, mdiArea_);
  article::installNavigation(*this);
}

core::CommandTargets& MainWindow::commandTargets() { return commands_->targets; }

bool MainWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
    case QEvent::UpdateRequest:
      // The first sign of the window manager's frame: the window's outer
      // rectangle grows beyond its own.
      if (!frameSeen_ && isVisible()) {
        const QRect outer = frameGeometry();
        const QRect inner = geometry();
        if (outer != inner)
          frameDecorated(QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                  outer.right() - inner.right(), outer.bottom() - inner.bottom()));
      }
      break;
    default: break;
  }
  return QMainWindow::event(event);
}

void MainWindow::frameDecorated(QMargins frame) {
  frameSeen_ = true;
  if (frame == placedForFrame_ || isMaximized() || isFullScreen() || isMinimized()) return;
  const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!shownOn) return;
  const QRect available = shownOn->availableGeometry();
  // A window given another size since it was placed keeps that size: the
  // placement is corrected, never a size chosen since.
  if (size() !=
      core::ChildWindowPlacement::MainWindowPlace(available, kDesignedSize, placedForFrame_).size())
    return;
  if (available.contains(geometry().marginsAdded(frame))) return;
  setGeometry(core::ChildWindowPlacement::MainWindowPlace(available, kDesignedSize, frame));
  placedForFrame_ = frame;
}

MainWindow::~MainWindow() {
  // The child windows go after the toolbar: what their leaving would switch
  // is gone already.
  mdiArea_->blockSignals(true);
}

void MainWindow::popUpMenu(const QString& bandName, const QPoint& globalPos) {
  toolbar_->popUp(bandName, globalPos);
}

void MainWindow::provideOwnSteps() {
  using core::Outcome;
  startup_.provide(QStringLiteral("Caption"), [this] {
    setWindowTitle(core::productTitle());
    return Outcome::success();
  });
  startup_.provide(QStringLiteral("frmSplash.Show"), [this] {
    if (startupDone_) return Outcome::success();
    splash_ = new core::frmSplash;
    splash_->show();
    splash_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ++splashShown_;
    return Outcome::success();
  });
  startup_.provide(QStringLiteral("frmSplash.Wait"), [this] {
    if (startupDone_) return Outcome::success();
    // The program waits as a whole: the splash stays on screen and no input
    // is taken.
    if (splashMilliseconds_ > 0) QThread::msleep(static_cast<unsigned long>(splashMilliseconds_));
    if (splash_) splash_->close();
    return Outcome::success();
  });
  startup_.provide(core::StartupSequence::pathsStep(),
                   [this] { return core::MTextModul::InitApplicationPaths(state_); });
  startup_.provide(QStringLiteral("DeleteRefreshMarker"), [this] {
    if (FirstStart::DeleteRefreshMarker(state_.ContentPath)) return Outcome::success();
    return Outcome::failure(
        QStringLiteral("Die Datei \"refresh.tqx\" konnte nicht gelöscht werden."));
  });
  startup_.provide(QStringLiteral("Module_Def.InitModules"), [this] {
    if (!state_.Modules ||
        state_.Modules->contentPath() != core::withTrailingSlash(state_.ContentPath))
      state_.Modules = std::make_unique<core::Module_Def>(state_.ContentPath);
    // Each folder of an issue group gets its reading-year information.
    state_.Modules->setLjInfoInstaller(overview::MROLesejahr::Installer(state_));
    const auto result = state_.Modules->InitModules();
    // The start rewrites the book list before the modules are read, so the
    // group loader above never sees a group there: an issue that lacks its
    // reading years gets them here.
    overview::MROLesejahr::InstallMissingLjInfo(state_);
    for (const auto& [name, enabled] : result.toolStates())
      toolbar_->tools().setEnabled(name, enabled);
    if (const QString note = result.scan.tableFullMessage();
        !note.isEmpty() && state_.services.dialogs)
      state_.services.dialogs->message(this, note, platform::MessageIcon::Information,
                                       platform::MessageButtons::Ok,
                                       core::productTitle() + QStringLiteral(" - Hinweis"));
    if (!result.completed)
      return Outcome::failure(
          QStringLiteral("Die Buchliste konnte nicht vollständig gelesen werden."));
    return Outcome::success();
  });
  startup_.provide(QStringLiteral("MTextModul.LoadProgramOptions"),
                   [this] { return core::MTextModul::LoadProgramOptions(state_); });
  startup_.provide(QStringLiteral("MrOFunctions.CountFolderLists"), [this] {
    if (!state_.Modules) return Outcome::failure(QStringLiteral("Keine Module eingelesen."));
    core::MrOFunctions::CountFolderLists(state_.Modules->bookRegistry());
    return Outcome::success();
  });
  // The nine data file names are fixed names of the module registry; the
  // step has nothing left to set.
  startup_.provide(QStringLiteral("Module_Def.InitDataFileNames"),
                   [] { return Outcome::success(); });
  startup_.provide(QStringLiteral("Application.ResetMenus"), [this] {
    core::Application::ResetMenus(toolbar_->tools());
    return Outcome::success();
  });
  startup_.provide(QStringLiteral("Application.LoadBackgroundColour"),
                   [this] { return core::Application::LoadBackgroundColourAtStart(state_); });
  startup_.provide(QStringLiteral("Module_Def.ReplaceContributorPages"), [this] {
    if (!state_.Modules) return Outcome::failure(QStringLiteral("Keine Module eingelesen."));
    state_.Modules->ReplaceContributorPages();
    return Outcome::success();
  });
  startup_.provide(QStringLiteral("ShowHitListOption"), [this] {
    state_.ShowHitListOption = true;
    return Outcome::success();
  });
  startup_.provide(QStringLiteral("LocaliseKeyNames"), [] {
    if (platform::installGermanQtTranslations()) return Outcome::success();
    return Outcome::failure(QStringLiteral("Die deutschen Texte der Bedienoberfläche fehlen."));
  });
  startup_.provide(QStringLiteral("TestFirstStartMarker"), [this] {
    markerPresent_ = FirstStart::MarkerPresent(state_.UserPath);
    return Outcome::success();
  });
  startup_.provide(QStringLiteral("ShowMainWindow"), [this] {
    show();
    return Outcome::success();
  });
  startup_.provide(QStringLiteral("Order.FirstStart"), [this] {
    static const core::FamilyFound none;
    const core::FamilyFound& families = state_.Modules ? state_.Modules->familyFound() : none;
    if (!FirstStart::ProductInformationNeeded(families, markerPresent_)) return Outcome::success();
    // A marker that cannot be written only means the window comes again
    // at the next start.
    FirstStart::WriteMarker(state_.UserPath);
    showProductInformation();
    return Outcome::success();
  });
  startup_.provide(QStringLiteral("StartupDone"), [this] {
    startupDone_ = true;
    return Outcome::success();
  });
}

void MainWindow::setOverviewOpener(std::function<void()> open) {
  if (!open) return;
  startup_.provide(QStringLiteral("NewBook.Show"), [this, open = std::move(open)] {
    platform::UpdatesLock lock(this);
    open();
    return core::Outcome::success();
  });
}

bool MainWindow::MDIForm_Load() {
  lastStartup_ = startup_.run();
  if (lastStartup_.completed) return true;
  if (splash_) splash_->close();
  if (state_.services.dialogs)
    state_.services.dialogs->message(
        this,
        QStringLiteral("Das Programm kann nicht gestartet werden.\n%1").arg(lastStartup_.error),
        platform::MessageIcon::Critical, platform::MessageButtons::Ok, QStringLiteral("Fehler"));
  return false;
}

bool MainWindow::MDIForm_LoadG() {
  // Windows of the old scan would open, store and page by rows that may now
  // name other modules.
  mdiArea_->closeAllSubWindows();
  return MDIForm_Load();
}

bool MainWindow::askBeforeLeaving() {
  if (!state_.services.dialogs) return true;
  return state_.services.dialogs->message(
             this, kLeaveQuestion, platform::MessageIcon::None, platform::MessageButtons::YesNo,
             QStringLiteral("Nachfrage")) == platform::MessageResult::Yes;
}

bool MainWindow::MDIForm_QueryUnload() {
  if (state_.ExitWithoutAsking || !state_.ProgramOptions.exit_ok) return true;
  return askBeforeLeaving();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  const bool confirmed = std::exchange(leavingConfirmed_, false);
  if (!confirmed && !MDIForm_QueryUnload()) {
    event->ignore();
    return;
  }
  core::Application::BeforeExit();
  // An exit called off at a note's question leaves every window as it was.
  if (!childWindowsMayClose()) {
    event->ignore();
    return;
  }
  // Each child window closes with its own handling; one that keeps itself
  // open all the same keeps the program open.
  mdiArea_->closeAllSubWindows();
  if (!mdiArea_->subWindowList().isEmpty()) {
    event->ignore();
    return;
  }
  event->accept();
}

bool MainWindow::childWindowsMayClose() {
  std::vector<core::NoteAccess*> answered;
  for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
    core::NoteAccess* note = noteAccess(sub);
    if (!note) continue;
    if (!note->askBeforeClosing()) {
      for (core::NoteAccess* other : answered) other->forgetClosingAnswer();
      return false;
    }
    answered.push_back(note);
  }
  return true;
}

void MainWindow::MenuMainExit() {
  if (state_.ProgramOptions.exit_ok && !askBeforeLeaving()) return;
  leavingConfirmed_ = true;
  close();
  leavingConfirmed_ = false;
}

void MainWindow::showProductInformation() {
  if (productInformation_) productInformation_();
}

void MainWindow::showHandbookNotice() {
  core::DHandbuch notice(this);
  notice.exec();
}

void MainWindow::DispatchToolClick(const QString& name) { commands_->dispatch.dispatch(name); }

}  // namespace shell
