#include "platform/rich_text_box.h"

#include "common/atomic_file.h"
#include "common/lines.h"
#include "platform/bookmark_symbol_font.h"
#include "platform/fitted_pictures.h"
#include "platform/list_label_painter.h"
#include "platform/rich_text_limits.h"
#include "platform/rtf_pictures.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QTextLayout>

#include <algorithm>

namespace platform {

// Marks the selection changes of the program's own setters, so selChange can
// tell them from the user's.
class RichTextBox::ProgramChange {
 public:
  explicit ProgramChange(RichTextBox& box) : box_(box) { ++box_.programDepth_; }
  ~ProgramChange() { --box_.programDepth_; }
  ProgramChange(const ProgramChange&) = delete;
  ProgramChange& operator=(const ProgramChange&) = delete;

 private:
  RichTextBox& box_;
};

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
  registerBookmarkSymbolFont();
  pictures_ = new FittedPictures(this);
  pictures_->installOn(*document());
  setAcceptRichText(false);
  viewport()->setMouseTracking(true);
  connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::reportSelection);
  connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::reportSelection);
  connect(document(), &QTextDocument::contentsChanged, this, [this] { textCacheValid_ = false; });
}

RichTextBox::~RichTextBox() = default;

// ---- whole document ----

void RichTextBox::setTextRtf(const QString& rtf) { setTextRtfBytes(rtfBytesFromString(rtf)); }

void RichTextBox::setTextRtfBytes(std::string_view cp1252Rtf) {
  // The document is read apart from the widget, so the layout sees it once,
  // whole, rather than after every inserted run.
  auto* doc = new QTextDocument(this);
  doc->setDefaultFont(font());
  doc->setDocumentMargin(document()->documentMargin());
  // No page size yet: the control gives the document its width when it takes
  // it, and a layout at an unknown width before that would be thrown away.
  doc->setPageSize(QSizeF(0, 0));
  readRtf(cp1252Rtf, *doc, layout_);
  adoptDocument(doc);
}

bool RichTextBox::looksTallerThanView(const QTextDocument& doc) const {
  // Every paragraph takes at least one line; one of the standard font stands
  // for it. A guess: the control corrects it when the text is set.
  const qreal lines = doc.blockCount() * QFontMetricsF(doc.defaultFont()).lineSpacing();
  return lines > viewport()->height();
}

void RichTextBox::adoptDocument(QTextDocument* doc) {
  ProgramChange program(*this);
  QPointer<QTextDocument> old = document();
  quietSelection_ = true;
  // The control lays out what it shows as soon as it gets the document, and
  // again at the narrower width when the text turns out to need the vertical
  // scroll bar. A text that looks as if it will need the bar gets it first,
  // so the layout is made once; the control still decides at the end whether
  // the bar stays.
  const bool barFirst = isVisible() && verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                        !verticalScrollBar()->isVisible() && looksTallerThanView(*doc);
  if (barFirst) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pictures_->installOn(*doc);
  setDocument(doc);
  if (barFirst) setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  if (old && old != doc && old->parent() == this) delete old.data();
  connect(doc, &QTextDocument::contentsChanged, this, [this] { textCacheValid_ = false; });
  textCacheValid_ = false;
  setTextCursor(QTextCursor(doc));
  quietSelection_ = false;
  lastAnchor_ = -1;  // a new document is one change, also with the caret at 0 as before
  reportSelection();
  ensureCursorVisible();
}

namespace {

// The clipboard format of the RTF of other programs; empty for none.
QString rtfFormatOf(const QMimeData* source) {
  if (!source) return QString();
  for (const char* format : {"text/rtf", "application/rtf", "text/richtext"})
    if (source->hasFormat(QLatin1String(format))) return QLatin1String(format);
  return QString();
}

}  // namespace

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const {
  if (layout_ == RtfLayout::Full && source && (source->hasImage() || source->hasHtml()))
    return true;
  return !rtfFormatOf(source).isEmpty() || QTextEdit::canInsertFromMimeData(source);
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
  if (!insertRtfFrom(source) && !insertHtmlOrImageFrom(source))
    QTextEdit::insertFromMimeData(source);
}

