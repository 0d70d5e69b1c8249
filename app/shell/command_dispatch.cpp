#include "shell/command_dispatch.h"

#include "common/numbers.h"
#include "core/app_state.h"
#include "core/global_fe_functions.h"
#include "core/product_title.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/rich_text_box.h"
#include "platform/tool_registry.h"
#include "platform/updates_lock.h"
#include "core/child_access.h"
#include "shell/child_kind.h"
#include "core/command_targets.h"
#include "shell/tool_catalog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>

#include <cmath>
#include <exception>
#include <utility>

namespace shell {
namespace {

using platform::MessageButtons;
using platform::MessageIcon;

QString hintTitle() { return core::productTitle() + QStringLiteral(" - Hinweis"); }

// Calls an entry point when its part has filled it.
template <typename Target, typename... Args>
void call(const Target& target, Args&&... args) {
  if (target) target(std::forward<Args>(args)...);
}

// Puts the caret at the end of the text and then at `position`, so that the
// target line comes into view from below.
void caretFromEnd(platform::RichTextBox& box, int position) {
  box.setSelStart(box.textLength());
  box.setSelStart(position);
}

// Resets the flag that marks an article as opened from a search hit on
// every way out of a hit-stepping command.
class OpenedFromSearchScope {
 public:
  explicit OpenedFromSearchScope(int& flag) : flag_(flag) { flag_ = -1; }
  ~OpenedFromSearchScope() { flag_ = 0; }
  OpenedFromSearchScope(const OpenedFromSearchScope&) = delete;
  OpenedFromSearchScope& operator=(const OpenedFromSearchScope&) = delete;

