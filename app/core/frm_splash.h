#pragma once

#include <QWidget>

namespace core {

// The window shown while the program starts: the product picture, no
// caption, no controls.
class frmSplash : public QWidget {
  Q_OBJECT

 public:
  explicit frmSplash(QWidget* parent = nullptr);
};

}  // namespace core
