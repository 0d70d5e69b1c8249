#include "overview/display_book_info.h"

#include "overview/book_info.h"

#include "core/global_fe_functions.h"

#include <QTextBlock>
#include <QTextDocument>

namespace overview {

void InfoLinkTable::ClearLinks() {
  entries.fill(0);
  InfoLinkCount = 0;
}

void InfoLinkTable::collect(const std::vector<bool>& underlined) {
  ClearLinks();
  const int n = std::min<int>(static_cast<int>(underlined.size()), kScanLimit + 1);
  int k = 0;
  bool inLink = false;
  for (int i = 0; i < n; ++i) {
    const bool ul = underlined[static_cast<size_t>(i)];
    if (ul && !inLink) {
      // The start goes in only while its end still fits.
      if (k > kEntries - 3) break;
      entries[static_cast<size_t>(k++)] = i;
      inLink = true;
    } else if (!ul && inLink) {
      entries[static_cast<size_t>(k++)] = i + 1;
      inLink = false;
    }
  }
  // A link that reaches the end of the scan ends there, so it still reacts.
  if (inLink) entries[static_cast<size_t>(k++)] = n + 1;
  InfoLinkCount = k - 1;
}

std::optional<InfoLinkTable::Hit> InfoLinkTable::linkAt(int p) const {
  for (int i = 0; i + 1 <= InfoLinkCount; i += 2) {
    const int start = entries[static_cast<size_t>(i)];
    const int end = entries[static_cast<size_t>(i + 1)];
    if (start - 1 <= p && p < end - 1) return Hit{start, end - start};
  }
  return std::nullopt;
}

namespace DisplayBookInfo {

using core::GlobalFEFunctions::TrimBlanks;
using core::GlobalFEFunctions::TrimCR;

std::vector<bool> UnderlinedPositions(const QTextDocument& document, int limit) {
  std::vector<bool> out;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    if (static_cast<int>(out.size()) >= limit) break;
    if (b != document.begin()) out.insert(out.end(), 2, false);  // CR LF
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat format = f.charFormat();
      const bool ul =
          format.fontUnderline() || format.underlineStyle() != QTextCharFormat::NoUnderline;
      out.insert(out.end(), static_cast<size_t>(f.length()), ul);
    }
  }
  if (static_cast<int>(out.size()) > limit) out.resize(static_cast<size_t>(limit));
  return out;
}

std::optional<int> InfoModuleRow(ActiveWindow kind, std::optional<int> articleRow,
                                 bool overviewStandardTab, int module, int moduleExt) {
  switch (kind) {
    case ActiveWindow::Article: return articleRow;
    case ActiveWindow::Overview: {
      const int row = overviewStandardTab ? module : moduleExt;
      if (row < 0) return std::nullopt;
      return row;
    }
    default: return std::nullopt;
  }
}

QString TitleLinkText(const QString& linkText) {
  QString s = linkText;
  static const QString arrow = QStringLiteral("-> ");
  if (const qsizetype at = s.indexOf(arrow); at >= 0) s = s.mid(at + arrow.size());
  return TrimBlanks(TrimCR(TrimCR(s)));
}

std::optional<QString> ContributorName(const QString& linkText) {
  if (linkText.size() < 5) return std::nullopt;
  QString name = TrimBlanks(linkText);
  static const QChar steps[] = {u'\n', u'\t', u'\r', u'\n', u'\t', u'\r'};
  for (QChar c : steps)
    if (name.startsWith(c)) name.remove(0, 1);
  for (QChar c : steps)
    if (name.endsWith(c)) name.chop(1);
  // A blank before the line end would keep the name from its mapping.
  return TrimBlanks(name);
}

}  // namespace DisplayBookInfo
}  // namespace overview