namespace {

QByteArray pngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The bytes of a picture kind the writer keeps as it is (PNG, JPEG); other
// images Qt reads become PNG. Empty when the bytes are no image.
QByteArray storableImage(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8")) return bytes;
  const QImage image = QImage::fromData(bytes);
  return image.isNull() ? QByteArray() : pngOf(image);
}

// The picture an HTML image names: data of a "data:" address or of a local
// file; empty when it cannot be had here.
QByteArray imageBytesOf(const QString& source) {
  const QUrl url(source);
  if (url.scheme() == QLatin1String("data")) {
    const QString spec = url.toString(QUrl::FullyEncoded);
    const qsizetype comma = spec.indexOf(u',');
    if (comma < 0 || !spec.left(comma).endsWith(QLatin1String(";base64"))) return QByteArray();
    return storableImage(QByteArray::fromBase64(
        QByteArray::fromPercentEncoding(spec.mid(comma + 1).toLatin1())));
  }
  const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
  if (path.isEmpty()) return QByteArray();
  QFile file(path);
  if (file.size() > rtf_pictures::kMaxDecodedBytes || !file.open(QIODevice::ReadOnly))
    return QByteArray();
  return storableImage(file.readAll());
}

}  // namespace

bool RichTextBox::insertHtmlOrImageFrom(const QMimeData* source) {
  if (layout_ != RtfLayout::Full || !source || (!source->hasHtml() && !source->hasImage()))
    return false;
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  if (source->hasHtml()) {
    QTextDocument pasted;
    pasted.setDefaultFont(document()->defaultFont());
    pasted.setHtml(source->html());
    // Each image becomes a picture that carries its data, so a save keeps
    // it; an image beside the HTML stands for a page's only picture.
    const QImage beside = source->hasImage() ? qvariant_cast<QImage>(source->imageData()) : QImage();
    int images = 0;
    qint64 pixels = rtf_pictures::pixelsLeft(*document());
    for (QTextBlock b = pasted.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) images += it.fragment().length();
    for (QTextBlock b = pasted.begin(); b.isValid(); b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (!frag.charFormat().isImageFormat()) continue;
        const QTextImageFormat image = frag.charFormat().toImageFormat();
        QByteArray bytes = imageBytesOf(image.name());
        if (bytes.isEmpty() && images == 1 && !beside.isNull()) bytes = pngOf(beside);
        if (bytes.isEmpty()) continue;
        const QSizeF shown(image.width() > 0 ? image.width() : 0,
                           image.height() > 0 ? image.height() : 0);
        QTextCursor at(&pasted);
        at.setPosition(frag.position());
        at.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
        at.setCharFormat(rtf_pictures::formatForImageBytes(bytes, *document(), shown, &pixels));
      }
    }
    cursor.insertFragment(QTextDocumentFragment(&pasted));
  } else {
    const QImage image = qvariant_cast<QImage>(source->imageData());
    if (!image.isNull()) cursor.insertImage(rtf_pictures::formatForImageBytes(pngOf(image), *document()));
  }
  rtf_pictures::restoreResources(*document());
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
  return true;
}

bool RichTextBox::insertRtfFrom(const QMimeData* source) {
  const QString format = rtfFormatOf(source);
  if (format.isEmpty()) return false;
  const QByteArray bytes = source->data(format);
  QTextDocument pasted;
  readRtf(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), pasted, layout_);
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  // Qt puts a list item that begins the pasted text in a paragraph of its
  // own, also where the caret stands in an empty one: that one goes, as
  // when typing into it.
  const bool intoEmpty = cursor.block().length() == 1 && cursor.block().previous().isValid();
  const int emptyAt = cursor.position();
  cursor.insertFragment(QTextDocumentFragment(&pasted));
  if (intoEmpty && document()->findBlock(emptyAt).length() == 1 &&
      cursor.block().position() != emptyAt) {
    QTextCursor join(document());
    join.setPosition(emptyAt - 1);
    join.deleteChar();
  }
  // The pasted pictures' images are resources of the document read: this
  // one takes them from there, within what is left of its pixels.
  if (layout_ == RtfLayout::Full) rtf_pictures::restoreResources(*document(), &pasted);
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
  return true;
}

