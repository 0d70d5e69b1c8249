#include "platform/recording_print_job.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

namespace platform {

RecordingPrintJob::RecordingPrintJob(QSizeF pageTwips, QSizeF offsetTwips)
    : page_(pageTwips), offset_(offsetTwips) {}

bool RecordingPrintJob::begin() {
  if (!ready) return false;
  ++begun;
  pages = 1;
  return true;
}

bool RecordingPrintJob::newPage() {
  ++pages;
  return true;
}

void RecordingPrintJob::end() { ++ended; }

void RecordingPrintJob::drawText(double x, double y, const QString& text) {
  texts.push_back({pages, x, y, text, font_});
}

// Laid out at screen resolution (96 pixels per inch), which is what a
// document without a device uses.
int RecordingPrintJob::paginate(QTextDocument& document, const QSizeF& pageTwips) {
  paginatedPage = pageTwips;
  documentText = document.toPlainText();
  documentColours.clear();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      const QColor colour = format.foreground().style() == Qt::NoBrush
                                ? QColor(Qt::black)
                                : format.foreground().color();
      if (!documentColours.contains(colour)) documentColours << colour;
    }
  document.setPageSize(QSizeF(std::max(1.0, pageTwips.width() * 96 / 1440),
                              std::max(1.0, pageTwips.height() * 96 / 1440)));
  return document.pageCount();
}

void RecordingPrintJob::drawDocumentPage(QTextDocument&, int page, const QRectF& rect) {
  documentPages.push_back({pages, page, rect});
}

void RecordingPrintJob::drawImage(const QRectF& rect, const QImage& image) {
  images.push_back({pages, rect, image.size()});
}

QStringList RecordingPrintJob::textsAt(int page, double y) const {
  QStringList out;
  for (const Text& t : texts)
    if (t.page == page && std::abs(t.y - y) < 0.01) out << t.text;
  return out;
}

}  // namespace platform
