#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace article {

// The text library's answer for one article, cleaned and split as the
// article window shows it.
struct ArticleAnswer {
  // The RTF document (code page 1252): the cleaned answer before the lists.
  QByteArray rtf;
  // The answer has its span-list mark "#'": the paragraph-jump tools are on.
  bool hasSpanMark = false;
  // The level-2 list followed by the heading list, each entry "value|".
  QString JumpPosList;
  // The link spans after "#'", each entry "value|", without the answer's
  // terminating NUL.
  QString spanList;
  // The heading position of the pending jump mark (0 when there is none).
  int jumpPosition = 0;
};

// Cleans and splits an answer (with or without its terminating NUL):
// everything before the first "{" dropped, blanks trimmed, the lists taken
// off behind "#||#||#", the search words highlighted by `highlight` when
// given, the pilcrow that ends a heading's style ("\cf1" + pilcrow) made the
// blank that ends the control word and every other pilcrow removed.
// `pendingJumpMark` (from 1; 0 none) picks the heading position to open at.
ArticleAnswer SplitAnswer(QByteArray answer, int pendingJumpMark,
                          const std::function<QByteArray(const QByteArray&)>& highlight = {});

// The title of an article: its shown plain text up to the first carriage
// return; the whole text when it has none.
QString TitleOfText(const QString& plainText);

}  // namespace article
