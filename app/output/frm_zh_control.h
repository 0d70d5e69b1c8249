#pragma once

#include <QDialog>
#include <QIcon>
#include <QMap>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QMdiArea;
class QPushButton;
class QTreeWidget;

namespace core {
struct AppState;
struct ModuleRow;
}  // namespace core

namespace core {
class MainWindowAccess;
}

namespace output {

class UserFileOps;
class frm_zh_prop;

// The legend key of a module: its kind key when it is one of the four,
// else chosen from the label in lower case ("kgl", then "mro", then "tis";
// the last that fits wins; "zh_cd" when none does).
QString modulePictureKey(const core::ModuleRow& row);

// "Modul-/Ausgabenverwaltung": every installed module in a tree with the
// picture of its family, and the removal of one.
class frm_zh_control : public QDialog {
  Q_OBJECT

 public:
  frm_zh_control(core::AppState& state, QMdiArea* area, QWidget* parent = nullptr,
                 std::shared_ptr<UserFileOps> files = {});
  ~frm_zh_control() override;

  void Form_Load();
  void List2_Click();
  void List2_DblClick();
  void delbutton_Click();
  void Command2_Click();

  // True once a module has been removed in this opening.
  bool resetApp = false;

  // After closing: the start-up again (a module was removed), or the overview.
  std::function<void()> reinitialise;
  std::function<void()> showOverview;
  // Closes the content windows before a removal; false when one stays open.
  // Without it every child window but the overview is closed.
  std::function<bool()> closeContentWindows;
  // Shows the filled properties; modally when not set.
  std::function<void(frm_zh_prop&)> showProperties;

  QLabel* Label1 = nullptr;
  QTreeWidget* List2 = nullptr;
  QListWidget* pList = nullptr;
  QMap<QString, QIcon> ListPics;
  QPushButton* delbutton = nullptr;
  QPushButton* Command2 = nullptr;

  void done(int result) override;

 private:
  bool closeWindows();
  void cannotRemove();

  core::AppState& state_;
  QMdiArea* area_;
  std::shared_ptr<UserFileOps> files_;
  bool finished_ = false;
};

// The tool "Control": the module manager, modally.
void ShowModuleManager(core::AppState& state, QMdiArea* area, core::MainWindowAccess& main);

}  // namespace output
