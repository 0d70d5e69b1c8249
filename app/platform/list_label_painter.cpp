#include "platform/list_label_painter.h"

#include "platform/rtf_lists.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QObject>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>
#include <limits>

namespace platform {
namespace {

void drawLabel(QPainter& painter, QAbstractTextDocumentLayout& layout, const QTextBlock& block,
               const QPointF& origin, const QBrush& text,
               const ListLabelPainter::Selection* selection) {
  const QTextLayout* lines = block.layout();
  if (!lines || lines->lineCount() == 0) return;
  const QString label = rtf_lists::shownLabel(block);
  if (label.isEmpty()) return;
  const QTextCharFormat cf = QTextCursor(block).charFormat();
  QPaintDevice* device = layout.paintDevice();
  const QFont font = device ? QFont(cf.font(), device) : cf.font();
  const QFontMetrics metrics(font);

  // The first line's text starts here (ends here from right to left).
  const Qt::LayoutDirection direction = block.textDirection();
  const QRectF first = lines->lineAt(0).naturalTextRect();
  QPointF at = origin.toPoint() + first.topLeft().toPoint();
  if (direction == Qt::RightToLeft) at.rx() += first.width();
  const qreal width = metrics.horizontalAdvance(label);
  const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
  const QRectF box(
      QPointF(direction == Qt::RightToLeft ? at.x() + blank : at.x() - blank - width, at.y()),
      QSizeF(width, metrics.height()));

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const int p = block.position();
  if (selection && selection->start < p && selection->end >= p + 1) {
    painter.setPen(QPen(selection->text, 0));
    painter.fillRect(box, selection->background);
  } else {
    const QBrush own = cf.foreground();
    painter.setPen(QPen(own.style() == Qt::NoBrush ? text : own, 0));
  }
  QTextLayout run(label, font, device);
  run.setCacheEnabled(true);
  QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
  option.setTextDirection(direction);
  run.setTextOption(option);
  run.beginLayout();
  QTextLine line = run.createLine();
  if (line.isValid()) line.setLeadingIncluded(true);
  run.endLayout();
  run.draw(&painter, QPointF(box.left(), at.y()));
  painter.restore();
}

// A label drawn by the layout of a printed copy: an object of no width at
// the start of its item, in the item's font.
constexpr int kPrintedLabel = QTextFormat::UserObject + 0x51;
constexpr int kPrintedLabelText = QTextFormat::UserProperty + 0x5102;

class PrintedLabel : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  static PrintedLabel* instance() {
    static PrintedLabel label;
    return &label;
  }

  // An object stands on the baseline (its bottom) and rises by its height:
  // the font's ascent, so an empty item keeps the height of a line.
  QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
    return QSizeF(0, QFontMetricsF(fontOn(document, format)).ascent());
  }

  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                  const QTextFormat& format) override {
    const QString label = format.stringProperty(kPrintedLabelText);
    const QFont font = fontOn(document, format);
    const QFontMetricsF metrics(font);
    const QBrush own = format.foreground();
    painter->save();
    painter->setFont(font);
    painter->setPen(QPen(own.style() == Qt::NoBrush ? QBrush(Qt::black) : own, 0));
    painter->drawText(QPointF(rect.left() - metrics.horizontalAdvance(QLatin1Char(' ')) -
                                  metrics.horizontalAdvance(label),
                              rect.bottom()),
                      label);
    painter->restore();
  }

 private:
  static QFont fontOn(QTextDocument* document, const QTextFormat& format) {
    QPaintDevice* device = document ? document->documentLayout()->paintDevice() : nullptr;
    const QFont font = format.toCharFormat().font();
    return device ? QFont(font, device) : font;
  }
};

// The outermost table that holds the block, if any.
const QTextTable* outermostTable(const QTextDocument& document, const QTextBlock& block) {
  const QTextTable* found = nullptr;
  for (QTextFrame* f = document.frameAt(block.position()); f; f = f->parentFrame())
    if (const auto* table = qobject_cast<const QTextTable*>(f)) found = table;
  return found;
}

// Whether any paragraph may leave its label to us: most documents have no
// such list, and their paint costs one look at the document's formats.
bool mayHaveOwnLabels(const QTextDocument& document) {
  const QList<QTextFormat> formats = document.allFormats();
  return std::any_of(formats.begin(), formats.end(), [](const QTextFormat& f) {
    return f.isBlockFormat() && f.hasProperty(QTextFormat::ListStyle) &&
           f.intProperty(QTextFormat::ListStyle) == QTextListFormat::ListStyleUndefined;
  });
}

}  // namespace

void ListLabelPainter::draw(QPainter& painter, const QTextDocument& document, const QRectF& clip,
                            const QBrush& text, const Selection* selection) {
  if (!mayHaveOwnLabels(document)) return;
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  const bool clipped = clip.isValid();
  const qreal top = clipped ? clip.top() : -std::numeric_limits<qreal>::infinity();
  const qreal bottom = clipped ? clip.bottom() : std::numeric_limits<qreal>::infinity();

  // From the paragraph at the clip's top (the start of its table, whose
  // cells side by side are not in the order of their height) down to the
  // first paragraph of the main text below the clip.
  QTextBlock block = document.begin();
  if (clipped) {
    block = document.findBlock(std::max(0, layout->hitTest(clip.topLeft(), Qt::FuzzyHit)));
    if (const QTextTable* table = outermostTable(document, block))
      block = document.findBlock(table->firstPosition());
  }
  for (; block.isValid(); block = block.next()) {
    if (!block.isVisible()) continue;
    const bool own = rtf_lists::hasOwnLabel(block);
    const QRectF box = layout->blockBoundingRect(block);
    if (box.top() > bottom) {
      if (document.frameAt(block.position()) == document.rootFrame()) break;
      continue;
    }
    if (!own) continue;
    // The label stands on the first line: drawn where that line meets the
    // clip, and not on a page that holds only later lines of the item.
    // The bounding box's corner is the layout's origin of the paragraph.
    const QTextLayout* lines = block.layout();
    if (!lines || lines->lineCount() == 0) continue;
    const QRectF first = lines->lineAt(0).rect().translated(box.topLeft());
    if (first.bottom() <= top || first.top() >= bottom) continue;
    drawLabel(painter, *layout, block, box.topLeft(), text, selection);
  }
}

void ListLabelPainter::prepareForPrint(QTextDocument& document) {
  document.documentLayout()->registerHandler(kPrintedLabel, PrintedLabel::instance());
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (!rtf_lists::hasOwnLabel(block) || block.textDirection() == Qt::RightToLeft) continue;
    QTextCharFormat object = QTextCursor(block).charFormat();
    object.setObjectType(kPrintedLabel);
    object.setProperty(kPrintedLabelText, rtf_lists::shownLabel(block));
    object.setVerticalAlignment(QTextCharFormat::AlignNormal);
    cursor.setPosition(block.position());
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
  }
  cursor.endEditBlock();
}

}  // namespace platform

#include "list_label_painter.moc"
