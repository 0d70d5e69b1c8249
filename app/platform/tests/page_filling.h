#pragma once
// How much text fills a number of printed pages, whatever fonts the machine
// has: the same family name stands for narrower or wider faces from one
// machine to the next, so a test that needs a printout of several pages
// measures its text in the font it will print with instead of assuming a
// width.

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace page_filling {

// Bounds that hold on any page of the sheet: a line is taken as wide as the
// whole sheet and as low as the font's height, and a page as high as the
// whole sheet, so a paragraph takes at least `fewestLines` lines and a page
// holds at most `mostLinesPerPage`, whatever margins, headers and line
// spacing the printout adds. Measured at print resolution, where no hinting
// rounds the widths.
class LineBounds {
 public:
  LineBounds(const QFont& font, QSizeF sheetInPoints) : sheet_(sheetInPoints) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter device(&buffer);
    const QFontMetricsF metrics(font, &device);
    pointsPerDot_ = 72.0 / device.resolution();
    lineHeight_ = metrics.height() * pointsPerDot_;
    metrics_.emplace(metrics);
  }

  int mostLinesPerPage() const { return static_cast<int>(sheet_.height() / lineHeight_); }
  int fewestLines(const QString& paragraph) const {
    const double width = metrics_->horizontalAdvance(paragraph) * pointsPerDot_;
    return std::max(1, static_cast<int>(std::ceil(width / sheet_.width())));
  }

  // Paragraphs `make(1)`, `make(2)`, ... until they are sure to fill more
  // than `pages` pages, with a page to spare for what a printout lays out
  // narrower than measured here.
  template <typename Make>
  QStringList paragraphsBeyond(int pages, Make make) const {
    QStringList paragraphs;
    int lines = 0;
    for (int i = 1; lines <= (pages + 1) * mostLinesPerPage(); ++i) {
      paragraphs << make(i);
      lines += fewestLines(paragraphs.back());
    }
    return paragraphs;
  }

 private:
  QSizeF sheet_;
  double pointsPerDot_ = 1.0;
  double lineHeight_ = 1.0;
  std::optional<QFontMetricsF> metrics_;
};

// The size of the first page in points, from pdfinfo's "Page size:" line;
// empty when the line is missing.
inline QSizeF pageSizeFromPdfinfo(const QString& pdfinfoOutput) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
          .match(pdfinfoOutput);
  if (!m.hasMatch()) return {};
  return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

// An A4 sheet in points.
inline QSizeF a4InPoints() { return {595.276, 841.89}; }

}  // namespace page_filling
