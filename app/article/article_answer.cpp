#include "article/article_answer.h"

#include "article/sprungmarken.h"
#include "common/numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace article {
namespace {

constexpr char kPilcrow = '\xB6';

// The library marks paragraphs with pilcrows, which are no part of the text;
// one that ends the control word \cf1 becomes the blank that ends it there.
// In place: the answer of a long article is large.
void removePilcrows(QByteArray& rtf) {
  qsizetype at = rtf.indexOf(kPilcrow);
  if (at < 0) return;
  char* const d = rtf.data();
  qsizetype kept = 0;
  qsizetype from = 0;
  for (;;) {
    const qsizetype end = at < 0 ? rtf.size() : at;
    std::memmove(d + kept, d + from, static_cast<size_t>(end - from));
    kept += end - from;
    if (at < 0) break;
    // The four characters before the pilcrow are the end of the piece just
    // kept, unless the piece is shorter and so holds no \cf1.
    if (end - from >= 4 && std::string_view(d + kept - 4, 4) == "\\cf1") d[kept++] = ' ';
    from = at + 1;
    at = rtf.indexOf(kPilcrow, from);
  }
  rtf.truncate(kept);
}

void trimBlanks(QByteArray& text) {
  qsizetype to = text.size();
  while (to > 0 && text[to - 1] == ' ') --to;
  text.truncate(to);
  qsizetype from = 0;
  while (from < to && text[from] == ' ') ++from;
  text.remove(0, from);
}

}  // namespace

ArticleAnswer SplitAnswer(QByteArray answer, int pendingJumpMark,
                          const std::function<QByteArray(const QByteArray&)>& highlight) {
  ArticleAnswer out;
  const qsizetype brace = answer.indexOf('{');
  if (brace > 0) answer.remove(0, brace);
  trimBlanks(answer);
  const QString jumpMark =
      pendingJumpMark != 0 ? Sprungmarken::GetJumpMarks(answer, pendingJumpMark) : QString();

  const qsizetype lists = answer.indexOf("#||#||#");
  QByteArray trailer = lists < 0 ? QByteArray() : answer.mid(lists + 7);
  // The library's terminating NUL is no part of the lists.
  const qsizetype nul = trailer.indexOf('\0');
  if (nul >= 0) trailer.truncate(nul);
  // The document is what comes before the lists, taken over rather than copied.
  QByteArray document = std::move(answer);
  if (lists >= 0) document.truncate(lists);
  if (const qsizetype end = document.indexOf('\0'); end >= 0) document.truncate(end);

  if (highlight) document = highlight(document);
  removePilcrows(document);
  out.rtf = std::move(document);

  const qsizetype spanMark = trailer.indexOf("#'");
  if (spanMark >= 0) {
    out.hasSpanMark = true;
    out.JumpPosList =
        Sprungmarken::AlignJumpPositions(out.rtf, QString::fromLatin1(trailer.left(spanMark)));
    out.spanList = QString::fromLatin1(trailer.mid(spanMark + 2));
  }

  if (pendingJumpMark != 0) {
    QString piece = jumpMark;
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
