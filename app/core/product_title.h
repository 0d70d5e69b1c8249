#pragma once

#include <QString>

namespace core {

// The product title: caption of the main window and title of most message boxes.
inline QString productTitle() {
  return QStringLiteral("corvana: das digitale Arbeitsprogramm für Liturgie und Verkündigung");
}

}  // namespace core
