#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace core {

// The pictures of the start and information windows, drawn by the program
// itself: the product picture (the name "corvana:" on a cross-shaped
// emblem) and a title page per periodical.
QPixmap productPicture(const QSize& size);
QPixmap periodicalPicture(const QString& name, const QColor& colour, const QSize& size);

}  // namespace core
