#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QEvent;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPoint;
class QToolBar;

namespace platform {
class ToolRegistry;
}

namespace shell {

// The main window's toolbar control `toolbar`: the menu bar with its
// drop-down menus, the icon toolbar "Band11" and the context menus
// "TxtPopUp", "NotePopUp" and "GraphicPopUp", all built from the tool
// catalogue. Every tool is one action of the registry, placed in every band
// that names it, so the program sets a tool's state by name in one call and
// hears every click through the registry's clicked(name) signal. The bands
// are fixed: the user cannot move, float or customise them.
class Toolbar : public QObject {
  Q_OBJECT

 public:
  // Builds the menu bar of `window`, adds the icon toolbar to it and makes
  // the context menus. The window list of "&Fenster" shows the child windows
  // of `mdiArea` (may be null: then the list stays empty); each child window
  // added to it gets the German system menu.
  Toolbar(QMainWindow* window, QMdiArea* mdiArea);
  ~Toolbar() override;

  platform::ToolRegistry& tools();
  // The drop-down menu or context menu of that band; nullptr for any other
  // name.
  QMenu* menu(const QString& bandName) const;
  QToolBar* iconBar() const;
  // Opens the context menu of that band at the pointer and returns when it
  // closed; a chosen tool has been reported by then. Unknown bands: nothing.
  void popUp(const QString& bandName, const QPoint& globalPos);

  // German captions on a child window's system menu: "Wiederherstellen",
  // "Verschieben", "Größe ändern", "Minimieren", "Maximieren", "Schließen";
  // the keep-on-top entry is hidden. Safe to call more than once.
  static void germanSystemMenu(QMdiSubWindow* subWindow);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenuBar(QMainWindow* window);
  void buildBands(QMainWindow* window);
  void linkTwins();
  void fillWindowList();

  platform::ToolRegistry* tools_;
  QPointer<QMdiArea> mdiArea_;
  QHash<QString, QPointer<QMenu>> menus_;
  QPointer<QToolBar> iconBar_;
  // Where the window list stands: its menu, and the entry after it (null at
  // the end of the menu).
  QPointer<QMenu> windowListMenu_;
  QPointer<QAction> windowListBefore_;
  QList<QPointer<QAction>> windowEntries_;
};

}  // namespace shell
