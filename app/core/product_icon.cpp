#include "core/product_icon.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace core {
namespace {

QPixmap drawIcon(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = side / 16.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1f, 0x3a, 0x68));
  p.drawRoundedRect(QRectF(0, 0, side, side), 3 * s, 3 * s);
  // The two pages of the open book.
  p.setBrush(QColor(0xf6, 0xf1, 0xe4));
  QPainterPath left;
  left.moveTo(2 * s, 5 * s);
  left.lineTo(7.6 * s, 6 * s);
  left.lineTo(7.6 * s, 14 * s);
  left.lineTo(2 * s, 13 * s);
  left.closeSubpath();
  QPainterPath right;
  right.moveTo(14 * s, 5 * s);
  right.lineTo(8.4 * s, 6 * s);
  right.lineTo(8.4 * s, 14 * s);
  right.lineTo(14 * s, 13 * s);
  right.closeSubpath();
  p.drawPath(left);
  p.drawPath(right);
  // The cross above it.
  p.setBrush(QColor(0xe0, 0xb0, 0x3a));
  p.drawRect(QRectF(7.2 * s, 1 * s, 1.6 * s, 4.4 * s));
  p.drawRect(QRectF(5.6 * s, 2.2 * s, 4.8 * s, 1.4 * s));
  return pixmap;
}

}  // namespace

QIcon productIcon() {
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64}) icon.addPixmap(drawIcon(side));
  return icon;
}

}  // namespace core
