#pragma once

#include "core/child_access.h"

#include <QObject>

namespace output {
class GraphicWindow;
}

namespace shell {

// The commands' view of a picture window: a small object that the window
// holds as its child, so it lives exactly as long as the window.
class GraphicWindowAccess : public QObject, public core::PictureAccess {
  Q_OBJECT

 public:
  // The window's access object, made at the first call.
  static GraphicWindowAccess* of(output::GraphicWindow* window);

  QWidget* window() override;
  QImage shownPicture() const override;
  QString PicDatName() const override;
  void PrintText() override;
  void PrintText1() override;
  void OpenRelText() override;

 private:
  explicit GraphicWindowAccess(output::GraphicWindow* window);
  output::GraphicWindow* window_;
};

}  // namespace shell
