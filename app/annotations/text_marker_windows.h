#pragma once

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QMdiArea;
class QPushButton;
class QToolButton;

namespace core {
struct AppState;
class KeyedTree;
}

namespace annotations {

// "Textmarker verwalten": the colour of new text markers, and every marker
// by its article's title, to open or delete.
class TextMarkerWindows : public QDialog {
  Q_OBJECT

 public:
  TextMarkerWindows(core::AppState& state, QMdiArea* area, QWidget* parent = nullptr);

  static void showModal(core::AppState& state, QMdiArea* area);

  // Set when a marker was deleted with a button; cleared at load.
  bool Killed = false;

  QToolButton* MarkerColorField(int index) const { return MarkerColorField_[index]; }
  QToolButton* MyMarkerColor() const { return MyMarkerColor_; }
  core::KeyedTree* TMList() const { return TMList_; }
  QPushButton* eraseButton() const { return eraseButton_; }
  QPushButton* eraseAllButton() const { return eraseAllButton_; }
  QPushButton* NClose() const { return NClose_; }

  void MarkerColorField_Click(int index);
  void TMList_Click();
  void TMList_DblClick();
  void TMList_KeyDown(int key);
  void eraseButton_Click();
  void eraseAllButton_Click();
  void NClose_Click();

  // The four buttons' colours: blue, red, yellow, green.
  static QColor buttonColour(int index);

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillList();
  QString selectedKey() const;
  bool ask(const QString& question);

  core::AppState& state_;
  QPointer<QMdiArea> area_;
  std::array<QToolButton*, 4> MarkerColorField_{};
  QToolButton* MyMarkerColor_ = nullptr;
  core::KeyedTree* TMList_ = nullptr;
  QPushButton* eraseButton_ = nullptr;
  QPushButton* eraseAllButton_ = nullptr;
  QPushButton* NClose_ = nullptr;
  bool closedWithNClose_ = false;
};

// A small square button filled with a colour.
void paintColourButton(QToolButton* button, const QColor& colour);

}  // namespace annotations
