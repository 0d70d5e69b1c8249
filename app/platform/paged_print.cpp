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
#include <QTextLayout>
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

// A stretch of the laid-out document that a page end does not cut: a line,
// a table row, a line with a picture. `pageBefore`: it starts a page.
struct Piece {
  double top = 0;
  double bottom = 0;
  bool pageBefore = false;
};

void addLinesOf(const QTextBlock& block, QAbstractTextDocumentLayout& layout,
                std::vector<Piece>& pieces) {
  const QRectF box = layout.blockBoundingRect(block);
  const QTextLayout* lines = block.layout();
  if (!lines || lines->lineCount() == 0) {
    if (box.height() > 0) pieces.push_back({box.top(), box.bottom()});
    return;
  }
  const double origin = box.top() - lines->boundingRect().top();
  for (int i = 0; i < lines->lineCount(); ++i) {
    const QTextLine line = lines->lineAt(i);
    pieces.push_back({origin + line.y(), origin + line.y() + line.height()});
  }
}

// The lines of every paragraph from `from` to `to` (document positions).
void addLinesBetween(const QTextDocument& doc, int from, int to,
                     QAbstractTextDocumentLayout& layout, std::vector<Piece>& pieces) {
  for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() <= to; b = b.next())
    addLinesOf(b, layout, pieces);
}

// A table's rows, each one piece; a row taller than a page gives its lines,
// so that it is cut between them. The border between two rows lies halfway
// between the last text of the one above and the first text of the next.
void addRowsOf(const QTextTable& table, QAbstractTextDocumentLayout& layout, double pageHeight,
               std::vector<Piece>& pieces) {
  const QTextDocument& doc = *table.document();
  const int rows = table.rows();
  const int columns = table.columns();
  if (rows == 0 || columns == 0) return;
  const QRectF frame = layout.frameBoundingRect(const_cast<QTextTable*>(&table));
  // Each row's first position, the top of its first text and the bottom of
  // its last; rows that a merged cell spans together are not parted.
  std::vector<int> firstPosition(rows + 1, table.lastPosition() + 1);
  std::vector<double> textTop(rows, 1e300);
  std::vector<double> textBottom(rows, -1e300);
  std::vector<bool> joinedToAbove(rows + 1, false);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const QTextTableCell cell = table.cellAt(r, c);
      if (cell.row() != r || cell.column() != c) continue;
      firstPosition[r] = std::min(firstPosition[r], cell.firstPosition());
      textTop[r] = std::min(textTop[r],
                            layout.blockBoundingRect(doc.findBlock(cell.firstPosition())).top());
      const int last = cell.row() + cell.rowSpan() - 1;
      textBottom[std::min(last, rows - 1)] =
          std::max(textBottom[std::min(last, rows - 1)],
                   layout.blockBoundingRect(doc.findBlock(cell.lastPosition())).bottom());
      for (int k = r + 1; k <= std::min(last, rows - 1); ++k) joinedToAbove[k] = true;
    }
  }
  std::vector<double> edge(rows + 1);
  edge[0] = frame.top();
  edge[rows] = frame.bottom();
  for (int r = 1; r < rows; ++r) {
    const bool measured = textTop[r] < 1e299 && textBottom[r - 1] > -1e299;
    if (!measured) joinedToAbove[r] = true;
    edge[r] = measured ? (textBottom[r - 1] + textTop[r]) / 2 : edge[r - 1];
  }
  for (int r = 0; r < rows;) {
    int next = r + 1;
    while (next < rows && joinedToAbove[next]) ++next;
    const double top = edge[r];
    const double bottom = next < rows ? edge[next] : edge[rows];
    if (bottom - top <= pageHeight) {
      pieces.push_back({top, bottom});
    } else {
      const int to = next < rows ? firstPosition[next] - 1 : table.lastPosition();
      addLinesBetween(doc, std::min(firstPosition[r], to), to, layout, pieces);
    }
    r = next;
  }
}