QString RichTextBox::textRtf() const { return QString::fromLatin1(writeRtf(*document())); }

namespace {
// A line break inside a paragraph (\line) is one character of the plain
// text, VT, so that it counts once like every other character.
QString& withLineBreaksAsVt(QString& text) {
  return text.replace(QChar::LineSeparator, QLatin1Char('\v'));
}
}  // namespace

QString RichTextBox::text() const {
  if (!textCacheValid_) {
    const QTextDocument* doc = document();
    textCache_.clear();
    textCache_.reserve(textLength());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      if (b != doc->begin()) textCache_ += QLatin1String("\r\n");
      textCache_ += b.text();
    }
    withLineBreaksAsVt(textCache_);
    textCacheValid_ = true;
  }
  return textCache_;
}

QString RichTextBox::firstParagraphText() const {
  if (textCacheValid_) {
    const qsizetype end = textCache_.indexOf(QLatin1String("\r\n"));
    return end < 0 ? textCache_ : textCache_.left(end);
  }
  QString first = document()->begin().text();
  return withLineBreaksAsVt(first);
}

int RichTextBox::textLength() const {
  const QTextDocument* doc = document();
  return doc->characterCount() + doc->blockCount() - 2;
}

// ---- positions ----

int RichTextBox::toLegacy(int qtPosition) const {
  const QTextDocument* doc = document();
  const int q = std::clamp(qtPosition, 0, doc->characterCount() - 1);
  return q + doc->findBlock(q).blockNumber();
}

int RichTextBox::fromLegacy(int position) const {
  const QTextDocument* doc = document();
  if (position <= 0) return 0;
  if (position >= textLength()) return doc->characterCount() - 1;
  // The last paragraph whose first character is at or before `position`:
  // paragraph b starts at its Qt position + b.
  int lo = 0;
  int hi = doc->blockCount() - 1;
  while (lo < hi) {
    const int mid = lo + (hi - lo + 1) / 2;
    if (doc->findBlockByNumber(mid).position() + mid <= position)
      lo = mid;
    else
      hi = mid - 1;
  }
  const QTextBlock b = doc->findBlockByNumber(lo);
  const int offset = position - (b.position() + lo);
  if (offset <= b.length() - 1) return b.position() + offset;
  // The LF of the pair: the start of the next paragraph.
  return b.next().isValid() ? b.next().position() : b.position() + b.length() - 1;
}

// ---- caret and selection ----

int RichTextBox::selStart() const { return toLegacy(textCursor().selectionStart()); }

void RichTextBox::setSelStart(int pos) {
  ProgramChange program(*this);
  QTextCursor c(document());
  c.setPosition(fromLegacy(pos));
  setTextCursor(c);
  ensureCursorVisible();
}

int RichTextBox::selLength() const {
  const QTextCursor c = textCursor();
  return toLegacy(c.selectionEnd()) - toLegacy(c.selectionStart());
}

void RichTextBox::setSelLength(int length) {
  ProgramChange program(*this);
  const int start = textCursor().selectionStart();
  QTextCursor c(document());
  c.setPosition(start);
  c.setPosition(fromLegacy(toLegacy(start) + std::max(0, length)), QTextCursor::KeepAnchor);
  setTextCursor(c);
  ensureCursorVisible();
}

QString RichTextBox::selText() const {
  const QTextCursor c = textCursor();
  const int start = toLegacy(c.selectionStart());
  return text().mid(start, toLegacy(c.selectionEnd()) - start);
}

void RichTextBox::setSelText(const QString& text) {
  ProgramChange program(*this);
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  t.replace(QLatin1Char('\v'), QChar::LineSeparator);
  QTextCursor c = textCursor();
  c.insertText(t);
  setTextCursor(c);
}

QString RichTextBox::selRtf() const {
  const QTextCursor c = textCursor();
  return QString::fromLatin1(writeRtf(*document(), c.selectionStart(), c.selectionEnd()));
}

// ---- formats ----

