#include "platform/paged_print.h"

#include "platform/rtf_units.h"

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
#include <optional>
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

// On screen a note's table shows its grid; on paper each cell of a table
// read from RTF has the borders it came with, black, and no others: a table
// without borders prints without lines. (A table of another kind, one pasted
// from a web page, keeps the borders it has.)
void printTheCellsBorders(QTextDocument& doc) {
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table || !table->format().hasProperty(kCellBordersProperty)) continue;
    QTextTableFormat format = table->format();
    const QByteArray columnSides = format.property(kCellBordersProperty).toByteArray();
    format.setBorder(0);
    format.setBorderBrush(Qt::black);
    table->setFormat(format);
    for (int r = 0; r < table->rows(); ++r) {
      for (int c = 0; c < table->columns(); ++c) {
        QTextTableCell cell = table->cellAt(r, c);
        if (cell.row() != r || cell.column() != c) continue;
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        const int sides = f.hasProperty(kCellBordersProperty) ? f.intProperty(kCellBordersProperty)
                          : c < columnSides.size()               ? columnSides[c]
                                                                 : 0;
        const auto side = [&sides](int bit) { return (sides & bit) ? 1.0 : 0.0; };
        f.setTopBorder(side(kBorderTop));
        f.setLeftBorder(side(kBorderLeft));
        f.setBottomBorder(side(kBorderBottom));
        f.setRightBorder(side(kBorderRight));
        f.setBorderBrush(Qt::black);
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        cell.setFormat(f);
      }
    }
  }
}

// The top of a paragraph's first line and the bottom of its last, as laid
// out. The layout's rectangle of a paragraph stands where the paragraph
// begins, also when the page's end has moved its lines on to the next page;
// the lines themselves tell where they are.
std::pair<double, double> linesExtent(const QTextBlock& block, QAbstractTextDocumentLayout& layout) {
  const QRectF box = layout.blockBoundingRect(block);
  const QTextLayout* lines = block.layout();
  if (!lines || lines->lineCount() == 0) return {box.top(), box.bottom()};
  const QTextLine first = lines->lineAt(0);
  const QTextLine last = lines->lineAt(lines->lineCount() - 1);
  return {box.top() + first.y(), box.top() + last.y() + last.height()};
}

// The top and bottom of a table row as laid out: of its cells' first and
// last lines.
std::pair<double, double> rowExtent(const QTextTable& table, int row) {
  const QTextDocument* doc = table.document();
  QAbstractTextDocumentLayout& layout = *doc->documentLayout();
  double top = 1e300;
  double bottom = -1e300;
  for (int c = 0; c < table.columns(); ++c) {
    const QTextTableCell cell = table.cellAt(row, c);
    if (cell.row() != row || cell.column() != c) continue;
    top = std::min(top, linesExtent(doc->findBlock(cell.firstPosition()), layout).first);
    bottom = std::max(bottom, linesExtent(doc->findBlock(cell.lastPosition()), layout).second);
  }
  return {top, bottom};
}

// Rows from `row` on become a table of their own that starts a page. Gives
// a cursor just after that new table (none when `row` is the first), which
// keeps its place through later edits before it: the new table is found
// there once the document counts its frames again, after the edit block the
// moves are made in, and takes the format of the table it came from (a copy
// of rows leaves the widths of the columns behind).
std::optional<QTextCursor> startPageAt(QTextTable& table, int row) {
  QTextDocument* doc = table.document();
  const QTextTableFormat format = table.format();
  QTextTableFormat starting = format;
  starting.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  table.setFormat(starting);
  if (row == 0) return std::nullopt;
  // The copy carries the page break however its table is found later.
  const int rows = table.rows();
  QTextCursor range(doc);
  range.setPosition(table.cellAt(row, 0).firstPosition());
  range.setPosition(table.cellAt(rows - 1, table.columns() - 1).lastPosition(),
                    QTextCursor::KeepAnchor);
  const QTextDocumentFragment rest = range.selection();
  table.setFormat(format);
  table.removeRows(row, rows - row);
  QTextCursor at(doc);
  at.setPosition(table.lastPosition() + 1);
  at.insertFragment(rest);
  return at;
}

// The table that ends just before `after`, given the format `format` and
// a page break before it.
void startsAPage(const QTextCursor& after, QTextTableFormat format) {
  QTextCursor probe(after);
  for (int back = 1; back <= 2 && after.position() - back >= 0; ++back) {
    probe.setPosition(after.position() - back);
    if (QTextTable* moved = probe.currentTable()) {
      format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      moved->setFormat(format);
      return;
    }
  }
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
      const QTextTableFormat format = table->format();
      if (const auto after = startPageAt(*table, r)) startsAPage(*after, format);
      return true;
    }
  }
  return false;
}


