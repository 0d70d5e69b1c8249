#pragma once

#include <QColor>
#include <QCursor>
#include <QString>
#include <QTextCharFormat>
#include <QTextEdit>

#include "platform/rtf_reader.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QMimeData;

namespace platform {

class FittedPictures;

// The rich-text control of every window that shows text.
//
// Positions: every position this class takes or gives counts a paragraph end
// as two characters (CR, LF), 0-based, as `Text` spells the document. A
// position on the LF of a pair means the start of the next paragraph; a
// position below 0 means 0 and one at or beyond the end means the end. Qt's
// own positions (one per paragraph end) never leave this class; callers use
// these functions, not textCursor().
//
// Tables and pictures (RtfLayout::Full, the layout of notes) count as Qt
// keeps them, so the conversion stays the one of paragraph ends:
// - a picture is one character, U+FFFC in `Text`;
// - every cell is a paragraph: where a table starts, where one of its cells
//   ends and the next starts, and where the table ends, `Text` has a
//   paragraph end (CR LF), two characters. A table of r rows and c columns
//   standing between "a" and "b" is "a", then each cell's text followed by
//   CR LF, row after row, then "b": "a\r\nA1\r\nB1\r\nA2\r\nB2\r\nb"
//   for 2 x 2 (a merged cell counts once). Empty cells are empty paragraphs.
// A picture wider than the text area is shown at its width, the aspect
// kept (following the window's width); its stored sizes stay as read.
// Articles are read flat (RtfLayout::Flat, the default): a cell ends with a
// tab and a row with a paragraph end, pictures are left out, so an
// article's stored positions meet the text library's count.
class RichTextBox : public QTextEdit {
  Q_OBJECT

 public:
  enum class TriState { Off, On, Mixed };
  // The values the windows give the control's mouse pointer.
  enum class MousePointer { Default = 0, UpArrow = 10, Custom = 99 };

  explicit RichTextBox(QWidget* parent = nullptr);
  ~RichTextBox() override;

  // Whole document. The setter reads up to the document's closing brace and
  // ignores the rest; the caret goes to 0.
  void setTextRtf(const QString& rtf);
  // How RTF read from now on lays out tables and pictures; Flat until set.
  void setRtfLayout(RtfLayout layout) { layout_ = layout; }
  RtfLayout rtfLayout() const { return layout_; }
  void setTextRtfBytes(std::string_view cp1252Rtf);
  QString textRtf() const;
  // Every paragraph ended by CR LF but the last.
  QString text() const;
  // The first paragraph of text(), without making the rest.
  QString firstParagraphText() const;
  int textLength() const;

  // Caret and selection. setSelStart collapses the selection and scrolls the
  // caret into view: put at the end and then at p, p's line comes to the top.
  // This holds also when the positions are set before the control is shown.
  int selStart() const;
  void setSelStart(int pos);
  int selLength() const;
  // Extends the selection from selStart.
  void setSelLength(int length);
  QString selText() const;
  // Replaces the selection; the caret stands after the new text, which takes
  // the format of the insertion point. CR LF in `text` makes paragraph ends.
  void setSelText(const QString& text);
  QString selRtf() const;
  // Puts RTF of another program (clipboard formats "text/rtf",
  // "application/rtf") in place of the selection, read by our own reader with
  // its formats and list numbers. False, changing nothing, when `source`
  // holds no RTF.
  bool insertRtfFrom(const QMimeData* source);
  // In the full layout, puts HTML (with its tables and the pictures it
  // carries as data, local files or an image beside it on the clipboard) or
  // an image in place of the selection. False, changing nothing, otherwise.
  bool insertHtmlOrImageFrom(const QMimeData* source);

  // Formats of the selection. With an empty selection the getters give the
  // format of the character before the caret (after it at the start of a
  // paragraph) and the setters set the format of the next inserted text.
  TriState selBold() const;
  void setSelBold(bool on);
  TriState selUnderline() const;
  void setSelUnderline(bool on);
  TriState selItalic() const;
  void setSelItalic(bool on);
  // Nothing when the selection mixes colours.
  std::optional<QColor> selColor() const;
  void setSelColor(const QColor& colour);
  // Font family and size in points of the selection; nothing when the
  // selection mixes them.
  std::optional<QString> selFontName() const;
  void setSelFontName(const QString& family);
  std::optional<double> selFontSize() const;
  void setSelFontSize(double points);

