#pragma once

#include <QDialog>

class QPushButton;

namespace core {

// The notice about the printed manual, shown modally from the help menu.
class DHandbuch : public QDialog {
  Q_OBJECT

 public:
  explicit DHandbuch(QWidget* parent = nullptr);

  void cmdOK_Click();

  QPushButton* cmdOK = nullptr;
};

}  // namespace core
