#pragma once

#include "article/bible_commands.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace core {
struct AppState;
}
namespace platform {
class UserSettingsStore;
enum class MessageIcon;
}  // namespace platform

namespace article {

// Hands a Bible reference to the external Bible program the options name
// (`itype`), through the state's Launcher, and tells the user when the start
// fails. Keeps nothing between calls: options and the bridge folder of kind 4
// are read afresh every time.
class BibleBridge {
 public:
  // The win.ini of the user's configuration folder and the program's own
  // settings store; the hint window sMMB_frmTip.
  BibleBridge(core::AppState& state, QWidget* owner);
  ~BibleBridge();
  BibleBridge(const BibleBridge&) = delete;
  BibleBridge& operator=(const BibleBridge&) = delete;

  // For tests: another win.ini, settings store or hint window.
  void setWinIniPath(const QString& path) { winIniPath_ = path; }
  void setSettingsStore(platform::UserSettingsStore* store) { settings_ = store; }
  void setHintWindow(std::function<void()> show) { showHint_ = std::move(show); }

  // The Bible branch of following a link: the reference as the link gives it
  // (trimmed, cut to its line). Looks at `itype` only.
  void FollowLink(const QString& reference);
  // "Bibelstelle aufschlagen ..." of BibelSt (kinds 1 and 4).
  void BibelStOpen(const QString& typedReference);
  // "Bibelstelle aufschlagen ..." of BibVostikon (kind 2).
  void BibVostikonOpen(const QString& book, const QString& chapter, const QString& verse);

  // GF_SMMB_Interface: kind 4 through the bridge program.
  void ShowBibleRef(const QString& reference);
  // The bridge folder of win.ini ([TQX_SMMB] app) with a final "/"; "/" alone
  // when none is configured.
  QString GetBridgePath() const;
  void AskBridgeUpdate();
  void RunBridgeUpdate();

  platform::UserSettingsStore& settings();

 private:
  bool start(const ProgramStart& start);
  void message(const QString& text, platform::MessageIcon icon, const QString& title);
  bool startOrWarn(const ProgramStart& start);

  core::AppState& state_;
  QWidget* owner_;
  QString winIniPath_;
  platform::UserSettingsStore* settings_ = nullptr;
  std::unique_ptr<platform::UserSettingsStore> ownSettings_;
  std::function<void()> showHint_;
};

}  // namespace article
