#pragma once

#include "core/contents_tree.h"
#include "search/module2.h"

#include <QHash>
#include <QIcon>
#include <QSet>

#include <QPointer>

#include <memory>
#include <QRect>
#include <QWidget>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QToolButton;
class QTreeWidgetItem;

namespace core {
struct AppState;
class KeyedTree;
}

namespace search {

// Where the controls of an index window stand, in twips of its inner area.
struct IndexWindowLayout {
  QRect Label1;
  QRect SelectList;
  QRect ClearList;
  QRect ItemView;
  QRect Command1;
};
// The layout for an inner area of that size; sizes that would come out
// negative are 0, so a small window stays usable.
IndexWindowLayout LayoutIndexWindow(IndexKind kind, int innerWidthTwips, int innerHeightTwips);

// bibView, swView and bibViewTS: the tree of one index list in a child
// window of the main window; a double click opens an article or an author.
class IndexWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidthTwips = 7830;
  static constexpr int kHeightTwips = 5280;

  IndexWindow(core::AppState& state, QMdiArea* area, IndexKind kind, QWidget* parent = nullptr);

  IndexKind kind() const { return kind_; }
  core::KeyedTree* ItemView() const { return ItemView_; }
  const IndexBuildReport& lastBuild() const { return build_; }
  // The nodes of the index made so far: headings and entries, and the
  // articles of the entries opened.
  int nodeCount() const { return nodes_.size(); }
  // How often the window laid itself out (not while minimised).
  int layoutCount() const { return layouts_; }

  // Form_Load's build of the tree.
  void LoadTree();
  void SelectList_Click();
  void ClearList_Click();
  void ItemView_DblClick();
  void watchActivation();

  static QString caption(IndexKind kind);
  static QString labelText(IndexKind kind);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Resize();
  // Makes the nodes under an entry when it is first opened.
  void populate(QTreeWidgetItem* item);
  void populateAll();
  void decorate(QTreeWidgetItem* item);
  void setWindowTools(bool enabled);
  QMdiSubWindow* subWindow() const;
  QSize smallestSize() const;

  core::AppState& state_;
  QPointer<QMdiArea> area_;
  IndexKind kind_;
  bool active_ = false;
  int layouts_ = 0;
  IndexBuildReport build_;
  core::ContentsTree nodes_;
  // The entries whose articles are made when they are first opened.
  Module2::DeferredEntries deferred_;
  std::unique_ptr<ContentsFacts> facts_;
  QSet<QString> populated_;
  QHash<QString, QIcon> icons_;
  QLabel* Label1_ = nullptr;
  QToolButton* SelectList_ = nullptr;
  QToolButton* ClearList_ = nullptr;
  core::KeyedTree* ItemView_ = nullptr;
  QPushButton* Command1_ = nullptr;
};

// The open index window of that kind, nullptr when there is none.
IndexWindow* FindIndexWindow(QMdiArea* area, IndexKind kind);
// The tools "OverviewBIB", "OverviewSW" and "OV_TS": shows the window of the
// kind and gives it the focus; an open one only comes to the front, its tree
// as the user left it.
IndexWindow* ShowIndexWindow(core::AppState& state, QMdiArea* area, IndexKind kind);
void OverviewBIB(core::AppState& state, QMdiArea* area);
void OverviewSW(core::AppState& state, QMdiArea* area);
void OV_TS(core::AppState& state, QMdiArea* area);

}  // namespace search