template <typename Test>
RichTextBox::TriState RichTextBox::selectionState(Test test) const {
  const QTextCursor c = textCursor();
  bool anyOn = false;
  bool anyOff = false;
  if (c.hasSelection()) {
    const int from = c.selectionStart();
    const int to = c.selectionEnd();
    for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() < to;
         b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.position() >= to || f.position() + f.length() <= from) continue;
        (test(f.charFormat()) ? anyOn : anyOff) = true;
      }
    }
  }
  if (!anyOn && !anyOff) return test(c.charFormat()) ? TriState::On : TriState::Off;
  if (anyOn && anyOff) return TriState::Mixed;
  return anyOn ? TriState::On : TriState::Off;
}

RichTextBox::TriState RichTextBox::selBold() const {
  return selectionState([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; });
}

RichTextBox::TriState RichTextBox::selUnderline() const {
  return selectionState([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

RichTextBox::TriState RichTextBox::selItalic() const {
  return selectionState([](const QTextCharFormat& f) { return f.fontItalic(); });
}

// The value `get` gives for every character of the selection when they all
// agree, nothing when they do not; with no selection, the value at the caret.
template <typename Get>
auto RichTextBox::uniformValue(Get get) const -> std::optional<decltype(get(QTextCharFormat()))> {
  using Value = decltype(get(QTextCharFormat()));
  const QTextCursor c = textCursor();
  if (!c.hasSelection()) return get(c.charFormat());
  std::optional<Value> found;
  const int from = c.selectionStart();
  const int to = c.selectionEnd();
  for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.position() >= to || f.position() + f.length() <= from) continue;
      const Value value = get(f.charFormat());
      if (!found)
        found = value;
      else if (!(*found == value))
        return std::nullopt;
    }
  }
  // A selection of paragraph ends only has no characters of its own.
  return found ? found : std::optional<Value>(get(c.charFormat()));
}

std::optional<QColor> RichTextBox::selColor() const {
  const QRgb automatic = palette().color(QPalette::Text).rgba();
  const auto colour = uniformValue([&](const QTextCharFormat& f) {
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().rgba() : automatic;
  });
  if (!colour) return std::nullopt;
  return QColor::fromRgba(*colour);
}

std::optional<QString> RichTextBox::selFontName() const {
  const QString standard = document()->defaultFont().family();
  return uniformValue([&](const QTextCharFormat& f) {
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() ? standard : families.first();
  });
}

std::optional<double> RichTextBox::selFontSize() const {
  const double standard = document()->defaultFont().pointSizeF();
  return uniformValue([&](const QTextCharFormat& f) {
    return f.fontPointSize() > 0 ? f.fontPointSize() : standard;
  });
}

void RichTextBox::mergeSelectionFormat(const QTextCharFormat& format) {
  // With no selection this sets the format of the next inserted text.
  ProgramChange program(*this);
  mergeCurrentCharFormat(format);
}

void RichTextBox::setSelBold(bool on) {
  QTextCharFormat f;
  f.setFontWeight(on ? QFont::Bold : QFont::Normal);
  mergeSelectionFormat(f);
}

void RichTextBox::setSelUnderline(bool on) {
  QTextCharFormat f;
  f.setFontUnderline(on);
  mergeSelectionFormat(f);
}

void RichTextBox::setSelItalic(bool on) {
  QTextCharFormat f;
  f.setFontItalic(on);
  mergeSelectionFormat(f);
}

void RichTextBox::setSelColor(const QColor& colour) {
  QTextCharFormat f;
  f.setForeground(colour);
  mergeSelectionFormat(f);
}

void RichTextBox::setSelFontName(const QString& family) {
  QTextCharFormat f;
  f.setFontFamilies(QStringList{family});
  mergeSelectionFormat(f);
}

void RichTextBox::setSelFontSize(double points) {
  if (!(points > 0)) return;
  QTextCharFormat f;
  f.setFontPointSize(points);
  mergeSelectionFormat(f);
}

// ---- appearance ----

double RichTextBox::twipsPerPixelX() const { return 1440.0 / std::max(1, logicalDpiX()); }
double RichTextBox::twipsPerPixelY() const { return 1440.0 / std::max(1, logicalDpiY()); }

