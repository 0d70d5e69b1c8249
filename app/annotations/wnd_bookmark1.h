#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QRadioButton;

namespace core {
struct AppState;
}
namespace article {
class TextWindow;
}

namespace annotations {

// "Lesezeichen anlegen": the label and the kind of a new bookmark of the
// article window it was opened over.
class wndBookmark1 : public QDialog {
  Q_OBJECT

 public:
  wndBookmark1(core::AppState& state, QMdiArea* area, QWidget* parent = nullptr);

  // Shows the dialog modally over the area's active article window.
  static void showModal(core::AppState& state, QMdiArea* area);

  // The trimmed caption of the article window; the bookmark's article title.
  QString Btitle;

  QRadioButton* boption(int index) const { return index == 0 ? boption0_ : boption1_; }
  QLineEdit* Bezeichnung() const { return Bezeichnung_; }
  QPushButton* Command1() const { return Command1_; }
  QPushButton* Command2() const { return Command2_; }

  void Command1_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();

  core::AppState& state_;
  QPointer<QMdiArea> area_;
  QPointer<article::TextWindow> target_;
  QGroupBox* Frame1_ = nullptr;
  QGroupBox* Frame2_ = nullptr;
  QRadioButton* boption0_ = nullptr;
  QRadioButton* boption1_ = nullptr;
  QLineEdit* Bezeichnung_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
};

}  // namespace annotations
