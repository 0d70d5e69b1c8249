#include "core/product_pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace core {

QPixmap productPicture(const QSize& size) {
  QPixmap picture(size);
  const QColor deep(0x2b, 0x3a, 0x67);
  const QColor light(0xe8, 0xe2, 0xd0);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, size.height());
  ground.setColorAt(0, deep);
  ground.setColorAt(1, deep.darker(150));
  p.fillRect(picture.rect(), ground);

  // The emblem: a cross of light with an open book at its foot.
  const int h = size.height();
  const int unit = qMax(2, h / 12);
  const int cx = size.width() / 5;
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  p.drawRect(cx - unit / 2, h / 6, unit, h * 5 / 9);
  p.drawRect(cx - unit * 2, h / 6 + unit * 2, unit * 4, unit);
  const int bookTop = h / 6 + h * 5 / 9 - unit / 2;
  QPolygon leftPage({QPoint(cx, bookTop + unit), QPoint(cx - unit * 3, bookTop),
                     QPoint(cx - unit * 3, bookTop + unit * 2), QPoint(cx, bookTop + unit * 3)});
  QPolygon rightPage({QPoint(cx, bookTop + unit), QPoint(cx + unit * 3, bookTop),
                      QPoint(cx + unit * 3, bookTop + unit * 2), QPoint(cx, bookTop + unit * 3)});
  p.drawPolygon(leftPage);
  p.setBrush(light.darker(115));
  p.drawPolygon(rightPage);

  // The name and the line below it.
  const QRect textArea(size.width() * 2 / 5, 0, size.width() * 3 / 5 - unit, h);
  QFont name(QStringLiteral("DejaVu Serif"));
  name.setBold(true);
  // As large as a quarter of the height allows, but never wider than the
  // room beside the emblem.
  const QString title = QStringLiteral("corvana:");
  for (int px = qMax(8, h / 4); px >= 6; --px) {
    name.setPixelSize(px);
    if (QFontMetrics(name).horizontalAdvance(title) <= textArea.width()) break;
  }
  p.setFont(name);
  p.setPen(light);
  p.drawText(textArea.adjusted(0, 0, 0, -h / 2), Qt::AlignLeft | Qt::AlignBottom, title);
  QFont line(QStringLiteral("DejaVu Sans"));
  line.setPixelSize(qMax(6, h / 14));
  p.setFont(line);
  p.drawText(textArea.adjusted(0, h / 2 + unit / 2, 0, 0),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             QStringLiteral("Das digitale Arbeitsprogramm\nfür Liturgie und Verkündigung"));
  return picture;
}

QPixmap periodicalPicture(const QString& name, const QColor& colour, const QSize& size) {
  QPixmap picture(size);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const int h = size.height();
  // A title page: a coloured band with the name, lines of text below.
  p.fillRect(QRect(0, 0, size.width(), h / 3), colour);
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPixelSize(qMax(6, h / 9));
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(2, 0, size.width() - 4, h / 3), Qt::AlignCenter | Qt::TextWordWrap, name);
  p.setPen(QPen(colour.lighter(140), qMax(1, h / 40)));
  for (int y = h / 3 + h / 8; y < h - h / 10; y += h / 9)
    p.drawLine(size.width() / 8, y, size.width() * 7 / 8, y);
  return picture;
}

}  // namespace core
