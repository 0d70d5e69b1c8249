#include "platform/fitted_pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>

namespace platform {
namespace {

QImage imageOf(const QTextDocument& doc, const QTextImageFormat& format) {
  const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(format.name()));
  if (resource.typeId() == QMetaType::QImage) return qvariant_cast<QImage>(resource);
  if (resource.typeId() == QMetaType::QPixmap) return qvariant_cast<QPixmap>(resource).toImage();
  return QImage();
}

// The width lines of the document's top level take; 0 where it has none
// (a document laid out without a width).
double textAreaWidth(const QTextDocument& doc) {
  const double page = doc.pageSize().width();
  if (!(page > 0)) return 0;
  const QTextFrameFormat root = doc.rootFrame()->frameFormat();
  return std::max(1.0, page - root.leftMargin() - root.rightMargin() -
                           2 * (root.border() + root.padding()));
}

}  // namespace

void FittedPictures::installOn(QTextDocument& doc) {
  doc.documentLayout()->registerHandler(QTextFormat::ImageObject, this);
}

QSizeF FittedPictures::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
  const QTextImageFormat f = format.toImageFormat();
  QSizeF size(f.width(), f.height());
  if (!(size.width() > 0) || !(size.height() > 0)) {
    const QSizeF own = doc ? QSizeF(imageOf(*doc, f).size()) : QSizeF();
    if (own.isEmpty())
      size = QSizeF(std::max(1.0, size.width()), std::max(1.0, size.height()));
    else if (size.width() > 0)
      size = QSizeF(size.width(), own.height() * size.width() / own.width());
    else if (size.height() > 0)
      size = QSizeF(own.width() * size.height() / own.height(), size.height());
    else
      size = own;
  }
  const double width = doc ? textAreaWidth(*doc) : 0;
  if (width > 0 && size.width() > width) size = QSizeF(width, size.height() * width / size.width());
  return size;
}

void FittedPictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                                const QTextFormat& format) {
  if (!doc) return;
  const QImage image = imageOf(*doc, format.toImageFormat());
  if (!image.isNull()) painter->drawImage(rect, image);
}

}  // namespace platform
