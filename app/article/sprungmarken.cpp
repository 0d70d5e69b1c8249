#include "article/sprungmarken.h"

#include "common/numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

namespace article::Sprungmarken {
namespace {

double numberOf(const QString& piece) { return common::readLenientNumber(piece.toStdString()); }

// The entries of a list "value|value|": the pieces before the empty text
// after the final bar.
QStringList entriesOf(const QString& list) {
  if (list.isEmpty()) return {};
  QStringList pieces = list.split(u'|');
  if (pieces.back().isEmpty()) pieces.removeLast();
  return pieces;
}

}  // namespace

QString GetJumpMarks(const QByteArray& answer, int mark) {
  const qsizetype at = answer.indexOf("#||#||#");
  const QByteArray rest = at < 0 ? QByteArray() : answer.mid(at + 7);
  if (rest.isEmpty()) return QStringLiteral("1");
  const QList<QByteArray> pieces = rest.split('|');
  const qsizetype index = qsizetype{mark} - 1;
  // A mark beyond the pieces opens the article at its start.
  if (index < 0 || index >= pieces.size()) return QStringLiteral("0");
  return QString::fromLatin1(pieces[index]);
}

double FindJumpMark(double position, int direction, const QString& list) {
  QString v = list;
  v.remove(QChar(u'\0'));
  if (v.size() >= 2 && v[1] == u'|') v = QStringLiteral("0|") + v.mid(2);
  if (v.isEmpty()) return 0;
  if (direction == Previous) v += QStringLiteral("65000|");
  const QStringList pieces = v.split(u'|');
  qsizetype last = pieces.size() - 2;  // the empty text after the final bar takes no part
  if (direction == Previous) --last;
  for (qsizetype i = 0; i <= last; ++i) {
    const double value = numberOf(pieces[i]);
    if (direction == Next) {
      if (value > position) return value;
    } else if (value < position && numberOf(pieces[i + 1]) >= position) {
      return value;
    }
  }
  return -1;
}

QString AlignJumpPositions(const QByteArray& rtf, const QString& list) {
  const QStringList entries = entriesOf(list);
  if (entries.isEmpty()) return list;

  // Walk the document in order: every heading style opens a heading of the
  // full heading list; the fragments before it add characters to the shown
  // text that the heading count does not see.
  struct Fragment {
    std::string_view signature;
    int shown;  // characters the fragment adds, 0 for a heading
  };
  static constexpr Fragment kFragments[] = {
      {"\\plain\\f1\\fs", 0}, {"\\plain\\f2\\fs", 0},
      {"\\plain\\f3\\fs", 0}, {"\\par\\pard \\plain\\f5\\fs", 2},
      {"\\ul -> ", 3},        {"\\pard\\plain\\ ", 1},
  };
  std::vector<int> extraAtHeading;
  int extra = 0;
  const std::string_view text(rtf.constData(), static_cast<size_t>(rtf.size()));
  const auto mayStartOne = [](char second) {
    return std::any_of(std::begin(kFragments), std::end(kFragments),
                       [second](const Fragment& f) { return f.signature[1] == second; });
  };
  for (size_t i = text.find('\\'); i != std::string_view::npos; i = text.find('\\', i + 1)) {
    // A control word whose first letter begins no signature is passed at once.
    if (i + 1 == text.size() || !mayStartOne(text[i + 1])) continue;
    const std::string_view rest = text.substr(i);
    for (const Fragment& f : kFragments) {
      if (!rest.starts_with(f.signature)) continue;
      if (f.shown == 0)
        extraAtHeading.push_back(extra);
      else
        extra += f.shown;
      break;
    }
  }
  const qsizetype headings = static_cast<qsizetype>(extraAtHeading.size());
  // The heading list closes the entries; when the styles do not match it one
  // to one, the positions stay as the library gave them.
  if (headings == 0 || headings > entries.size()) return list;
  const qsizetype first = entries.size() - headings;
  std::vector<std::pair<double, int>> corrections;
  for (qsizetype j = 0; j < headings; ++j)
    corrections.emplace_back(numberOf(entries[first + j]), extraAtHeading[static_cast<size_t>(j)]);

  QString out;
  for (const QString& entry : entries) {
    const double value = numberOf(entry);
    int add = 0;
    // A position no text can reach is left as it came.
    const bool position = std::isfinite(value) && std::abs(value) <= 2147483647.0;
    for (const auto& [v, e] : corrections)
      if (position && v == value) {
        add = e;
        break;
      }
    out += add == 0 ? entry : QString::number(static_cast<qint64>(value) + add);
    out += u'|';
  }
  return out;
}

}  // namespace article::Sprungmarken
