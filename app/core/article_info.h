#pragma once

#include <QString>
#include <QStringList>

namespace core {

// What a module's table of contents says of one article: its subtitle and
// author; "#" means none.
struct ArticleInfo {
  QString ArticleInfoSubtitle = QStringLiteral("#");
  QString ArticleInfoAuthor = QStringLiteral("#");
  // Whether the scan ended inside the article's entry.
  bool ArticleInfoTitleFound = false;
  bool ArticleInfoNoMrO = true;
  // A line holding "MrO" came before: the module is an MrO issue, whose
  // "|U" lines are no subtitles.
  bool ArticleInfoMrO = false;
  // The subtitle taken, "" when none.
  QString result;
};

// The one reader of an article's subtitle and author in the lines of its
// module's "inhalt.cbs". Article lines ("|T" and "|C" alike) start the entry
// whose trimmed text is the code and the trimmed title; inside it a "|U"
// line gives the subtitle (the last one wins; none after a line holding
// "MrO") and an "|A" line the author, which ends the scan. Every window that
// shows subtitle or author (article window, search hits, index windows,
// author register, printing, bookmarks) asks here.
ArticleInfo ReadArticleInfo(const QStringList& contentsLines, const QString& title);

}  // namespace core
