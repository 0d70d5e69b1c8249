#include "shell/main_window_commands.h"

#include "annotations/mnotes.h"
#include "article/mtextmodul.h"
#include "article/sprungmarken.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/help.h"
#include "core/order.h"
#include "core/product_title.h"
#include "core/url_launch.h"
#include "output/data_im_ex_port.h"
#include "output/foptions.h"
#include "output/frm_zh_control.h"
#include "output/poptions.h"
#include "overview/author_info.h"
#include "overview/book_info.h"
#include "overview/display_book_info.h"
#include "overview/frm_about.h"
#include "overview/module_def.h"
#include "overview/new_book.h"
#include "overview/short_cuts.h"
#include "platform/dialogs.h"
#include "search/index_window.h"
#include "search/module2.h"
#include "search/search_dialog_launch.h"
#include "shell/child_kind.h"
#include "shell/hit_stepping_access.h"
#include "shell/main_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

MainWindowCommands::MainWindowCommands(core::AppState& state, QMdiArea* area, QWidget* owner)
    : active([this] { return activeChild(); }, state.services.dialogs, owner),
      windows(area, state.services.dialogs, owner),
      dispatch(state, targets,
               CommandDispatch::Windows{[this] { return activeChild(); },
                                        [this] { return openChildren(); }, owner}),
      area_(area) {
  targets.Copy = [this] { active.Copy(); };
  targets.Cut = [this] { active.Cut(); };
  targets.Delete = [this] { active.Delete(); };
  targets.Paste = [this] { active.Paste(); };
  targets.Selectall = [this] { active.Selectall(); };
  targets.Export = [this] { active.Export(); };
  targets.NoteFont = [this] { active.NoteFont(); };

  targets.CloseAllWindows = [this] { windows.CmdCloseAllWindows(); };
  targets.MinimiseAllWindows = [this] { windows.MinimiseAllWindows(); };
  targets.CloseActiveWindow = [this] { windows.CloseActiveWindow(); };
  targets.MinimiseActiveWindow = [this] { windows.MinimiseActiveWindow(); };
  targets.TileSideBySide = [this] { windows.Arrange(WindowCommands::Arrangement::SideBySide); };
  targets.TileOneAboveOther = [this] {
    windows.Arrange(WindowCommands::Arrangement::OneAboveOther);
  };
  targets.Cascade = [this] { windows.Arrange(WindowCommands::Arrangement::Overlapping); };

  targets.ShowHelp = [&state, owner] {
    const core::Outcome shown = core::HELP::ShowHelp(state);
    if (!shown && state.services.dialogs)
      state.services.dialogs->message(owner, shown.error, platform::MessageIcon::Information,
                                      platform::MessageButtons::Ok,
                                      core::productTitle() + QStringLiteral(" - Hinweis"));
  };
  targets.NextArticle = [&state, area] { article::MTextModul::NextArticle(state, area); };
  targets.PreviousArticle = [&state, area] { article::MTextModul::PreviousArticle(state, area); };
  targets.FindJumpMark = [](double position, int direction, const QString& list) {
    return article::Sprungmarken::FindJumpMark(position, direction, list);
  };
  targets.ReopenOverview = [&state, area] { overview::ReopenOverview(state, area); };
  targets.ShowGroupContents = [area](int row) {
    if (overview::NewBook* book = overview::FindOverview(area)) {
      overview::Module_Def::LoadGroupContents(*book, row);
      overview::Module_Def::SetOverviewView(*book, 4);
    }
  };
  targets.OverviewBack = [area] {
    if (overview::NewBook* book = overview::FindOverview(area)) book->btnback_R();
  };
  targets.OverviewNext = [area] {
    if (overview::NewBook* book = overview::FindOverview(area)) book->btnnext_R();
  };
  targets.ShowSearchDialog = [&state, area, owner] {
    search::ShowSearchDialog(state, area, owner);
  };
  targets.ShowBibView = [&state, area] {
    search::ShowIndexWindow(state, area, search::IndexKind::Bib);
  };
  targets.ShowBibViewTS = [&state, area] {
    search::ShowIndexWindow(state, area, search::IndexKind::BibTs);
  };
  targets.ShowSwView = [&state, area] {
    search::ShowIndexWindow(state, area, search::IndexKind::Sw);
  };
  // The search's own steps through its hits; the order of the steps and the
  // messages are the dispatch's.
  targets.GotoNeighbourHit = [this, &state, area](int direction) {
    HitSteppingAccess env(state, area, [this] { return activeChild(); });
    search::MSearch::GotoNeighbourHit(state.Search, env, direction);
  };
  targets.GotoNeighbourBookHit = [this, &state, area](int direction) {
    HitSteppingAccess env(state, area, [this] { return activeChild(); });
    search::MSearch::GotoNeighbourBookHit(state.Search, env, direction);
  };
  targets.SelectHitInActiveWindow = [this, &state, area] {
    HitSteppingAccess env(state, area, [this] { return activeChild(); });
    search::MSearch::SelectHitInActiveWindow(env);
  };
  // The user data and the module manager may start the program over.
  targets.OpenDataImExPort = [&state, area, owner] {
    if (auto* main = qobject_cast<MainWindow*>(owner)) output::ShowDataImExPort(state, area, *main);
  };
  targets.OpenModuleManager = [&state, area, owner] {
    if (auto* main = qobject_cast<MainWindow*>(owner))
      output::ShowModuleManager(state, area, *main);
  };
  targets.ShowDisplayOptions = [&state, area, owner] {
    output::ShowDisplayOptions(state, area, owner);
  };
  targets.ShowProgramOptions = [&state, area, owner] {
    output::ShowProgramOptions(state, area, owner);
  };
  // The store tells the user itself why it refused a note.
  targets.StoreNote = [&state](const QString& title, const QString& key, const QString& rtf) {
    const annotations::MNotes::Stored stored =
        annotations::MNotes::StoreNote(state, title, key, rtf);
    return stored.outcome ? stored.slot : 0;
  };
  targets.ShowBookInfo = [this, &state, area](int page) {
    overview::ShowBookInfoPage(state, area, page, infoModuleRow());
  };
  targets.ShowAuthorRegister = [&state, area] { overview::ShowAuthorRegister(state, area); };
  targets.ShowAbbreviations = [&state, owner] { overview::ShowShortCuts(state, owner); };
  targets.ShowAbout = [&state, owner] { overview::ShowAbout(state, owner); };
  targets.OpenProductWebPage = [&state, owner] {
    core::URL_Launch::OpenURL(state, core::Order::address(core::Order::kLinks - 1), owner);
  };
}