 private:
  int& flag_;
};

}  // namespace

const std::vector<Route>& CommandDispatch::routes() {
  using C = Command;
  static const std::vector<Route> table = {
      {tool::Backup, C::DataImExPort},
      {tool::Control, C::ModuleManager},
      {tool::MenuEditCopy, C::Copy},
      {tool::MenuEDitCut, C::Cut},
      {tool::MenuEditDelete, C::Delete},
      {tool::MenuEditPaste, C::Paste},
      {tool::MenuEditSelectAll, C::Selectall},
      {tool::MenuExtrasBible, C::Bible},
      {tool::MenuExtrasOptionsDisplay, C::DisplayOptions},
      {tool::MenuExtrasOptionsProg, C::ProgramOptions},
      {tool::MenuExtrasText, C::WordProcessor},
      {tool::MenuHelpHelp, C::Help},
      {tool::MenuHelpInet, C::WebPage},
      {tool::MenuHelpOrder, C::ProductInformation},
      {tool::MenuHelpProgInfo, C::About},
      {tool::MenuMainExit, C::Exit},
      {tool::MenuMainExport, C::Export},
      {tool::MenuMainPrint, C::Print},
      {tool::MenuNavHistory, C::History},
      {tool::MenuNavGoTo, C::GoTo},
      {tool::MenuNavGoBack, C::GoBack},
      {tool::MenuNavNext, C::NextArticle},
      {tool::MenuNavPre, C::PreviousArticle},
      {tool::MenuNavTMarker, C::TextMarkerMode},
      {tool::MenuNavMMarker, C::MarkerManager},
      {tool::MenuNavCBookmark, C::CreateBookmark},
      {tool::MenuNavMBookmark, C::BookmarkManager},
      {tool::MenuNavUp, C::PreviousHeading},
      {tool::MenuNavDown, C::NextHeading},
      {tool::MenuNoteExport, C::NoteExport},
      {tool::MenuNoteFont, C::NoteFont},
      {tool::MenuNoteNew, C::NoteOfArticle},
      {tool::MenuNoteSave, C::SaveNote},
      {tool::MenuNoteSearchAgain, C::NoteSearchAgain},
      {tool::MenuNoteSearchStart, C::NoteSearch},
      {tool::MenuNotesLoad, C::NotesList},
      {tool::MenuOverviewBibel, C::BookInfo, 3},
      {tool::MenuOverviewBildnachweis, C::BookInfo, 2},
      {tool::OverviewBIB, C::BibView},
      {tool::OV_TS, C::BibViewTS},
      {tool::OverviewSW, C::SwView},
      {tool::MenuOverviewAuthor, C::AuthorRegister},
      {tool::MenuOverviewBuch1, C::ReopenOverview},
      {tool::MenuOverviewIndex, C::ArticleContents},
      {tool::MenuOverviewMitarbeiter, C::BookInfo, 0},
      {tool::MenuOverviewShortCuts, C::Abbreviations},
      {tool::MenuOverviewTextnachweis, C::BookInfo, 1},
      {tool::MenuSearchWord, C::SearchDialog},
      {tool::MenuSearchWordAgain, C::NextHit, 0},
      {tool::MenuSerachAgainBack, C::PreviousHit},
      {tool::MenuSearchNewItemList, C::HitListPane},
      {tool::MenuWindowCloseAll, C::CloseAll},
      {tool::MenuWindMiniAll, C::MinimiseAll},
      {tool::MenuWindowClose, C::CloseActive},
      {tool::MenuWindowMini, C::MinimiseActive},
      {tool::MenuWindowNeb, C::TileSideBySide},
      {tool::MenuWindowUber, C::TileOneAboveOther},
      {tool::MenuWindowUberl, C::Cascade},
      {tool::Oeffnen, C::ReopenOverview},
      {tool::Speichern, C::Export},
      {tool::Drucken, C::PrintWithoutDialog},
      {tool::Kopieren, C::Copy},
      {tool::Suchen, C::SearchDialog},
      {tool::Find2, C::NextHit, 1},
      {tool::Find3, C::PreviousHit},
      {tool::Zurueck, C::Back},
      {tool::Weiter, C::Forward},
      {tool::History, C::History},
      {tool::F1, C::TileSideBySide},
      {tool::F2, C::TileOneAboveOther},
      {tool::F3, C::Cascade},
      {tool::note, C::NoteOfArticle},
      {tool::NoteList, C::NotesList},
      {tool::Hilfe, C::Help},
      {tool::Text, C::WordProcessor},
      {tool::Bible, C::Bible},
      {tool::BookmarkIcon, C::CreateBookmark},
      {tool::BookmarkMgrIcon, C::BookmarkManager},
      {tool::TMarkerCreate, C::TextMarkerMode},
      {tool::TMarkerM, C::MarkerManager},
      // The article context menu opens the Bible-reference dialog for every
      // Bible program that has one, as the menu and the icon do.
      {tool::TCBible, C::Bible},
      {tool::TCCopy, C::Copy},
      {tool::TCExport, C::Export},
      {tool::TCNote, C::NoteOfArticle},
      {tool::TCopenContent, C::ArticleContents},
      {tool::TCPrint, C::Print},
      {tool::TCSelectAll, C::Selectall},
      {tool::TCSearch, C::SearchDialog},
      {tool::TCTextprog, C::WordProcessor},
      {tool::TBCopy, C::Copy},
      {tool::TBPrint, C::Print},
      {tool::TBExport, C::Export},
      {tool::TGText, C::PictureText},
      {tool::TBText, C::WordProcessor},
      {tool::TNCopy, C::Copy},
      {tool::TNCut, C::Cut},
      {tool::TNDel, C::Delete},
      {tool::TNPaste, C::Paste},
      {tool::TNSelectAll, C::Selectall},
      {tool::menuVideo, C::Videos},
      {tool::MenuHelpHB, C::HandbookNotice},
  };
  return table;
}

std::optional<Route> CommandDispatch::routeOf(const QString& name) {
  for (const Route& route : routes())
    if (name == QString::fromUtf8(route.name)) return route;
  return std::nullopt;
}

CommandDispatch::CommandDispatch(core::AppState& state, core::CommandTargets& targets, Windows windows)
    : state_(state), targets_(targets), windows_(std::move(windows)) {}

bool CommandDispatch::dispatch(const QString& name) {
  const std::optional<Route> route = routeOf(name);
  if (!route) return false;
  try {
    run(*route, name);
  } catch (const std::exception& e) {
    if (state_.services.dialogs)
      state_.services.dialogs->message(
          windows_.owner,
          QStringLiteral("Der Befehl konnte nicht ausgeführt werden.\n%1")
              .arg(QString::fromLocal8Bit(e.what())),
          MessageIcon::Critical, MessageButtons::Ok, QStringLiteral("Fehler"));
  } catch (...) {
    if (state_.services.dialogs)
      state_.services.dialogs->message(
          windows_.owner, QStringLiteral("Der Befehl konnte nicht ausgeführt werden."),
          MessageIcon::Critical, MessageButtons::Ok, QStringLiteral("Fehler"));
  }
  return true;
}

void CommandDispatch::run(const Route& route, const QString& name) {
  QWidget* const active = windows_.active ? windows_.active() : nullptr;
  const ChildKind kind = childKind(active);
  core::ArticleAccess* const article = kind == ChildKind::Article ? articleAccess(active) : nullptr;
  core::NoteAccess* const note = kind == ChildKind::Note ? noteAccess(active) : nullptr;
  core::PictureAccess* const picture = kind == ChildKind::Picture ? pictureAccess(active) : nullptr;
  platform::Dialogs* const dialogs = state_.services.dialogs;
  platform::ToolRegistry* const tools = state_.services.tools;
  core::CommandTargets& t = targets_;

  const auto tell = [&](const QString& text, MessageIcon icon, const QString& title) {
    if (dialogs) dialogs->message(windows_.owner, text, icon, MessageButtons::Ok, title);
  };

  switch (route.command) {
    case Command::DataImExPort: return call(t.OpenDataImExPort);
    case Command::ModuleManager: return call(t.OpenModuleManager);
    case Command::Copy: return call(t.Copy);
    case Command::Cut:
      if (kind == ChildKind::Note) call(t.Cut);
      return;
    case Command::Delete:
      if (kind == ChildKind::Note) call(t.Delete);
      return;
    case Command::Paste:
      if (kind == ChildKind::Note) call(t.Paste);
      return;
    case Command::Selectall: return call(t.Selectall);
    case Command::Bible: {
      const int type = common::readLenientInt(state_.ProgramOptions.itype.toStdString());
      if (type == 1 || type == 4)
        call(t.ShowBibelSt);
      else if (type == 2)
        call(t.ShowBibVostikon);
      return;
    }
    case Command::DisplayOptions: return call(t.ShowDisplayOptions);
    case Command::ProgramOptions: return call(t.ShowProgramOptions);
    case Command::WordProcessor: {
      if (state_.ProgramOptions.interface2 != QLatin1String("active")) {
        tell(QStringLiteral("Es wurde noch keine Textverarbeitung konfiguriert."),
             MessageIcon::Information, hintTitle());
        return;
      }
      // The path is one program file, started without a shell.
      const QString program = state_.ProgramOptions.int_text;
      const bool started = !program.trimmed().isEmpty() && state_.services.launcher &&
                           state_.services.launcher->startProgram(program, {});
      if (!started)
        tell(QStringLiteral("Der angegebene Pfad ist ungültig. Bitte prüfen Sie den Pfad unter "
                            "Extras/Programmeinstellungen"),
             MessageIcon::Information, hintTitle());
      return;
    }
    case Command::Help: return call(t.ShowHelp);
    case Command::WebPage: return call(t.OpenProductWebPage);
    case Command::ProductInformation: return call(t.ShowProductInformation);
    case Command::About: return call(t.ShowAbout);
    case Command::Exit: return call(t.Exit);
    case Command::Export: return call(t.Export);
    case Command::Print:
    case Command::PrintWithoutDialog: {
      const bool withDialog = route.command == Command::Print;
      // Without a printer of the system only the print dialog can print, into
      // a file it asks for; printing without it would print nowhere.
      if (state_.NoPrinter && !withDialog) {
        tell(QStringLiteral("Es wurde kein Drucker auf diesem System installiert."),
             MessageIcon::None, core::productTitle());
        return;
      }
      if (article) {
        if (withDialog) return article->PrintText();
        platform::UpdatesLock lock(article->window());
        article->PrintText1();
      } else if (picture) {
        if (withDialog) return picture->PrintText();
        platform::UpdatesLock lock(picture->window());
        picture->PrintText1();
      } else if (note) {
        // A note has one way to print, through the printer dialog, for the
        // menu's print command and the toolbar's alike.
        return call(t.PrintNote);
      }
      return;
    }
    case Command::History: return call(t.ShowHistory);
    case Command::GoTo: return call(t.ShowGoTo);
    case Command::GoBack: {
      if (!article) return;
      platform::RichTextBox& box = article->textfeld();
      const double last = article->lastSelPosition();
      if (last > 0)
        caretFromEnd(box, static_cast<int>(std::lround(last)));
      else
        box.setSelStart(1);
      return;
    }
    case Command::NextArticle: return call(t.NextArticle);
    case Command::PreviousArticle: return call(t.PreviousArticle);
    case Command::TextMarkerMode: {
      const QString other = name == QLatin1String(tool::MenuNavTMarker)
                                ? QString::fromUtf8(tool::TMarkerCreate)
                                : QString::fromUtf8(tool::MenuNavTMarker);
      const bool wasChecked = tools && tools->isChecked(name);
      if (tools) {
        tools->setChecked(name, !wasChecked);
        tools->setChecked(other, !wasChecked);
      }
      state_.TextMarkerMode = !wasChecked;
      return;
    }
    case Command::MarkerManager: return call(t.ShowMarkerManager);
    case Command::CreateBookmark: {
      if (kind != ChildKind::Article) return;
      if (article) {
        const platform::RichTextBox& box = article->textfeld();
        if (box.selUnderline() == platform::RichTextBox::TriState::On &&
            box.selBold() == platform::RichTextBox::TriState::Off) {
          tell(QStringLiteral("An dieser Textposition ist es nicht möglich ein Lesezeichen zu "
                              "erstellen, da es sich bei dieser Textpassage um einen Verweis "
                              "handelt."),
               MessageIcon::Information, core::productTitle());
          return;
        }
      }
      return call(t.ShowBookmarkDialog);
    }
    case Command::BookmarkManager: return call(t.ShowBookmarkManager);
    case Command::PreviousHeading:
    case Command::NextHeading: {
      if (!article || !t.FindJumpMark) return;
      const bool down = route.command == Command::NextHeading;
      platform::UpdatesLock lock(article->window());
      platform::RichTextBox& box = article->textfeld();
      const double target = t.FindJumpMark(box.selStart(), down ? 0 : 1, article->JumpPosList());
      if (target == -1) return;
      const int position = static_cast<int>(std::lround(target));
      if (down)
        caretFromEnd(box, position);
      else
        box.setSelStart(position);
      box.setSelLength(0);
      return;
    }
    case Command::NoteExport: return call(t.SaveNoteAs);
    case Command::NoteFont:
      if (kind == ChildKind::Note) call(t.NoteFont);
      return;
    case Command::NoteOfArticle:
      if (article) call(t.OpenNoteForArticle, article->thisRef(), article->caption());
      return;
    case Command::SaveNote: {
      if (!note || !t.StoreNote) return;
      const int slot =
          t.StoreNote(note->NCaption().text(), note->thisRef(), note->notizfeld().textRtf());
      // A note that could not be stored stays marked as unsaved.
      if (slot <= 0) return;
      note->setNArray_Number(slot);
      const QString noteRef = note->ThisNoteRef();
      for (QWidget* window : windows_.open ? windows_.open() : QList<QWidget*>{}) {
        if (childKind(window) != ChildKind::Article) continue;
        core::ArticleAccess* shown = articleAccess(window);
        if (!shown || shown->thisRef() != noteRef) continue;
        shown->setMiniToolEnabled(QStringLiteral("nok"), true);
        break;
      }
      note->setUnsaved(false);
      note->setOwnToolEnabled(QStringLiteral("Speichern"), false);
      note->setOwnToolEnabled(QStringLiteral("notizen_liste 1"), true);
      return;
    }
    case Command::NoteSearchAgain: return call(t.SearchInNoteAgain);
    case Command::NoteSearch: return call(t.SearchInNote);
    case Command::NotesList: return call(t.ShowNotesList);
    case Command::BookInfo: return call(t.ShowBookInfo, route.argument);
    case Command::BibView: return call(t.ShowBibView);
    case Command::BibViewTS: return call(t.ShowBibViewTS);
    case Command::SwView: return call(t.ShowSwView);
    case Command::AuthorRegister: return call(t.ShowAuthorRegister);
    case Command::ReopenOverview: return call(t.ReopenOverview);
    case Command::ArticleContents: {
      if (!article) return;
      platform::UpdatesLock lock(article->window());
      QString ref = article->thisRef();
      call(t.ReopenOverview);
      if (const std::optional<int32_t> row = core::GlobalFEFunctions::RefModuleNo(ref))
        call(t.ShowGroupContents, static_cast<int>(*row));
      return;
    }
    case Command::Abbreviations: return call(t.ShowAbbreviations);
    case Command::SearchDialog: return call(t.ShowSearchDialog);
    case Command::NextHit: {
      core::SearchState& s = state_.Search;
      s.HitDirection = 1;
      if (!article || article->thisSearch().isEmpty()) return;
      OpenedFromSearchScope fromSearch(s.OpenedFromSearch);
      s.HitListEnd = 0;
      // A hit found by an earlier step, perhaps in another window, must not
      // count for this one.
      s.HitFound = 0;
      call(t.GotoNeighbourHit, 1);
      if (s.HitNotInList == -1) {
        call(t.GotoNeighbourBookHit, 1);
        s.HitFound = 0;
      }
      if (s.HitFound == 0) call(t.SelectHitInActiveWindow);
      if (s.HitListEnd == -1)
        tell(QStringLiteral("Der letzte Treffer der Suche wurde erreicht."),
             MessageIcon::Information,
             route.argument == 0 ? hintTitle() : QStringLiteral("Hinweis"));
      return;
    }
    case Command::PreviousHit: {
      core::SearchState& s = state_.Search;
      if (!article || article->thisSearch().isEmpty()) return;
      OpenedFromSearchScope fromSearch(s.OpenedFromSearch);
      s.HitFound = 0;
      s.HitDirection = 2;
      call(t.GotoNeighbourHit, 0);
      if (s.HitFound == 0) {
        s.HitDirection = 2;
        call(t.SelectHitInActiveWindow);
        if (s.HitFound == 0) {
          call(t.GotoNeighbourBookHit, 0);
          call(t.SelectHitInActiveWindow);
        }
      }
      // The article shown now (stepping may have shown another one).
      QString ref = article->thisRef();
      QString articleText = ref;
      const std::optional<int32_t> row = core::GlobalFEFunctions::RefModuleNo(ref);
      const std::optional<int32_t> number = core::GlobalFEFunctions::RefArticleNo(articleText);
      if (!row || !number) return;
      const QString hitId =
          QString::number(1000000LL + static_cast<long long>(*row) * 10000 + *number);
      const qsizetype at = article->thisResultList().indexOf(hitId);
      if ((at == 0 || at < 0) && article->textfeld().selLength() == 0)
        tell(QStringLiteral("Der erste Treffer der Suche wurde erreicht."),
             MessageIcon::Information, QStringLiteral("Hinweis"));
      return;
    }
    case Command::HitListPane: {
      if (!article) return;
      const bool wasChecked = tools && tools->isChecked(name);
      if (tools) tools->setChecked(name, !wasChecked);
      article->setShowNewMatchList(!wasChecked);
      article->SResize();
      return;
    }
    case Command::CloseAll: return call(t.CloseAllWindows);
    case Command::MinimiseAll: return call(t.MinimiseAllWindows);
    case Command::CloseActive: return call(t.CloseActiveWindow);
    case Command::MinimiseActive: return call(t.MinimiseActiveWindow);
    case Command::TileSideBySide: return call(t.TileSideBySide);
    case Command::TileOneAboveOther: return call(t.TileOneAboveOther);
    case Command::Cascade: return call(t.Cascade);
    case Command::Back:
      if (kind == ChildKind::Overview)
        call(t.OverviewBack);
      else
        call(t.PreviousArticle);
      return;
    case Command::Forward:
      if (kind == ChildKind::Overview)
        call(t.OverviewNext);
      else
        call(t.NextArticle);
      return;
    case Command::PictureText:
      if (picture) picture->OpenRelText();
      return;
    case Command::Videos: {
      const QString player = core::joinPath(state_.ProgramPath, QStringLiteral("filme/start2.exe"));
      const bool started =
          state_.services.launcher && state_.services.launcher->startProgram(player, {});
      if (!started) {
        // 53: the file was not found; 75: it is there but cannot be started.
        const int error = QFileInfo::exists(player) ? 75 : 53;
        tell(QStringLiteral("Fehler beim Aufrufen der Anleitungsfilme. Datei wurde nicht "
                            "gefunden. (%1)")
                 .arg(error),
             MessageIcon::Information, hintTitle());
      }
      return;
    }
    case Command::HandbookNotice: return call(t.ShowHandbookNotice);
  }
}

}  // namespace shell