// A stretch of the document as laid out on one long page that the end of a
// page does not cut: a line, or the text of a table row. `lead`: the room a
// row needs above its text when it starts a page in a table of its own, and
// below it at the end of a page.
struct Piece {
  double top = 0;
  double bottom = 0;
  bool pageBefore = false;
  QTextTable* table = nullptr;
  int row = -1;
  double lead = 0;
};

void addLinesOf(const QTextBlock& block, QAbstractTextDocumentLayout& layout,
                std::vector<Piece>& pieces) {
  const QRectF box = layout.blockBoundingRect(block);
  const QTextLayout* lines = block.layout();
  if (!lines || lines->lineCount() == 0) {
    if (box.height() > 0) pieces.push_back({box.top(), box.bottom()});
    return;
  }
  const double origin = box.top();
  for (int i = 0; i < lines->lineCount(); ++i) {
    const QTextLine line = lines->lineAt(i);
    pieces.push_back({origin + line.y(), origin + line.y() + line.height()});
  }
}

void addLinesBetween(const QTextDocument& doc, int from, int to,
                     QAbstractTextDocumentLayout& layout, std::vector<Piece>& pieces) {
  for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() <= to; b = b.next())
    addLinesOf(b, layout, pieces);
}

// A table's rows as pieces, each from the top of its cells' first text to
// the bottom of their last, as the rows are kept whole; rows that a merged
// cell spans are one piece. A row taller than a page gives its lines, which
// the layout moves on one by one.
void addRowsOf(QTextTable& table, QAbstractTextDocumentLayout& layout, double bodyHeight,
               std::vector<Piece>& pieces) {
  const QTextDocument& doc = *table.document();
  const int rows = table.rows();
  const int columns = table.columns();
  if (rows == 0 || columns == 0) return;
  std::vector<int> firstPosition(rows + 1, table.lastPosition() + 1);
  std::vector<double> textTop(rows, 1e300);
  std::vector<double> textBottom(rows, -1e300);
  std::vector<int> lastRow(rows);
  for (int r = 0; r < rows; ++r) lastRow[r] = r;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const QTextTableCell cell = table.cellAt(r, c);
      if (cell.row() != r || cell.column() != c) continue;
      firstPosition[r] = std::min(firstPosition[r], cell.firstPosition());
      textTop[r] =
          std::min(textTop[r], linesExtent(doc.findBlock(cell.firstPosition()), layout).first);
      textBottom[r] =
          std::max(textBottom[r], linesExtent(doc.findBlock(cell.lastPosition()), layout).second);
      lastRow[r] = std::max(lastRow[r], std::min(rows - 1, r + cell.rowSpan() - 1));
    }
  }
  // A row that starts a page stands below the top of its table by the
  // table's border and the cell's padding, and a row must end as far above
  // the end of the page: about the room between two rows' texts. (Qt's
  // rectangle of a table frame does not stand where the table begins.)
  double lead = 0;
  for (int r = 0; r + 1 < rows; ++r)
    if (textTop[r + 1] < 1e299 && textBottom[r] > -1e299)
      lead = std::max(lead, std::min(textTop[r + 1] - textBottom[r], bodyHeight / 8));
  for (int r = 0; r < rows;) {
    int last = lastRow[r];
    for (int k = r; k <= last; ++k) last = std::max(last, lastRow[k]);
    const int next = last + 1;
    double top = 1e300;
    double bottom = -1e300;
    for (int k = r; k < next; ++k) {
      top = std::min(top, textTop[k]);
      bottom = std::max(bottom, textBottom[k]);
    }
    if (bottom < top) {
      // Nothing measured (no cell begins in these rows): they go with the rest.
    } else if (bottom - top + 2 * lead <= bodyHeight) {
      Piece piece{top, bottom};
      piece.table = &table;
      piece.row = r;
      piece.lead = lead;
      pieces.push_back(piece);
    } else {
      const int to = next < rows ? firstPosition[next] - 1 : table.lastPosition();
      addLinesBetween(doc, std::min(firstPosition[r], to), to, layout, pieces);
    }
    r = next;
  }
}

