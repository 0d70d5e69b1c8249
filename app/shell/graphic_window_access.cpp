#include "shell/graphic_window_access.h"

#include "output/graphic_window.h"

namespace shell {

GraphicWindowAccess* GraphicWindowAccess::of(output::GraphicWindow* window) {
  if (!window) return nullptr;
  if (auto* existing =
          window->findChild<GraphicWindowAccess*>(QString(), Qt::FindDirectChildrenOnly))
    return existing;
  return new GraphicWindowAccess(window);
}

GraphicWindowAccess::GraphicWindowAccess(output::GraphicWindow* window)
    : QObject(window), window_(window) {}

QWidget* GraphicWindowAccess::window() { return window_; }
QImage GraphicWindowAccess::shownPicture() const { return window_->shownPicture(); }
QString GraphicWindowAccess::PicDatName() const { return window_->PicDatName; }
void GraphicWindowAccess::PrintText() { window_->PrintText(); }
void GraphicWindowAccess::PrintText1() { window_->PrintText1(); }
void GraphicWindowAccess::OpenRelText() { window_->OpenRelText(); }

}  // namespace shell
