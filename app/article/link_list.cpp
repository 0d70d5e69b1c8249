#include "article/link_list.h"

#include "common/numbers.h"
#include "core/global_fe_functions.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>

namespace article {
namespace {

using namespace core::GlobalFEFunctions;

int roundedValue(QStringView entry) {
  // A character beyond ASCII ends the number as any other letter does.
  std::string ascii(static_cast<size_t>(entry.size()), '\0');
  std::transform(entry.begin(), entry.end(), ascii.begin(), [](QChar c) {
    return c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x7F';
  });
  const double v = common::readLenientNumber(ascii);
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, -1e9, 1e9)));
}

// TrimCR, TrimCRAll and TrimLF, twice in this order.
QString trimLineEndsTwice(QString text) {
  for (int round = 0; round < 2; ++round) text = TrimLF(TrimCRAll(TrimCR(text)));
  return text;
}

}  // namespace

int LinkValueAdjustment(QChar) { return 0; }

void LinkList::ReadArray(const QString& list, QChar firstChar) {
  values_.clear();
  if (list.isEmpty()) return;
  const QStringView entries = QStringView(list).chopped(1);  // the final bar
  const int adjust = LinkValueAdjustment(firstChar);
  // Every piece between bars is a value, an empty one too.
  for (qsizetype from = 0;;) {
    const qsizetype bar = entries.indexOf(u'|', from);
    const qsizetype end = bar < 0 ? entries.size() : bar;
    values_.push_back(roundedValue(entries.sliced(from, end - from)) + adjust);
    if (bar < 0) break;
    from = bar + 1;
  }
}

void LinkList::ModifyLinkList(int pos, int t) {
  if (t != 0 && t != 1) return;
  for (int& v : values_)
    if (v > pos) v += t == 1 ? 1 : -1;
}

std::optional<LinkHit> RTF_API::FindLinkRange(int pos, const std::vector<int>& values,
                                              int lastIndex) {
  const int last = std::min(lastIndex, static_cast<int>(values.size()) - 1);
  for (int i = 0; i + 1 <= last; i += 2) {
    const int start = values[static_cast<size_t>(i)];
    const int end = values[static_cast<size_t>(i) + 1];
    if (start - 1 <= pos && pos < end - 1) return LinkHit{start, end - start};
  }
  return std::nullopt;
}

QString ShiftJumpPosList(const QString& list, int pos, int t) {
  if (list.isEmpty()) return list;
  QStringList pieces = list.split(u'|');
  if (pieces.back().isEmpty()) pieces.removeLast();
  QString out;
  for (const QString& entry : pieces) {
    const int value = roundedValue(entry);
    if (t == 1 && value >= pos)
      out += u' ' + QString::number(value + 1);
    else
      out += entry;
    out += u'|';
  }
  return out;
}

QString CleanLinkText(const QString& linkText) { return TrimBlanks(TrimCRAll(TrimCR(linkText))); }

LinkKind ClassifyLink(const QString& cleaned) {
  if (cleaned.contains(QLatin1String("-> "))) return LinkKind::Picture;
  if (cleaned.contains(u'<') && cleaned.contains(u'>')) return LinkKind::Jump;
  for (QChar c : cleaned)
    if (c >= u'1' && c <= u'9') return LinkKind::Bible;
  return LinkKind::Author;
}

QString PictureNameOfLink(const QString& cleaned) {
  const qsizetype arrow = cleaned.indexOf(QLatin1String("-> "));
  QString name = arrow < 0 ? cleaned : cleaned.mid(arrow + 3);
  name = TrimBlanks(name);
  name.remove(u'\t');
  return trimLineEndsTwice(name);
}

QString BibleReferenceOfLink(const QString& linkText, int linkStart, int caret) {
  const qsizetype lf = linkText.indexOf(u'\n');
  if (lf < 0) return CleanLinkText(linkText);
  QString line;
  if (caret < linkStart + lf) {
    line = linkText.left(lf);
    if (line.endsWith(u'\r')) line.chop(1);
  } else {
    line = linkText.mid(lf + 1);
  }
  return CleanLinkText(line);
}

int JumpTargetOfLink(const QString& plainText, const QString& mark) {
  if (mark.isEmpty()) return 0;
  const qsizetype at = plainText.indexOf(QStringLiteral("\r\n") + mark);
  return at < 0 ? 0 : static_cast<int>(at) + 1;
}

void FollowAuthorLink(const QString& linkText, const std::function<int(const QString&)>& showAuthor,
                      const std::function<QString(const QString&)>& mapName) {
  QString b = trimLineEndsTwice(TrimBlanks(linkText));
  b.remove(QStringLiteral(" (Predigt)"));
  b.replace(QStringLiteral(" und "), QStringLiteral("/"));
  b = TrimBlanks(b);
  const auto show = [&](const QString& name) { return showAuthor ? showAuthor(name) : -1; };
  const auto map = [&](const QString& name) { return mapName ? mapName(name) : name; };

  if (show(b) != -1) return;
  b = map(b);
  if (show(b) != -1) return;
  if (b.contains(u'(')) {
    b = map(TrimBlanks(b.left(b.indexOf(u'('))));
    show(b);
  }
  if (b.contains(u',')) {
    b = map(TrimBlanks(b.left(b.indexOf(u','))));
    show(b);
  }
}

}  // namespace article
