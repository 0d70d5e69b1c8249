#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QMimeData;
class QPrinter;
class QWidget;

namespace platform {
class RichTextBox;
}

namespace core {

class ArticleView;

// What the article window calls of the windows and stores that other parts
// of the program provide: the history, the search, pictures, the author
// register and the Bible programs. The application state holds one set; a
// hook left empty does nothing (an author lookup without its hook finds
// nothing), so an article opens and shows even before those parts are there.
struct ArticleHooks {
  // MTextModul.OpenArticle: opens article `article` (from 1) of the module in
  // ModuleTable row `row` in a new article window, at the heading the state's
  // PendingJumpMark names. The windows that lead to articles (the overview,
  // the author register, the module information) open them through it.
  std::function<void(int article, int row)> OpenArticle;

  // MHistory.AddEntry: records the shown article (window caption, ArticleRef).
  std::function<void(const QString& caption, const QString& ref)> AddHistoryEntry;

  // MSearch.HighlightTerms: the answer (code page 1252) with the search words
  // ("word|word|") made bold. Empty hook: the answer unchanged.
  std::function<QByteArray(const QByteArray& answer, const QString& words)> HighlightTerms;

  // TextWindow.CreateMatchList: fills the window's MatchList with the
  // occurrences of the words in the shown plain text (CR LF, as `Text`).
  std::function<void(QWidget& window, const QString& plainText, const QString& words)>
      CreateMatchList;

  // Graphics.ShowPicture: shows the picture a picture link names.
  std::function<void(const QString& pictureName)> ShowPicture;

  // author.ShowAuthor: shows the author in the author register; -1 when it
  // found nothing. author.MapAuthorName: the register's spelling of a name
  // from an article (empty hook: the name itself).
  std::function<int(const QString& name, int mode)> ShowAuthor;
  std::function<QString(const QString& name)> MapAuthorName;

  // The Bible-program bridge: opens the reference of a Bible link (one line,
  // no line break) as the program options say.
  std::function<void(const QString& reference)> OpenBibleReference;

  // The note of the article (tool "nok"): Notes.OpenNoteForArticle with the
  // window's thisRef and caption.
  std::function<void(const QString& thisRef, const QString& caption)> OpenNoteForArticle;

  // The text-marker manager "Textmarker verwalten" (button `test`), modal.
  std::function<void()> ShowTextMarkerManager;

  // Once an article is shown: MNotes.UpdateNoteIndicator for `thisID`, then
  // Bookmark.ShowBookmarksInArticle and TextMarker.ShowMarkersInArticle for
  // the article `key` (module folder "*" article), on the active article
  // window (nullptr when the active child window is no article window).
  std::function<void(ArticleView* active, const QString& thisID, const QString& key)>
      ShowAnnotations;

  // Bookmark.FirstBookmarkPos: the shown position of the first bookmark at a
  // place in the text of the article `key`; -1 when none (empty hook: none).
  std::function<int(const QString& key)> FirstBookmarkPos;

  // TextMarker.MarkSelection: the window's selection becomes a text marker.
  std::function<void(ArticleView* active)> MarkSelection;

  // What the control's own copy and drag hand on of the shown text: its
  // selection without the bookmark signs (empty hook: the selection as it
  // stands). The caller owns the result.
  std::function<QMimeData*(const platform::RichTextBox& shown)> SelectionForTransfer;

  // Drucken.PrintRichText: prints the RTF with the margins (twips) on
  // `printer` (the one chosen in the printer dialog, set to one copy; nullptr:
  // the default printer); `isKGL` for articles of the KGL family. False when
  // nothing was printed: cancelled, or the printer could not begin (and the
  // user was told).
  std::function<bool(QPrinter* printer, const QString& rtf, int left, int top, int right,
                     int bottom, bool isKGL)>
      PrintRichText;

  // TextWindow.SList2_DblClick: a double click on the hit-list pane.
  std::function<void(QWidget& window)> HitListDoubleClick;
};

}  // namespace core
