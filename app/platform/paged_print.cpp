#include "platform/paged_print.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// The resolution the document's own units (its pixels, pictures' sizes)
// are meant for, as Qt's printing takes it.
QPointF sourceDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? QPointF(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY())
                : QPointF(96, 96);
}

// Pictures larger than the text area of a page are shown at its size.
void fitPictures(QTextDocument& doc, QSizeF maxSize) {
  QTextCursor cursor(&doc);
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.charFormat().isImageFormat()) continue;
      QTextImageFormat f = frag.charFormat().toImageFormat();
      const double w = f.width();
      const double h = f.height();
      if (w <= 0 || h <= 0 || (w <= maxSize.width() && h <= maxSize.height())) continue;
      const double scale = std::min(maxSize.width() / w, maxSize.height() / h);
      f.setWidth(w * scale);
      f.setHeight(h * scale);
      cursor.setPosition(frag.position());
      cursor.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(f);
    }
  }
}

// The top and bottom of a table row as laid out: of its cells' first and
// last lines.
std::pair<double, double> rowExtent(const QTextTable& table, int row) {
  const QTextDocument* doc = table.document();
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  double top = 1e300;
  double bottom = -1e300;
  for (int c = 0; c < table.columns(); ++c) {
    const QTextTableCell cell = table.cellAt(row, c);
    if (cell.row() != row || cell.column() != c) continue;
    top = std::min(top, layout->blockBoundingRect(doc->findBlock(cell.firstPosition())).top());
    bottom =
        std::max(bottom, layout->blockBoundingRect(doc->findBlock(cell.lastPosition())).bottom());
  }
  return {top, bottom};
}

// Rows from `row` on become a table of their own that starts a page.
void startPageAt(QTextTable& table, int row) {
  QTextDocument* doc = table.document();
  QTextTableFormat format = table.format();
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  if (row == 0) {
    table.setFormat(format);
    return;
  }
  const int rows = table.rows();
  QTextCursor range(doc);
  range.setPosition(table.cellAt(row, 0).firstPosition());
  range.setPosition(table.cellAt(rows - 1, table.columns() - 1).lastPosition(),
                    QTextCursor::KeepAnchor);
  const QTextDocumentFragment rest = range.selection();
  table.removeRows(row, rows - row);
  const int after = table.lastPosition() + 1;
  QTextCursor at(doc);
  at.setPosition(after);
  at.insertFragment(rest);
  QTextCursor probe(doc);
  probe.setPosition(after + 1);
  if (QTextTable* moved = probe.currentTable(); moved && moved != &table) moved->setFormat(format);
}

// Finds the first row of a table of the document's top level that crosses
// the end of a page and moves it to the next page; false when there is none.
bool moveOneRow(QTextDocument& doc, double pageHeight, double bodyHeight) {
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    const bool startsPage =
        table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    for (int r = 0; r < table->rows(); ++r) {
      const auto [top, bottom] = rowExtent(*table, r);
      if (bottom <= top || bottom - top > bodyHeight) continue;
      const auto pageOf = [pageHeight](double y) { return std::floor(y / pageHeight); };
      if (pageOf(top) == pageOf(bottom - 0.5)) continue;
      if (r == 0 && startsPage) continue;
      startPageAt(*table, r);
      return true;
    }
  }
  return false;
}

}  // namespace

void printKeepingRowsAndPictures(QTextDocument& doc, QPrinter& printer) {
  // A printer without margins gets small ones, as QTextDocument::print gives.
  const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
  if (margins.isNull()) printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
  QPainter painter(&printer);
  if (!painter.isActive()) return;
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  layout->setPaintDevice(painter.device());

  const QPointF source = sourceDpi();
  const double scaleX = printer.logicalDpiX() / source.x();
  const double scaleY = printer.logicalDpiY() / source.y();
  // 2 cm margins in the document's units; the layout scales them to the printer.
  const int horizontalMargin = int((2 / 2.54) * source.x());
  const int verticalMargin = int((2 / 2.54) * source.y());
  QTextFrameFormat root = doc.rootFrame()->frameFormat();
  root.setLeftMargin(horizontalMargin);
  root.setRightMargin(horizontalMargin);
  root.setTopMargin(verticalMargin);
  root.setBottomMargin(verticalMargin);
  doc.rootFrame()->setFrameFormat(root);
  const QRectF body(0, 0, printer.width(), printer.height());
  doc.setPageSize(body.size());
  const double bodyHeight = body.height() - 2 * verticalMargin * scaleY;
  const double bodyWidth = body.width() - 2 * horizontalMargin * scaleX;
  // Picture sizes are in the document's units; a line needs a little room.
  fitPictures(doc, QSizeF(bodyWidth / scaleX, 0.9 * bodyHeight / scaleY));
  // Each move changes the layout after it, which is made anew and whole
  // (Qt lays out a changed document bit by bit); a document has few page
  // ends.
  const auto layOutWhole = [&doc] {
    doc.markContentsDirty(0, doc.characterCount());
    (void)doc.pageCount();
  };
  layOutWhole();
  for (int guard = 0; guard < 10000 && moveOneRow(doc, body.height(), bodyHeight); ++guard)
    layOutWhole();

  const QPointF pageNumberAt(
      body.width() - horizontalMargin * scaleX,
      body.height() - verticalMargin * scaleY +
          QFontMetricsF(doc.defaultFont(), painter.device()).ascent() +
          5 * painter.device()->logicalDpiY() / 72.0);
  const int pages = doc.pageCount();
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) printer.newPage();
    painter.save();
    const QRectF view(0, (page - 1) * body.height(), body.width(), body.height());
    painter.translate(body.left(), body.top() - (page - 1) * body.height());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    layout->draw(&painter, context);
    painter.setClipping(false);
    painter.setFont(doc.defaultFont());
    const QString number = QString::number(page);
    painter.drawText(
        qRound(pageNumberAt.x() - painter.fontMetrics().horizontalAdvance(number)),
        qRound(pageNumberAt.y() + view.top()), number);
    painter.restore();
  }
}

}  // namespace platform
