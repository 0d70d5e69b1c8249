#pragma once

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;

namespace core {
class MHistory;
}

namespace article {

// "History ...": the articles shown in this run, newest first. A double
// click reopens one in a new article window; "Aus History entfernen" takes
// the selected one out of the history.
class DHistory : public QDialog {
  Q_OBJECT

 public:
  // Opens an article (number, module row) in a new article window.
  using ArticleOpener = std::function<void(int article, int row)>;

  DHistory(core::MHistory& history, ArticleOpener openArticle, QWidget* parent = nullptr);

  void HClear_Click();
  void HClose_Click();
  void HList_DblClick();

  QListWidget* HList = nullptr;
  QPushButton* HClear = nullptr;
  QPushButton* HClose = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillList();
  void ClearList();
  // The selected list position; -1 when none.
  int selectedPosition() const;

  core::MHistory& history_;
  ArticleOpener openArticle_;
};

}  // namespace article
