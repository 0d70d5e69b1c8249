#pragma once

#include <QBrush>
#include <QColor>
#include <QRectF>

class QPainter;
class QTextDocument;

namespace platform {

// Draws the labels of list items that Qt's layout leaves out (the items of
// lists that count from their own start or show a fixed label,
// rtf_lists::hasOwnLabel), where and
// as the layout draws the labels of other lists: in the font of the item's
// first character, right-aligned a blank before its first line. Whoever
// draws the document with its layout draws these labels after it.
class ListLabelPainter {
 public:
  // A selection as the layout shows it: a label whose item the selection
  // enters from before is drawn selected. Positions are the document's.
  struct Selection {
    int start = 0;
    int end = 0;
    QColor text;
    QBrush background;
  };

  // `clip` in the layout's coordinates; an invalid one draws every label.
  // `text`: the colour of labels whose character format sets none.
  static void draw(QPainter& painter, const QTextDocument& document, const QRectF& clip,
                   const QBrush& text, const Selection* selection = nullptr);

  // Readies a document of its own for QTextDocument::print, which lays out
  // and draws a copy of it where this class cannot reach: each label the
  // layout leaves out becomes an object of no width before its item's text,
  // which draws the label where the layout draws labels.
  static void prepareForPrint(QTextDocument& document);
};

}  // namespace platform
