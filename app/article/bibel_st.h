#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace article {

class BibleBridge;

// "Bibelstelle aufschlagen": a typed reference for the Bible program of
// kinds 1 and 4. Stays open after a start until the user closes it.
class BibelSt : public QDialog {
  Q_OBJECT

 public:
  BibelSt(BibleBridge& bridge, const QString& itype, QWidget* parent = nullptr);

  void Command1_Click();
  void Command2_Click();

  QLineEdit* VOSTIWINSt = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  BibleBridge& bridge_;
};

}  // namespace article
