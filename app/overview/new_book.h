#pragma once

#include "overview/module_def.h"
#include "overview/overview_layout.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QTabBar;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;

namespace core {
struct AppState;
class KeyedTree;
class ModuleTable;
}  // namespace core

namespace platform {
class RichTextBox;
class ToolRegistry;
}  // namespace platform

namespace overview {

// What the overview hands on to other windows: opening article `article`
// (from 1) of the module in `row` (the heading to show is in the state's
// PendingJumpMark), and the author register for a name.
struct OverviewHooks {
  std::function<void(int article, int row)> openArticle;
  std::function<void(const QString& name)> showAuthor;
};

// The overview window "Übersicht": on the tab "Standard" the four family
// tiles, the volumes of a family and the contents of a volume or of one
// year of a periodical; on the tab "Erweitert" the tree of all modules
// beside the contents of the one picked there. A double click in a contents
// tree opens the article.
class NewBook : public QWidget {
  Q_OBJECT

 public:
  NewBook(core::AppState& state, QMdiArea* area, OverviewHooks hooks = {},
          QWidget* parent = nullptr);
  ~NewBook() override;

  // The view mode last shown on "Standard" (1, 3 or 4) and on "Erweitert" (2).
  int active_Display = 1;
  int active_Display2 = 2;
  // The module whose contents "Standard" shows, and the one picked on
  // "Erweitert"; -1 for none. The module information tools refer to them.
  int module = -1;
  int module_std = 0;
  int module_ext = -1;
  // Lower bounds of the window size in twips; 0 for none.
  int nWidth = 0;
  int nHeight = 0;

  // "Zurück" and "Weiter" while the overview is the active window.
  void btnback_R();
  void btnnext_R();

  // The user's acts, callable as the controls call them.
  void tabview_Click();
  void cdT_Click(int index);
  void boxTB_ButtonClick(const QString& tool);
  void ListView1_Click();
  void ListView1_DblClick();
  void MInhalt_Click(QTreeWidgetItem* item);
  void MInhalt_DblClick(QTreeWidgetItem* item);
  void extentA_Click(QTreeWidgetItem* item);
  void extentI_DblClick(QTreeWidgetItem* item);
  // "Inhaltsverzeichnis komplett öffnen" and "Nur Inhaltsübersicht öffnen".
  void expandAll(core::KeyedTree* tree);
  void collapseAll(core::KeyedTree* tree);

  // The selected tab, from 1.
  int selectedTab() const;
  void selectTab(int tab);
  // The sizes the layout of a view mode starts from, in twips.
  OverviewSizes currentSizes() const;
  void applyLayout(const OverviewLayout& layout);

  // The contents each tree shows, and the module tree.
  const LoadedContents& standardContents() const { return standard_; }
  const LoadedContents& extendedContents() const { return extended_; }
  void showStandardContents(LoadedContents contents);
  void showExtendedContents(LoadedContents contents);
  void showModuleTree(const core::ContentsTree& tree);

  core::AppState& state() { return state_; }
  const core::ModuleTable& moduleTable() const;
  // The main window's tools; nullptr in a state without them.
  platform::ToolRegistry* mainTools() const;
  // The toolbar `boxTB`'s own tools.
  platform::ToolRegistry& boxTBTools() { return *boxTBTools_; }
  // Loads the module's "info.rtf" into `Binfo`; a page that cannot be loaded
  // leaves the box empty rather than showing another module's page.
  void loadInfoPage(int row);
  // The window's frame in the main window's area (nullptr outside one).
  QMdiSubWindow* subWindow() const;
  // Follows the frame's activation once the window stands in the area.
  void watchActivation();

  // Controls.
  QTabBar* tabview = nullptr;
  QWidget* box_std_1 = nullptr;
  QWidget* box_std_2 = nullptr;
  QWidget* box_std_3 = nullptr;
  QWidget* box_extent = nullptr;
  std::array<QFrame*, 4> lBox{};
  std::array<QLabel*, 4> cdL{}, cdX{}, cdA{};
  // The tile titles, clickable as the whole tile is.
  std::array<QPushButton*, 4> cdT{};
  QListWidget* ListView1 = nullptr;
  platform::RichTextBox* Binfo = nullptr;
  core::KeyedTree* MInhalt = nullptr;
  core::KeyedTree* extentA = nullptr;
  core::KeyedTree* extentI = nullptr;
  QToolButton* SelectList = nullptr;
  QToolButton* ClearList = nullptr;
  QToolButton* SelectList2 = nullptr;
  QToolButton* ClearList2 = nullptr;
  QPushButton* btnback = nullptr;
  QPushButton* btnnext = nullptr;
  QLabel* mtitel = nullptr;
  QLabel* titel_std2 = nullptr;
  QLabel* mt = nullptr;
  QToolBar* boxTB = nullptr;
  // The module pictures: the picture of row r at index r + 1.
  std::vector<QIcon> SImageList;
  // The rows of the volume list, in display order.
  std::vector<int> OverviewModuleList;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void Form_Load();
  void layoutWindow();
  void activated();
  void deactivated();
  void closeWindow();
  void openFrom(const LoadedContents& contents, QTreeWidgetItem* item, bool standardTree);
  void setTool(const char* name, bool enabled);
  void placePanels();

  core::AppState& state_;
  QPointer<QMdiArea> area_;
  // The main window's tools may go before the overview when the program
  // closes.
  QPointer<platform::ToolRegistry> tools_;
  OverviewHooks hooks_;
  std::unique_ptr<platform::ToolRegistry> boxTBTools_;
  LoadedContents standard_;
  LoadedContents extended_;
  core::ContentsTree moduleTree_;
  bool loadSizingDone_ = false;
  bool active_ = false;
  bool focusTaken_ = false;
};

// The overview in the area: nullptr when none is open. The functions below
// answer nullptr for a missing area.
NewBook* FindOverview(QMdiArea* area);
// The start-up's step: brings the open overview to the front, or opens one
// as a child window at the area's top left.
NewBook* ShowOverview(core::AppState& state, QMdiArea* area, OverviewHooks hooks = {});
// "MenuOverviewBuch1" and "Öffnen": closes an open overview and opens a new
// one, which starts in its first view.
NewBook* ReopenOverview(core::AppState& state, QMdiArea* area, OverviewHooks hooks = {});
// "Contents of the current article": a new overview showing the contents of
// the module in `row` (all issues of its year for a periodical) in its
// contents view.
NewBook* ShowArticleContents(core::AppState& state, QMdiArea* area, int row,
                             OverviewHooks hooks = {});

}  // namespace overview
