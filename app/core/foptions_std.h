#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace core {

// The question "Nachfrage" of the display options' "Standard ..." button: how
// far to reset to the standard values. "OK" sets the reset scope to 1 (the
// chosen element) or 2 (all elements), and leaves it as it was when neither
// option is chosen; "Abbrechen" leaves it alone. Option 0 is chosen when the
// window opens.
class FoptionsStd : public QDialog {
  Q_OBJECT

 public:
  FoptionsStd(int& resetScope, QWidget* parent = nullptr);

  QRadioButton* option(int index) const { return index == 0 ? option0_ : option1_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void takeAnswer();

  int& resetScope_;
  QRadioButton* option0_;
  QRadioButton* option1_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace core
