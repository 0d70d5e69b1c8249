#include "article/bible_bridge.h"

#include "article/smmb_frm_tip.h"
#include "core/app_state.h"
#include "core/global_fe_functions.h"
#include "core/ini_dec.h"
#include "core/product_title.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/user_settings_store.h"

namespace article {
namespace {

using core::GlobalFEFunctions::RemoveBlanks;
using core::GlobalFEFunctions::TrimBlanks;
using platform::MessageIcon;

bool interfaceActive(const core::AppState& state) {
  return state.ProgramOptions.interface1 == QStringLiteral("active");
}

}  // namespace

BibleBridge::BibleBridge(core::AppState& state, QWidget* owner)
    : state_(state), owner_(owner), winIniPath_(core::INIDec::WinIniPath()) {}

BibleBridge::~BibleBridge() = default;

platform::UserSettingsStore& BibleBridge::settings() {
  if (settings_) return *settings_;
  if (!ownSettings_) ownSettings_ = std::make_unique<platform::UserSettingsStore>();
  return *ownSettings_;
}

bool BibleBridge::start(const ProgramStart& start) {
  if (start.program.isEmpty() || !state_.services.launcher) return false;
  return state_.services.launcher->startProgram(start.program, start.arguments);
}

void BibleBridge::message(const QString& text, MessageIcon icon, const QString& title) {
  if (!state_.services.dialogs) return;
  state_.services.dialogs->message(owner_, text, icon, platform::MessageButtons::Ok, title);
}

bool BibleBridge::startOrWarn(const ProgramStart& program) {
  if (start(program)) return true;
  message(BibleMessages::pathMessage(), MessageIcon::Critical, QStringLiteral("Warnung"));
  return false;
}

void BibleBridge::FollowLink(const QString& reference) {
  const core::ProgramOptionsRecord& options = state_.ProgramOptions;
  switch (BibleKind(options.itype)) {
    case 3:
      message(BibleMessages::kind3Message(), MessageIcon::Information,
              QStringLiteral("Information"));
      break;
    case 1:
      startOrWarn(BibleProgramStart(options.int_bible, reference, WindowStyle::MinimizedFocus));
      break;
    case 4: ShowBibleRef(RemoveBlanks(reference)); break;
    case 2:
      startOrWarn(ConcordanceStart(state_.ProgramPath, options.int_bible,
                                   ConcordanceReferenceFromLink(reference, state_.BibAccess)));
      break;
    default: break;
  }
}

void BibleBridge::BibelStOpen(const QString& typedReference) {
  if (!interfaceActive(state_)) return;
  const core::ProgramOptionsRecord& options = state_.ProgramOptions;
  switch (BibleKind(options.itype)) {
    case 1:
      startOrWarn(BibleProgramStart(options.int_bible, typedReference, WindowStyle::NormalFocus));
      break;
    case 4: ShowBibleRef(RemoveBlanks(typedReference)); break;
    default: break;
  }
}

void BibleBridge::BibVostikonOpen(const QString& book, const QString& chapter,
                                  const QString& verse) {
  if (!interfaceActive(state_) || BibleKind(state_.ProgramOptions.itype) != 2) return;
  startOrWarn(
      ConcordanceStart(state_.ProgramPath, state_.ProgramOptions.int_bible,
                       ConcordanceReferenceFromDialog(book, chapter, verse, state_.BibAccess)));
}

QString BibleBridge::GetBridgePath() const {
  const QString folder = TrimBlanks(
      core::INIDec::ReadIniString(winIniPath_, QStringLiteral("TQX_SMMB"), QStringLiteral("app")));
  if (folder.endsWith(u'/')) return folder;
  return folder + u'/';
}

void BibleBridge::ShowBibleRef(const QString& reference) {
  const QString folder = GetBridgePath();
  if (folder == QStringLiteral("/")) {
    if (showHint_)
      showHint_();
    else
      sMMB_frmTip::ShowModal(state_, settings(), owner_);
    return;
  }
  if (!start(BridgeStart(folder, reference))) AskBridgeUpdate();
}

void BibleBridge::AskBridgeUpdate() {
  if (!state_.services.dialogs) return;
  if (state_.services.dialogs->message(owner_, BibleMessages::updateQuestion(), MessageIcon::None,
                                       platform::MessageButtons::YesNo,
                                       core::productTitle()) == platform::MessageResult::Yes)
    RunBridgeUpdate();
}

void BibleBridge::RunBridgeUpdate() {
  const auto starts = UpdaterStarts(state_.SmmbPackagePath);
  QString outcome;
  if (!start(starts[0])) {
    outcome = QStringLiteral("NF");
    if (start(starts[1])) outcome.clear();
  }
  if (outcome.isEmpty())
    message(BibleMessages::updateStarted(), MessageIcon::Information, core::productTitle());
  else
    message(BibleMessages::updateFailed(outcome), MessageIcon::Critical, core::productTitle());
}

}  // namespace article