void RichTextBox::setRightMargin(int twips) {
  rightMarginTwips_ = std::max(0, twips);
  if (rightMarginTwips_ == 0) {
    setLineWrapMode(QTextEdit::WidgetWidth);
  } else {
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(std::max(1, static_cast<int>(rightMarginTwips_ / twipsPerPixelX())));
  }
}

QColor RichTextBox::backColor() const { return viewport()->palette().color(QPalette::Base); }

void RichTextBox::setBackColor(const QColor& colour) {
  // Only the text's own area takes the colour. A palette set on the whole
  // control passes on to its scroll bars as a palette of their own, with a
  // key of its own in every box; the style keeps the pictures it draws of
  // the scroll bars in the application's pixmap cache under that key, so
  // every window closed would leave them behind there.
  QPalette p = viewport()->palette();
  p.setColor(QPalette::Base, colour);
  p.setColor(QPalette::Window, colour);
  viewport()->setPalette(p);
}

// ---- hit testing ----

int RichTextBox::charFromPos(QPoint clientPixels) const {
  QTextDocument* doc = document();
  const QPointF docPoint(clientPixels.x() + horizontalScrollBar()->value(),
                         clientPixels.y() + verticalScrollBar()->value());
  int x = doc->documentLayout()->hitTest(docPoint, Qt::FuzzyHit);
  if (x < 0) return 0;
  // The layout gives the nearest boundary between characters; the character
  // whose cell holds the point is the one before it when the point lies left
  // of that boundary, unless the boundary starts its line.
  QTextCursor c(doc);
  c.setPosition(x);
  if (clientPixels.x() < cursorRect(c).left()) {
    const QTextBlock b = doc->findBlock(x);
    const int inBlock = x - b.position();
    const QTextLine line = b.layout() ? b.layout()->lineForTextPosition(inBlock) : QTextLine();
    if (line.isValid() && inBlock > line.textStart()) --x;
  }
  return toLegacy(x);
}

int RichTextBox::firstVisibleLine() const {
  const QTextDocument* doc = document();
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  const qreal top = verticalScrollBar()->value();
  int lines = 0;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    const QRectF box = layout->blockBoundingRect(b);
    const QTextLayout* tl = b.layout();
    const int count = tl ? tl->lineCount() : 0;
    if (box.bottom() > top) {
      for (int i = 0; i < count; ++i)
        if (box.top() + tl->lineAt(i).rect().bottom() > top) return lines + i;
      return lines;
    }
    lines += std::max(1, count);
  }
  return std::max(0, lines - 1);
}

// ---- pointer and mouse ----

void RichTextBox::setMousePointer(MousePointer pointer) {
  pointer_ = pointer;
  applyPointer();
}

void RichTextBox::setMouseIcon(const QCursor& cursor) {
  customCursor_ = cursor;
  applyPointer();
}

void RichTextBox::applyPointer() {
  switch (pointer_) {
    case MousePointer::UpArrow: viewport()->setCursor(Qt::UpArrowCursor); break;
    case MousePointer::Custom: viewport()->setCursor(customCursor_); break;
    case MousePointer::Default:
      viewport()->setCursor((textInteractionFlags() & Qt::TextSelectableByMouse) ? Qt::IBeamCursor
                                                                                 : Qt::ArrowCursor);
      break;
  }
}

QMimeData* RichTextBox::ownSelectionMimeData() const {
  if (layout_ != RtfLayout::Full) return QTextEdit::createMimeDataFromSelection();
  // Qt's own data lists only its formats; the RTF goes beside them.
  const QTextCursor c = textCursor();
  const QTextDocumentFragment selection = c.selection();
  auto* data = new QMimeData;
  // A picture is a character of the note, but no letter of its plain text.
  data->setText(selection.toPlainText().remove(QChar::ObjectReplacementCharacter));
  data->setHtml(selection.toHtml());
  const std::string rtf = writeRtf(*document(), c.selectionStart(), c.selectionEnd());
  data->setData(QStringLiteral("text/rtf"), QByteArray(rtf.data(), qsizetype(rtf.size())));
  return data;
}

QMimeData* RichTextBox::createMimeDataFromSelection() const {
  return selectionForTransfer ? selectionForTransfer() : ownSelectionMimeData();
}

