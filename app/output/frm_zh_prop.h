#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace core {
struct ModuleRow;
}

namespace output {

// "Eigenschaften": title, folder, picture file and group title of one module.
class frm_zh_prop : public QDialog {
  Q_OBJECT

 public:
  explicit frm_zh_prop(QWidget* parent = nullptr);

  // Fills the four labels from a row of the module table.
  void fill(const core::ModuleRow& row);

  void Command1_Click() { accept(); }

  QLabel* Label1 = nullptr;
  std::array<QLabel*, 4> Label2{};
  QPushButton* Command1 = nullptr;
};

}  // namespace output
