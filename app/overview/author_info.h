#pragma once

#include "overview/author.h"
#include "overview/author_entry_table.h"
#include "overview/author_node_map.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace core {
struct AppState;
}

namespace overview {

// Where the register window places its controls, in twips, for an inner
// width W and height H.
struct AuthorInfoLayout {
  struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
  };
  Box combo, label, collapse, expand, tree, check, close;
  // The widths the controls need for their texts.
  struct Widths {
    int label = 2400, collapse = 2300, expand = 2900, check = 6600, close = 1200;
  };
  static AuthorInfoLayout compute(int W, int H, Widths widths);
  static AuthorInfoLayout compute(int W, int H) { return compute(W, H, Widths()); }
};

// The register window "Register (Autoren/Artikel)": one author of the
// author register at a time, chosen from the list of every author, with a
// tree of the author's articles in title order or grouped by reading year
// and CD edition. A double click on an article opens it. One instance, a
// child window of the main window.
class AuthorInfo : public QWidget {
  Q_OBJECT

 public:
  AuthorInfo(core::AppState& state, QMdiArea* mdiArea, QWidget* parent = nullptr);
  ~AuthorInfo() override;

  // The open register window of the window area, or nullptr.
  static AuthorInfo* find(QMdiArea* mdiArea);
  // A new register window in the window area, not yet shown.
  static AuthorInfo* create(core::AppState& state, QMdiArea* mdiArea);

  void setArticleOpener(ArticleOpener opener) { opener_ = std::move(opener); }

  // While false, a choice in the author list does not rebuild the tree.
  bool refreshAuthor = false;
  AuthorEntryTable entries;
  AuthorNodeMap nodeMap;

  QComboBox* aCombo = nullptr;
  QLabel* an = nullptr;
  QPushButton* ClearList = nullptr;
  QPushButton* SelectList = nullptr;
  QTreeWidget* List2 = nullptr;
  QCheckBox* ASorted = nullptr;
  QPushButton* Command2 = nullptr;

  // Shows one author's block (name record, then its entries); mode 2 when
  // the window itself asks, 0 otherwise.
  void FillAuthorTree(const std::vector<QString>& block, int mode);
  // Refills the author list: "-- bitte hier wählen --", then every author.
  void FillAuthorCombo();

  Q_INVOKABLE void Author_Resize();
  void aCombo_Click();
  void ASorted_Click();
  void ClearList_Click();
  void SelectList_Click();
  void List2_DblClick();
  void Command2_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Form_Resize();
  void setWindowTools(bool enabled);
  QMdiSubWindow* subWindow() const;

  core::AppState& state_;
  QMdiArea* mdiArea_;
  ArticleOpener opener_;
  QLabel* comboCaption_ = nullptr;
  QLabel* anCaption_ = nullptr;
};

// "MenuOverviewAuthor": shows the register window (created when needed)
// with the author list filled and "-- bitte hier wählen --" chosen.
AuthorInfo* ShowAuthorRegister(core::AppState& state, QMdiArea* mdiArea);

}  // namespace overview