void RichTextBox::mouseMoveEvent(QMouseEvent* event) {
  QTextEdit::mouseMoveEvent(event);
  // The text edit sets its own pointer on every move; ours goes over it.
  applyPointer();
  emit mouseMoved(event->position().toPoint(), event->buttons());
}

void RichTextBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // The caret stays where it is on a right click.
    emit rightButtonPressed(event->position().toPoint());
    emit contextMenuRequested(event->position().toPoint());
    event->accept();
    return;
  }
  QTextEdit::mousePressEvent(event);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event) {
  QTextEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit clicked(event->position().toPoint());
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
  const bool menuKey = event->key() == Qt::Key_Menu ||
                       (event->key() == Qt::Key_F10 &&
                        (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier);
  if (menuKey && ownContextMenu()) {
    event->accept();
    requestContextMenuAtCaret();
    return;
  }
  emit keyPressed(event->key());
  QTextEdit::keyPressEvent(event);
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* event) {
  if (!ownContextMenu()) {
    QTextEdit::contextMenuEvent(event);
    return;
  }
  event->accept();
  // The right button was answered when it went down; a platform that turns
  // the Menu key into this event as well as into a key press opens one menu.
  if (event->reason() == QContextMenuEvent::Keyboard && !QApplication::activePopupWidget())
    requestContextMenuAtCaret();
}

void RichTextBox::paintEvent(QPaintEvent* event) {
  QTextEdit::paintEvent(event);
  // The document is drawn shifted by the scroll bars, as the text edit does.
  const QScrollBar* h = horizontalScrollBar();
  const QPointF shift(isRightToLeft() ? h->maximum() - h->value() : h->value(),
                      verticalScrollBar()->value());
  QPainter painter(viewport());
  painter.translate(-shift);
  const QRectF clip = QRectF(event->rect()).translated(shift);
  painter.setClipRect(clip);
  const QTextCursor c = textCursor();
  const ListLabelPainter::Selection selection{c.selectionStart(), c.selectionEnd(),
                                              palette().color(QPalette::HighlightedText),
                                              palette().brush(QPalette::Highlight)};
  ListLabelPainter::draw(painter, *document(), clip, palette().brush(QPalette::Text),
                         c.hasSelection() ? &selection : nullptr);
}

bool RichTextBox::ownContextMenu() const {
  static const QMetaMethod signal = QMetaMethod::fromSignal(&RichTextBox::contextMenuRequested);
  return isSignalConnected(signal);
}

void RichTextBox::requestContextMenuAtCaret() {
  // At the caret, kept inside the visible text when the caret is scrolled away.
  const QRect view = viewport()->rect();
  const QPoint caret = cursorRect().center();
  emit contextMenuRequested(QPoint(std::clamp(caret.x(), view.left(), view.right()),
                                   std::clamp(caret.y(), view.top(), view.bottom())));
}

int RichTextBox::find(const QString& word, int from) const {
  if (word.isEmpty()) return -1;
  const QString& all = text();
  if (from < 0) from = 0;
  if (from > all.size()) return -1;
  return static_cast<int>(all.indexOf(word, from, Qt::CaseInsensitive));
}

void RichTextBox::reportSelection() {
  if (quietSelection_) return;
  const QTextCursor c = textCursor();
  if (c.anchor() == lastAnchor_ && c.position() == lastPosition_) return;
  lastAnchor_ = c.anchor();
  lastPosition_ = c.position();
  emit selChange(programDepth_ > 0);
}

// ---- files ----

bool RichTextBox::loadFile(const QString& path) {
  const std::optional<std::string> bytes =
      common::readFileBytes(QFile::encodeName(path).toStdString(), kMaxRichTextFileBytes);
  if (!bytes) return false;
  setTextRtfBytes(*bytes);
  return true;
}

bool RichTextBox::saveRtfFile(const QString& path) const {
  return common::replaceFileAtomically(QFile::encodeName(path).toStdString(),
                                       writeRtf(*document()));
}

bool RichTextBox::saveTextFile(const QString& path) const {
  return common::replaceFileAtomically(QFile::encodeName(path).toStdString(),
                                       plainTextCp1252(text()));
}

}  // namespace platform
