#pragma once

#include <QDialog>
#include <QPointer>

class QMdiArea;
class QPushButton;

namespace core {
struct AppState;
class KeyedTree;
}

namespace annotations {

// "Lesezeichen verwalten": every bookmark with its article's title,
// subtitle and author, to open or delete. After any deletion the article
// windows are shown anew when the window closes, however it is closed, so
// no window keeps the sign of a deleted bookmark.
class BookmarkManage : public QDialog {
  Q_OBJECT

 public:
  BookmarkManage(core::AppState& state, QMdiArea* area, QWidget* parent = nullptr);

  static void showModal(core::AppState& state, QMdiArea* area);

  // Set after one or all bookmarks were deleted; cleared by each filling.
  bool Killed = false;

  core::KeyedTree* BMList() const { return BMList_; }
  QPushButton* NClear() const { return NClear_; }
  QPushButton* Command1() const { return Command1_; }
  QPushButton* NClose() const { return NClose_; }

  // Fills the list anew from the bookmarks.
  void Form_Load();
  void BMList_Click();
  void BMList_DblClick();
  void BMList_KeyDown(int key);
  void Command1_Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString selectedKey() const;
  bool ask(const QString& question);

  core::AppState& state_;
  QPointer<QMdiArea> area_;
  core::KeyedTree* BMList_ = nullptr;
  QPushButton* NClear_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* NClose_ = nullptr;
};

}  // namespace annotations
