#include "article/article_answer.h"

#include "article/sprungmarken.h"
#include "common/numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace article {
namespace {

constexpr char kPilcrow = '\xB6';

QByteArray trimBlanks(const QByteArray& text) {
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text[from] == ' ') ++from;
  while (to > from && text[to - 1] == ' ') --to;
  return text.mid(from, to - from);
}

}  // namespace

ArticleAnswer SplitAnswer(QByteArray answer, int pendingJumpMark,
                          const std::function<QByteArray(const QByteArray&)>& highlight) {
  ArticleAnswer out;
  const qsizetype brace = answer.indexOf('{');
  if (brace > 0) answer.remove(0, brace);
  answer = trimBlanks(answer);

  const qsizetype lists = answer.indexOf("#||#||#");
  QByteArray trailer = lists < 0 ? QByteArray() : answer.mid(lists + 7);
  // The library's terminating NUL is no part of the lists.
  const qsizetype nul = trailer.indexOf('\0');
  if (nul >= 0) trailer.truncate(nul);
  QByteArray document = lists < 0 ? answer : answer.left(lists);
  if (document.contains('\0')) document.truncate(document.indexOf('\0'));

  if (highlight) document = highlight(document);
  document.replace("\\cf1\xB6", "\\cf1 ");
  document.replace(QByteArray(1, kPilcrow), QByteArray());
  out.rtf = document;

  const qsizetype spanMark = trailer.indexOf("#'");
  if (spanMark >= 0) {
    out.hasSpanMark = true;
    out.JumpPosList =
        Sprungmarken::AlignJumpPositions(out.rtf, QString::fromLatin1(trailer.left(spanMark)));
    out.spanList = QString::fromLatin1(trailer.mid(spanMark + 2));
  }

  if (pendingJumpMark != 0) {
    QString piece = Sprungmarken::GetJumpMarks(answer, pendingJumpMark);
    // A mark among the headings takes the heading's corrected position.
    const QStringList entries = out.JumpPosList.split(u'|', Qt::SkipEmptyParts);
    if (pendingJumpMark >= 1 && pendingJumpMark <= entries.size())
      piece = entries[pendingJumpMark - 1];
    const double value = common::readLenientNumber(piece.toStdString());
    out.jumpPosition =
        std::isfinite(value) ? static_cast<int>(std::lround(std::clamp(value, 0.0, 1e9))) : 0;
  }
  return out;
}

QString TitleOfText(const QString& plainText) {
  const qsizetype cr = plainText.indexOf(u'\r');
  return cr < 0 ? plainText : plainText.left(cr);
}

}  // namespace article
