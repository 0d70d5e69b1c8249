#pragma once

#include "core/article_info.h"

#include <QRect>
#include <QString>
#include <QStringList>

class QMdiArea;

namespace core {
struct AppState;
}

namespace article {

class TextWindow;

// The facts MTextModul::ReadArticleInfo finds for an article in the table
// of contents; "#" means none.
using ArticleInfo = core::ArticleInfo;

// Opening and showing articles, their neighbours, facts about them from the
// module's files, and re-rendering the open article windows. Every article
// reaches the screen through OpenArticle or ShowArticle.
class MTextModul {
 public:
  // Opens article `article` (from 1) of the module in ModuleTable row `row`
  // in a new article window of `area`, which becomes its active child
  // window. Consumes PendingJumpMark and, for an article opened from a
  // search, SearchWordList; OpenedFromSearch is 0 afterwards. A module or
  // article that cannot be read shows as an empty article.
  static TextWindow* OpenArticle(core::AppState& state, QMdiArea* area, int article, int row);
  // Shows that article in the active article window instead of its article;
  // nothing when the active child window is no article window.
  static void ShowArticle(core::AppState& state, QMdiArea* area, int article, int row);

  // The previous / next article of the active article window's module; at
  // either end a message says so.
  static void PreviousArticle(core::AppState& state, QMdiArea* area);
  static void NextArticle(core::AppState& state, QMdiArea* area);

  // The module's number of articles: line 1 of its "text.cbs"; when that
  // cannot be read or gives no number, the article lines of "inhalt.cbs".
  static int GetArticleCount(const core::AppState& state, const QString& folder);
  // The last section heading ("|O") at or above the first line of the
  // module's table of contents that contains the title; "" when none. The
  // title is trimmed of blanks in place.
  static QString GetArticleSection(const core::AppState& state, QString& title,
                                   const QString& articleRef);
  // slot 0 & "*" & (i + 1) for the first slot i of 1..200 of the contents
  // title list (slot 0 names the module) whose text equals `text`; slot 0 &
  // "*" when none does.
  static QString ArticleRefFromKey(const QStringList& contentsTitleList, const QString& text);
  // The book-registry row of module number n (through the issue groups);
  // n itself when nothing names it.
  static int FindOverviewIndex(const core::AppState& state, int n);
  // Subtitle and author of the article titled `title` in the module folder.
  static ArticleInfo ReadArticleInfo(const core::AppState& state, const QString& title,
                                     const QString& folder);
  static ArticleInfo ResetArticleInfo() { return {}; }

  // Shows the article of every article window again (new styles, bookmarks
  // or markers) at the same first visible position, with its search words.
  static void RefreshAllTextWindows(core::AppState& state, QMdiArea* area);
  // The same for the windows that show the article `ref`.
  static void RefreshTextWindowsOfArticle(core::AppState& state, QMdiArea* area,
                                          const QString& ref);

  // The module folder of the text library (module row 0..300).
  static bool SetModulePath(core::AppState& state, int row);
  // "b" & row & "*" & article.
  static QString ArticleRef(int row, int article);
  // The title line: the module's label (its group title when the label holds
  // "/"), " - " and the section; trailing blanks and one final "-" removed.
  // Where a new article window stands in a window area of size `room` that
  // already holds `openWindows` child windows: four fifths of the room,
  // cascaded by the number of open windows and always wholly inside the room,
  // so that its text and its title band can be seen without scrolling.
  static QRect NewWindowGeometry(QSize room, int openWindows);
  // The frame size a new article window asks for in a window area of size
  // `room`: four fifths of it, at least 480 by 360.
  static QSize NewWindowSize(QSize room);
  static QString TitleLine(const QString& label, const QString& group, const QString& section);
};

}  // namespace article