QWidget* MainWindowCommands::activeChild() const {
  if (!area_) return nullptr;
  QMdiSubWindow* sub = area_->currentSubWindow();
  return sub ? sub->widget() : nullptr;
}

std::optional<int> MainWindowCommands::infoModuleRow() const {
  using Active = overview::DisplayBookInfo::ActiveWindow;
  QWidget* active = activeChild();
  Active kind = Active::Other;
  std::optional<int> articleRow;
  bool standardTab = true;
  int module = -1;
  int moduleExt = -1;
  switch (childKind(active)) {
    case ChildKind::None: kind = Active::None; break;
    case ChildKind::Article:
      kind = Active::Article;
      if (auto* text = qobject_cast<article::TextWindow*>(active); text && text->moduleRow >= 0)
        articleRow = text->moduleRow;
      break;
    case ChildKind::Overview:
      kind = Active::Overview;
      if (auto* book = qobject_cast<overview::NewBook*>(active)) {
        standardTab = book->selectedTab() == 1;
        module = book->module;
        moduleExt = book->module_ext;
      }
      break;
    default: break;
  }
  return overview::DisplayBookInfo::InfoModuleRow(kind, articleRow, standardTab, module, moduleExt);
}

QList<QWidget*> MainWindowCommands::openChildren() const {
  QList<QWidget*> children;
  if (!area_) return children;
  for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder))
    if (QWidget* content = sub->widget()) children << content;
  return children;
}

}  // namespace shell
