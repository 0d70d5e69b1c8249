#pragma once

#include <QDialog>
#include <QString>

#include <map>

class QLabel;
class QPushButton;
class QTabWidget;

namespace core {
struct AppState;
}

namespace overview {

// The about box: who made the program and the content, how to reach them,
// and their web pages. Modal.
class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(core::AppState& state, QWidget* parent = nullptr);

  // The indexes of the labels that are links, and their targets.
  static constexpr int kLinkIndexes[] = {22, 12, 13, 18, 21, 25};
  static QString linkTarget(int index);

  QTabWidget* SSTab1 = nullptr;
  // The labels of the box by their index; the link labels among them.
  std::map<int, QLabel*> Label2;
  QLabel* version = nullptr;
  QPushButton* cmdOK = nullptr;

  void Label2_Click(int index);
  void cmdOK_Click() { accept(); }

 private:
  core::AppState& state_;
};

// "MenuHelpProgInfo": shows the about box modally over `parent`.
void ShowAbout(core::AppState& state, QWidget* parent);

}  // namespace overview
