#include "platform/qt_print_job.h"

#include "platform/list_label_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

namespace platform {

namespace {
constexpr double kTwipsPerInch = 1440.0;
}

QtPrintJob::QtPrintJob(QPrinter& printer) : printer_(&printer) {}

QtPrintJob::QtPrintJob(std::unique_ptr<QPrinter> printer)
    : owned_(std::move(printer)), printer_(owned_.get()) {}

QtPrintJob::~QtPrintJob() {
  if (painter_.isActive()) painter_.end();
}

std::unique_ptr<QtPrintJob> QtPrintJob::toPdf(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setFullPage(true);
  return std::make_unique<QtPrintJob>(std::move(printer));
}

double QtPrintJob::dpiX() const { return printer_->logicalDpiX(); }
double QtPrintJob::dpiY() const { return printer_->logicalDpiY(); }

double QtPrintJob::layoutDpiX() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchX() : 96.0;
}
double QtPrintJob::layoutDpiY() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchY() : 96.0;
}

bool QtPrintJob::begin() {
  if (!printer_->isValid()) return false;
  active_ = painter_.begin(printer_);
  if (active_) painter_.setFont(font_);
  return active_;
}

bool QtPrintJob::newPage() { return active_ && printer_->newPage(); }

void QtPrintJob::end() {
  if (painter_.isActive()) painter_.end();
  active_ = false;
}

QSizeF QtPrintJob::pageSizeTwips() const {
  const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
  return {page.width() * kTwipsPerInch / dpiX(), page.height() * kTwipsPerInch / dpiY()};
}

QSizeF QtPrintJob::printableOffsetTwips() const {
  const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
  const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
  return {(page.left() - paper.left()) * kTwipsPerInch / dpiX(),
          (page.top() - paper.top()) * kTwipsPerInch / dpiY()};
}

void QtPrintJob::setFont(const QFont& font) {
  font_ = font;
  if (painter_.isActive()) painter_.setFont(font_);
}

// Text goes through the device's own coordinates, so the font is measured
// and drawn at the printer's resolution without a second scaling.
void QtPrintJob::drawText(double x, double y, const QString& text) {
  if (!active_ || text.isEmpty()) return;
  const QFontMetricsF metrics(font_, printer_);
  painter_.drawText(
      QPointF(x * dpiX() / kTwipsPerInch, y * dpiY() / kTwipsPerInch + metrics.ascent()), text);
}

double QtPrintJob::textWidth(const QString& text) const {
  return QFontMetricsF(font_, printer_).horizontalAdvance(text) * kTwipsPerInch / dpiX();
}

double QtPrintJob::TH() const {
  return QFontMetricsF(font_, printer_).height() * kTwipsPerInch / dpiY();
}

// The document is laid out at the screen's resolution, where the rich-text
// control's margins, indents and list bullets are measured, and the painter
// scales the page up to the printer's.
int QtPrintJob::paginate(QTextDocument& document, const QSizeF& pageTwips) {
  document.setPageSize(QSizeF(std::max(1.0, pageTwips.width() * layoutDpiX() / kTwipsPerInch),
                              std::max(1.0, pageTwips.height() * layoutDpiY() / kTwipsPerInch)));
  return document.pageCount();
}

void QtPrintJob::drawDocumentPage(QTextDocument& document, int page, const QRectF& rect) {
  if (!active_) return;
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  const QSizeF size = document.pageSize();
  const double top = page * size.height();
  const double bottom = top + size.height();

  // A paragraph that a page break splits starts on the page before. The
  // layout would draw its lines above this page too, hidden only by the
  // painter's clip (and its text then stood twice in a PDF): its lines on
  // this page are drawn one by one, the layout draws from its end on.
  // Where a paragraph lies is read from its lines: a paragraph that the
  // layout pushed whole onto this page keeps the bounding rectangle of its
  // place before, above this page.
  double from = top;
  QTextBlock split;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (QTextCursor(block).currentTable()) continue;
    const QTextLayout* lines = block.layout();
    double first = 0;
    double end = 0;
    if (lines && lines->lineCount() > 0) {
      const QTextLine last = lines->lineAt(lines->lineCount() - 1);
      first = lines->position().y() + lines->lineAt(0).y();
      end = lines->position().y() + last.y() + last.height();
    } else {
      const QRectF r = layout->blockBoundingRect(block);
      first = r.top();
      end = r.bottom();
    }
    if (end <= top) continue;
    if (first < top - 0.5) {
      split = block;
      from = end;
    }
    break;
  }

  painter_.save();
  painter_.translate(rect.left() * dpiX() / kTwipsPerInch, rect.top() * dpiY() / kTwipsPerInch);
  painter_.scale(dpiX() / layoutDpiX(), dpiY() / layoutDpiY());
  painter_.setClipRect(QRectF(QPointF(0, 0), size));
  painter_.translate(0, -top);
  painter_.setPen(Qt::black);
  if (split.isValid() && split.layout()) {
    const QTextLayout* lines = split.layout();
    const QPointF origin = lines->position();
    for (int i = 0; i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      const double y = origin.y() + line.y();
      if (y >= top - 0.5 && y < bottom) line.draw(&painter_, origin);
    }
  }
  if (from < bottom) {
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout counts a paragraph that ends exactly where the clip begins
    // as inside and draws its last line again, and a line pushed onto the
    // next page starts exactly at this page's end: the clip keeps half a
    // pixel off both edges. (The painter's clip hides such lines on paper,
    // but a PDF would hold their text twice.)
    context.clip = QRectF(0, from + 0.5, size.width(), std::max(0.0, bottom - from - 1.0));
    context.palette.setColor(QPalette::Text, Qt::black);
    layout->draw(&painter_, context);
    ListLabelPainter::draw(painter_, document, context.clip, QBrush(Qt::black));
  }
  painter_.restore();
}

void QtPrintJob::drawImage(const QRectF& rect, const QImage& image) {
  if (!active_ || image.isNull()) return;
  const QRectF target(rect.left() * dpiX() / kTwipsPerInch, rect.top() * dpiY() / kTwipsPerInch,
                      rect.width() * dpiX() / kTwipsPerInch,
                      rect.height() * dpiY() / kTwipsPerInch);
  painter_.drawImage(target, image);
}

}  // namespace platform
