#include "shell/toolbar.h"

#include "platform/tool_registry.h"
#include "shell/tool_catalog.h"
#include "shell/tool_icons.h"

#include <QAction>
#include <QChildEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

#include <iterator>

namespace shell {

Toolbar::Toolbar(QMainWindow* window, QMdiArea* mdiArea)
    : QObject(window), tools_(new platform::ToolRegistry(this)), mdiArea_(mdiArea) {
  buildMenuBar(window);
  buildBands(window);
  linkTwins();
  if (mdiArea) {
    // A child window is polished when it is first shown inside the area:
    // fully made by then, with its system menu.
    mdiArea->viewport()->installEventFilter(this);
    for (QMdiSubWindow* sub : mdiArea->subWindowList()) germanSystemMenu(sub);
  }
}

Toolbar::~Toolbar() = default;

// A menu entry and the toolbar button that give the same command in every
// window: whichever of the two a window switches, the other follows, so the
// user never finds one lit and the other greyed.
void Toolbar::linkTwins() {
  static const char* const kTwins[][2] = {
      {"MenuWindowNeb", "F1"},
      {"MenuWindowUber", "F2"},
      {"MenuWindowUberl", "F3"},
      {"MenuNavHistory", "History"},
      {"MenuSearchWord", "Suchen"},
      {"MenuSearchWordAgain", "Find2"},
      {"MenuSerachAgainBack", "Find3"},
      {"MenuNoteNew", "note"},
      {"MenuNotesLoad", "NoteList"},
      {"MenuExtrasText", "Text"},
      // The picture's context menu starts the word processor as the menu
      // does; the options switch only the menu's and the toolbar's tool.
      {"MenuExtrasText", "TBText"},
      {"MenuExtrasBible", "Bible"},
      {"MenuHelpHelp", "Hilfe"},
      {"MenuOverviewBuch1", "Öffnen"},
      {"MenuNavCBookmark", "BookmarkIcon"},
      {"MenuNavMBookmark", "BookmarkMgrIcon"},
      {"MenuNavTMarker", "TMarkerCreate"},
      {"MenuNavMMarker", "TMarkerM"},
      {"MenuEditCopy", "Kopieren"},
      {"MenuMainExport", "Speichern"},
      {"MenuMainPrint", "Drucken"},
  };
  for (const auto& twin : kTwins) {
    QAction* a = tools_->action(QString::fromUtf8(twin[0]));
    QAction* b = tools_->action(QString::fromUtf8(twin[1]));
    if (!a || !b) continue;
    connect(a, &QAction::enabledChanged, b, &QAction::setEnabled);
    connect(b, &QAction::enabledChanged, a, &QAction::setEnabled);
  }
}

platform::ToolRegistry& Toolbar::tools() { return *tools_; }

QMenu* Toolbar::menu(const QString& bandName) const { return menus_.value(bandName); }

QToolBar* Toolbar::iconBar() const { return iconBar_; }

void Toolbar::popUp(const QString& bandName, const QPoint& globalPos) {
  const BandSpec* band = findBand(bandName);
  if (!band || band->kind != BandKind::PopUp) return;
  if (QMenu* popup = menu(bandName)) popup->exec(globalPos);
}

void Toolbar::buildMenuBar(QMainWindow* window) {
  QMenuBar* bar = window->menuBar();
  const BandSpec* entries = findBand(QString::fromUtf8(band::MenuBar));
  for (const QString& name : entries->placements) {
    const ToolSpec* entry = findTool(name);
    QMenu* dropDown = bar->addMenu(entry->caption);
    dropDown->setObjectName(entry->subBand);
    menus_.insert(entry->subBand, dropDown);
    // The entry is the menu's title: disabling the tool greys the title and
    // keeps the menu shut.
    tools_->adopt(entry->name, dropDown->menuAction());
    tools_->setCategory(entry->name, entry->category);
    // A greyed menu keeps its commands out of reach, their keys included.
    QAction* title = dropDown->menuAction();
    connect(title, &QAction::changed, this, [title, dropDown] {
      const bool open = title->isEnabled() && title->isVisible();
      for (QAction* act : dropDown->actions())
        if (const ToolSpec* spec = findTool(act->objectName()); spec && !spec->shortcut.isEmpty())
          act->setShortcut(open ? spec->shortcut : QKeySequence());
    });
  }
}

void Toolbar::buildBands(QMainWindow* window) {
  for (const ToolSpec& spec : shell::tools()) {
    if (tools_->contains(spec.name)) continue;  // a menu-bar entry
    QAction* act = tools_->add(spec.name, spec.caption);
    tools_->setCategory(spec.name, spec.category);
    if (!spec.tooltip.isEmpty()) act->setToolTip(spec.tooltip);
    if (spec.checkTool) act->setCheckable(true);
    if (spec.icon) act->setIcon(ToolIcons::icon(spec.name));
    if (!spec.shortcut.isEmpty()) {
      act->setShortcut(spec.shortcut);
      act->setShortcutContext(Qt::WindowShortcut);
    }
  }

  for (const BandSpec& band : bands()) {
    if (band.kind == BandKind::MenuBar) continue;

    if (band.kind == BandKind::IconBar) {
      auto* bar = new QToolBar(band.caption, window);
      bar->setObjectName(band.name);
      bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
      bar->setMovable(false);
      bar->setFloatable(false);
      bar->setContextMenuPolicy(Qt::PreventContextMenu);
      bar->toggleViewAction()->setVisible(false);
      for (const QString& name : band.placements) {
        if (isSeparator(name)) {
          bar->addSeparator();
          continue;
        }
        QAction* act = tools_->action(name);
        bar->addAction(act);
        // The caption is a placeholder; what the button does is its tooltip.
        if (QWidget* button = bar->widgetForAction(act)) button->setAccessibleName(act->toolTip());
      }
      window->addToolBar(Qt::TopToolBarArea, bar);
      iconBar_ = bar;
      continue;
    }

    QMenu* target = menu(band.name);
    if (!target) {  // a context menu
      target = new QMenu(band.caption, window);
      target->setObjectName(band.name);
      menus_.insert(band.name, target);
    }
    int windowListAt = -1;
    for (const QString& name : band.placements) {
      if (isSeparator(name)) {
        target->addSeparator();
      } else if (findTool(name)->kind == ToolKind::WindowList) {
        windowListAt = int(target->actions().size());
      } else {
        target->addAction(tools_->action(name));
      }
    }
    if (windowListAt >= 0) {
      windowListMenu_ = target;
      windowListBefore_ = target->actions().value(windowListAt, nullptr);
      connect(target, &QMenu::aboutToShow, this, &Toolbar::fillWindowList);
    }
  }
}

// One entry per open child window, in the order they were opened, the
// current one checked, below a separator. The entries belong to the menu, not to the registry:
// choosing one brings its window forward and is no command.
void Toolbar::fillWindowList() {
  for (const QPointer<QAction>& entry : windowEntries_) delete entry.data();
  windowEntries_.clear();
  const QString listName = QString::fromUtf8(tool::MenuWindowList);
  if (!mdiArea_ || !windowListMenu_ || !tools_->isVisible(listName)) return;

  const bool enabled = tools_->isEnabled(listName);
  QMdiSubWindow* current = mdiArea_->currentSubWindow();
  QList<QAction*> entries;
  for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
    if (sub->isHidden()) continue;
    QString caption = sub->windowTitle();
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    auto* entry = new QAction(caption, windowListMenu_);
    entry->setCheckable(true);
    entry->setChecked(sub == current);
    entry->setEnabled(enabled);
    QPointer<QMdiSubWindow> target(sub);
    QPointer<QMdiArea> area(mdiArea_);
    connect(entry, &QAction::triggered, this, [target, area] {
      if (!target || !area) return;
      if (target->isMinimized()) target->showNormal();
      area->setActiveSubWindow(target);
    });
    entries << entry;
  }
  // A line sets the windows apart from the commands above them.
  if (!entries.isEmpty()) {
    auto* line = new QAction(windowListMenu_);
    line->setSeparator(true);
    entries.prepend(line);
  }
  for (QAction* entry : entries) windowEntries_ << entry;
  windowListMenu_->insertActions(windowListBefore_, entries);
}

void Toolbar::germanSystemMenu(QMdiSubWindow* subWindow) {
  if (!subWindow || !subWindow->systemMenu()) return;
  // Qt's menu holds restore, move, size, minimise, maximise, keep on top (the
  // one with a check mark), a separator and close; the captions go by that
  // order. A menu of another make is left as it is.
  static const char* const kCaptions[] = {"Wiederherstellen", "Verschieben", "Größe ändern",
                                          "Minimieren",       "Maximieren",  "Schließen"};
  QList<QAction*> commands;
  QAction* keepOnTop = nullptr;
  for (QAction* act : subWindow->systemMenu()->actions()) {
    if (act->isSeparator()) continue;
    if (act->isCheckable()) {
      keepOnTop = act;
      continue;
    }
    commands << act;
  }
  if (commands.size() != int(std::size(kCaptions))) return;
  for (int i = 0; i < commands.size(); ++i) commands[i]->setText(QString::fromUtf8(kCaptions[i]));
  if (keepOnTop) keepOnTop->setVisible(false);
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildPolished && mdiArea_ && watched == mdiArea_->viewport())
    germanSystemMenu(qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()));
  return QObject::eventFilter(watched, event);
}

}  // namespace shell