  // The first position at or after `from` where `word` stands, compared
  // without regard to case; -1 when it does not occur (or is empty).
  int find(const QString& word, int from) const;

  // Wrap width in twips from the left edge; 0 wraps at the control's width.
  int rightMargin() const { return rightMarginTwips_; }
  void setRightMargin(int twips);
  QColor backColor() const;
  void setBackColor(const QColor& colour);

  // The character whose cell holds the point (client pixels): past the end of
  // a line the CR of its paragraph, below the last line a character of it.
  int charFromPos(QPoint clientPixels) const;
  // 0-based number of the topmost visible line (wrapped lines count).
  int firstVisibleLine() const;

  void setMousePointer(MousePointer pointer);
  MousePointer mousePointer() const { return pointer_; }
  // The image of MousePointer::Custom.
  void setMouseIcon(const QCursor& cursor);

  // Files, in code page 1252. Loading takes an RTF file (or plain text);
  // saving replaces the file whole or leaves it as it was. False on failure.
  bool loadFile(const QString& path);
  bool saveRtfFile(const QString& path) const;
  bool saveTextFile(const QString& path) const;

  // Conversion between this class's positions and Qt's, for the tests.
  int toLegacy(int qtPosition) const;
  int fromLegacy(int position) const;

  double twipsPerPixelX() const;
  double twipsPerPixelY() const;

  // What the control's own copy (Ctrl+C) and a drag out of it hand on for
  // the selection; when not set, the selection as it stands. A window that
  // shows marks of its own in the text leaves them out here.
  std::function<QMimeData*()> selectionForTransfer;
  // The selection as the control itself hands it on (rich and plain text;
  // in the full layout also as RTF, with its tables and pictures).
  QMimeData* ownSelectionMimeData() const;

 signals:
  // The selection or the caret moved. `byProgram` is true when one of this
  // class's setters moved it, false when the user did.
  void selChange(bool byProgram);
  void mouseMoved(QPoint clientPixels, Qt::MouseButtons buttons);
  void clicked(QPoint clientPixels);
  void rightButtonPressed(QPoint clientPixels);
  // The user asks for the context menu of the window that shows the control:
  // with the right button (at the pointer), the Menu key or Shift+F10 (at the
  // caret). While something listens, the control shows no menu of its own.
  void contextMenuRequested(QPoint clientPixels);
  // A key was pressed in the control (before the control acts on it).
  void keyPressed(int key);

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // The layout's drawing, and the labels of lists that count from their own
  // start, which the layout leaves out.
  void paintEvent(QPaintEvent* event) override;
  // RTF that another program put on the clipboard or dropped here goes in
  // through insertRtfFrom; in the full layout HTML and images go in through
  // insertHtmlOrImageFrom; other data goes in as plain text.
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  class ProgramChange;
  void adoptDocument(QTextDocument* doc);
  // `doc` will be taller than the text area, by a quick guess.
  bool looksTallerThanView(const QTextDocument& doc) const;
  void reportSelection();
  void applyPointer();
  bool ownContextMenu() const;
  void requestContextMenuAtCaret();
  void mergeSelectionFormat(const QTextCharFormat& format);
  template <typename Test>
  TriState selectionState(Test test) const;
  template <typename Get>
  auto uniformValue(Get get) const -> std::optional<decltype(get(QTextCharFormat()))>;

  int programDepth_ = 0;
  bool quietSelection_ = false;
  int lastAnchor_ = 0;
  int lastPosition_ = 0;
  int rightMarginTwips_ = 0;
  RtfLayout layout_ = RtfLayout::Flat;
  FittedPictures* pictures_ = nullptr;
  MousePointer pointer_ = MousePointer::Default;
  QCursor customCursor_;
  mutable QString textCache_;
  mutable bool textCacheValid_ = false;
};

}  // namespace platform