// Where each page begins in the document laid out as one long page: a page
// ends before a piece that would cross its end, and only a piece taller than
// a page is cut where the page ends.
std::vector<double> pageStarts(QTextDocument& doc, double pageHeight) {
  QAbstractTextDocumentLayout& layout = *doc.documentLayout();
  std::vector<Piece> pieces;
  for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
    const size_t first = pieces.size();
    bool pageBefore = false;
    if (QTextFrame* frame = it.currentFrame()) {
      pageBefore = frame->frameFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
      if (auto* table = qobject_cast<QTextTable*>(frame))
        addRowsOf(*table, layout, pageHeight, pieces);
      else
        addLinesBetween(doc, frame->firstPosition(), frame->lastPosition(), layout, pieces);
    } else {
      const QTextBlock block = it.currentBlock();
      pageBefore = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
      addLinesOf(block, layout, pieces);
    }
    if (pageBefore && pieces.size() > first) pieces[first].pageBefore = true;
  }
  // The lines of a tall row's cells stand side by side: pieces that overlap
  // are one.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Piece& a, const Piece& b) { return a.top < b.top; });
  std::vector<Piece> merged;
  for (const Piece& p : pieces) {
    if (!merged.empty() && !p.pageBefore && p.top < merged.back().bottom - 0.01)
      merged.back().bottom = std::max(merged.back().bottom, p.bottom);
    else
      merged.push_back(p);
  }
  std::vector<double> starts{0};
  double pageTop = 0;
  double filled = 0;  // the bottom of the last piece on the page
  for (const Piece& p : merged) {
    if (p.pageBefore && filled > pageTop && p.top > pageTop) {
      pageTop = p.top;
      starts.push_back(pageTop);
    }
    while (p.bottom > pageTop + pageHeight + 0.01) {
      if (p.top > pageTop + 0.01 && p.bottom - p.top <= pageHeight)
        pageTop = p.top;
      else
        pageTop += pageHeight;
      starts.push_back(pageTop);
    }
    filled = p.bottom;
  }
  return starts;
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
  // The document is laid out as one long page at the width of the text
  // area; the page ends are chosen here, between its lines and rows, so the
  // layout is made once however many rows go on to the next page.
  QTextFrameFormat root = doc.rootFrame()->frameFormat();
  root.setLeftMargin(horizontalMargin);
  root.setRightMargin(horizontalMargin);
  root.setTopMargin(0);
  root.setBottomMargin(0);
  doc.rootFrame()->setFrameFormat(root);
  const QRectF body(0, 0, printer.width(), printer.height());
  doc.setPageSize(QSizeF(body.width(), -1));
  const double top = verticalMargin * scaleY;
  const double bodyHeight = body.height() - 2 * top;
  const double bodyWidth = body.width() - 2 * horizontalMargin * scaleX;
  // Picture sizes are in the document's units; a line needs a little room.
  fitPictures(doc, QSizeF(bodyWidth / scaleX, 0.9 * bodyHeight / scaleY));
  const double end = layout->documentSize().height();
  const std::vector<double> starts = pageStarts(doc, bodyHeight);

  const QPointF pageNumberAt(
      body.width() - horizontalMargin * scaleX,
      body.height() - verticalMargin * scaleY +
          QFontMetricsF(doc.defaultFont(), painter.device()).ascent() +
          5 * painter.device()->logicalDpiY() / 72.0);
  const int pages = static_cast<int>(starts.size());
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) printer.newPage();
    const double from = starts[page - 1];
    const double to = page < pages ? starts[page] : std::max(from, end);
    painter.save();
    painter.translate(body.left(), body.top() + top - from);
    painter.setClipRect(QRectF(0, from, body.width(), to - from));
    QAbstractTextDocumentLayout::PaintContext context;
    // A line that ends where the page begins, or begins where it ends,
    // belongs to the page beside: the clip keeps half a pixel off both
    // edges, or a PDF would hold its text twice.
    context.clip = QRectF(0, from + 0.5, body.width(), std::max(0.0, to - from - 1.0));
    context.palette.setColor(QPalette::Text, Qt::black);
    layout->draw(&painter, context);
    painter.restore();
    painter.save();
    painter.setFont(doc.defaultFont());
    const QString number = QString::number(page);
    painter.drawText(
        qRound(pageNumberAt.x() - painter.fontMetrics().horizontalAdvance(number)),
        qRound(pageNumberAt.y()), number);
    painter.restore();
  }
}

}  // namespace platform