// The rows that start a page when the document, laid out as one long page,
// is cut into pages of `bodyHeight`: a page ends before a line or a row that
// would cross its end. Done on one layout, so a note of many pages is paged
// in one pass instead of one layout per row moved.
std::vector<std::pair<QTextTable*, int>> rowsStartingAPage(QTextDocument& doc,
                                                           double bodyHeight) {
  QAbstractTextDocumentLayout& layout = *doc.documentLayout();
  std::vector<Piece> pieces;
  for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
    const size_t first = pieces.size();
    bool pageBefore = false;
    if (QTextFrame* frame = it.currentFrame()) {
      pageBefore = frame->frameFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
      if (auto* table = qobject_cast<QTextTable*>(frame))
        addRowsOf(*table, layout, bodyHeight, pieces);
      else
        addLinesBetween(doc, frame->firstPosition(), frame->lastPosition(), layout, pieces);
    } else {
      const QTextBlock block = it.currentBlock();
      pageBefore = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
      addLinesOf(block, layout, pieces);
    }
    if (pageBefore && pieces.size() > first) pieces[first].pageBefore = true;
  }
  // The lines of a tall row's cells stand side by side: lines that overlap
  // are one piece.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Piece& a, const Piece& b) { return a.top < b.top; });
  std::vector<Piece> merged;
  for (const Piece& p : pieces) {
    if (!merged.empty() && !p.pageBefore && !p.table && !merged.back().table &&
        p.top < merged.back().bottom - 0.01)
      merged.back().bottom = std::max(merged.back().bottom, p.bottom);
    else
      merged.push_back(p);
  }
  std::vector<std::pair<QTextTable*, int>> rows;
  double pageTop = 0;
  bool pageHasContent = false;
  for (const Piece& p : merged) {
    const bool fits = p.bottom + p.lead - pageTop <= bodyHeight + 0.01;
    if ((p.pageBefore && pageHasContent) || (!fits && p.bottom - p.top + 2 * p.lead <= bodyHeight)) {
      pageTop = p.top - p.lead;
      if (p.table && !(p.pageBefore && p.row == 0)) rows.emplace_back(p.table, p.row);
    }
    // A piece taller than a page goes on over as many pages as it needs.
    while (p.bottom - pageTop > bodyHeight + 0.01) pageTop += bodyHeight;
    pageHasContent = true;
  }
  return rows;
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
  // Without a page size the layout waits: the changes below are laid out
  // once each time a page size is given.
  doc.setPageSize(QSizeF(0, 0));
  QTextFrameFormat root = doc.rootFrame()->frameFormat();
  root.setLeftMargin(horizontalMargin);
  root.setRightMargin(horizontalMargin);
  root.setTopMargin(0);
  root.setBottomMargin(0);
  doc.rootFrame()->setFrameFormat(root);
  const QRectF body(0, 0, printer.width(), printer.height());
  const double bodyHeight = body.height() - 2 * verticalMargin * scaleY;
  const double bodyWidth = body.width() - 2 * horizontalMargin * scaleX;
  // Picture sizes are in the document's units; a line needs a little room.
  fitPictures(doc, QSizeF(bodyWidth / scaleX, 0.9 * bodyHeight / scaleY));
  printTheCellsBorders(doc);

  // The rows that start a page are chosen on one layout of the whole note
  // as one long page, and moved all at once: a note of many pages costs a
  // few layouts, not one for every row moved. The copy needs no undo of
  // the moves, and in one edit block the document counts its frames once,
  // at its end, instead of after every move. From the end of the document:
  // a move leaves the tables before it, and the rows before it in its own
  // table, where they are. A note without tables is laid out in pages
  // alone.
  const QList<QTextFrame*> frames = doc.rootFrame()->childFrames();
  const bool hasTables = std::any_of(frames.begin(), frames.end(), [](QTextFrame* frame) {
    return qobject_cast<QTextTable*>(frame) != nullptr;
  });
  if (hasTables) {
    doc.setPageSize(QSizeF(body.width(), -1));
    (void)doc.pageCount();
    const std::vector<std::pair<QTextTable*, int>> moves = rowsStartingAPage(doc, bodyHeight);
    doc.setPageSize(QSizeF(0, 0));
    doc.setUndoRedoEnabled(false);
    std::vector<std::pair<QTextCursor, QTextTableFormat>> moved;
    QTextCursor edits(&doc);
    edits.beginEditBlock();
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
      const QTextTableFormat format = it->first->format();
      if (auto after = startPageAt(*it->first, it->second)) moved.emplace_back(*after, format);
    }
    edits.endEditBlock();
    for (const auto& [after, format] : moved) startsAPage(after, format);
  }

  // Laid out in pages; the check then moves, at a layout each, what that
  // choice missed. Qt lays out a changed document bit by bit: those layouts
  // are made anew and whole.
  root.setTopMargin(verticalMargin);
  root.setBottomMargin(verticalMargin);
  doc.rootFrame()->setFrameFormat(root);
  doc.setPageSize(body.size());
  (void)doc.pageCount();
  const auto layOutWhole = [&doc] {
    doc.markContentsDirty(0, doc.characterCount());
    (void)doc.pageCount();
  };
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
