#pragma once

#include <QObject>
#include <QTextObjectInterface>

namespace platform {

// Draws the pictures of a shown document as word processors show them: no
// wider than the document's text area (smaller ones at their own size, the
// aspect kept), following the width of the window. Only what is shown
// changes; the picture's format, and so what is saved, keeps its sizes.
class FittedPictures : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  using QObject::QObject;

  // Draws the pictures of `doc` from now on (before it is laid out).
  void installOn(QTextDocument& doc);

  QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                  const QTextFormat& format) override;
};

}  // namespace platform
