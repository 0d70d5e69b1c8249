#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace core {
struct AppState;
}
namespace platform {
class UserSettingsStore;
}

namespace article {

// The hint that the Selvanor Multimedia Bibel was not found, with its web
// address and the choice to see the hint again. The choice is kept in the
// settings store ("Options", "Show Tips at Startup": "1" or "0").
class sMMB_frmTip : public QDialog {
  Q_OBJECT

 public:
  sMMB_frmTip(core::AppState& state, platform::UserSettingsStore& settings,
              QWidget* parent = nullptr);

  // The web page behind `Label3`.
  static QString webAddress();
  // False when the user chose not to see the hint again.
  static bool ShowsAgain(const platform::UserSettingsStore& settings);
  // Shows the hint modally unless the user chose not to see it again.
  static void ShowModal(core::AppState& state, platform::UserSettingsStore& settings,
                        QWidget* owner);

  void chkLoadTipsAtStartup_Click();
  void cmdOK_Click();
  void Label3_Click();

  QCheckBox* chkLoadTipsAtStartup = nullptr;
  QPushButton* cmdOK = nullptr;
  QLabel* Label3 = nullptr;

 private:
  core::AppState& state_;
  platform::UserSettingsStore& settings_;
};

}  // namespace article
