#include "annotations/annotation_windows.h"

#include "annotations/article_text.h"
#include "annotations/bookmark.h"
#include "annotations/bookmark_manage.h"
#include "annotations/d_notes.h"
#include "annotations/mnotes.h"
#include "annotations/notes.h"
#include "annotations/text_marker.h"
#include "annotations/text_marker_windows.h"
#include "annotations/wnd_bookmark1.h"
#include "core/app_state.h"
#include "core/command_targets.h"
#include "platform/rich_text_box.h"

#include <QMdiArea>
#include <QPointer>

namespace annotations {

void InstallArticleHooks(core::AppState& state) {
  core::ArticleHooks& hooks = state.ArticleHooks;
  hooks.ShowAnnotations = [&state](ArticleView* active, const QString& thisID, const QString& key) {
    MNotes::UpdateNoteIndicator(state, active, thisID);
    Bookmark::ShowBookmarksInArticle(state, active, key);
    TextMarker::ShowMarkersInArticle(state, active, key);
  };
  hooks.FirstBookmarkPos = [&state](const QString& key) {
    return Bookmark::FirstBookmarkPos(state, key);
  };
  hooks.MarkSelection = [&state](ArticleView* active) { TextMarker::MarkSelection(state, active); };
  hooks.SelectionForTransfer = [](const platform::RichTextBox& shown) {
    return withoutBookmarkSigns(shown)->ownSelectionMimeData();
  };
}

void InstallAnnotationWindows(core::AppState& state, QMdiArea* area) {
  InstallArticleHooks(state);
  QPointer<QMdiArea> shown(area);
  state.ArticleHooks.OpenNoteForArticle = [&state, shown](const QString& ref,
                                                          const QString& caption) {
    if (shown) Notes::OpenNoteForArticle(state, shown, ref, caption);
  };
  state.ArticleHooks.ShowTextMarkerManager = [&state, shown] {
    if (shown) TextMarkerWindows::showModal(state, shown);
  };
}

void FillCommandTargets(core::CommandTargets& targets, core::AppState& state, QMdiArea* area) {
  QPointer<QMdiArea> shown(area);
  targets.ShowBookmarkDialog = [&state, shown] {
    if (shown) wndBookmark1::showModal(state, shown);
  };
  targets.ShowBookmarkManager = [&state, shown] {
    if (shown) BookmarkManage::showModal(state, shown);
  };
  targets.ShowMarkerManager = [&state, shown] {
    if (shown) TextMarkerWindows::showModal(state, shown);
  };
  targets.OpenNoteForArticle = [&state, shown](const QString& ref, const QString& caption) {
    if (shown) Notes::OpenNoteForArticle(state, shown, ref, caption);
  };
  targets.SaveNoteAs = [&state, shown] { Notes::SaveActiveNoteAs(state, shown); };
  targets.PrintNote = [shown] { Notes::PrintActiveNote(shown); };
  targets.SearchInNote = [&state, shown] { Notes::SearchInActiveNote(state, shown); };
  targets.SearchInNoteAgain = [&state, shown] { Notes::SearchInActiveNoteAgain(state, shown); };
  targets.ShowNotesList = [&state, shown] {
    if (shown) DNotes::showModal(state, shown);
  };
}

}  // namespace annotations
