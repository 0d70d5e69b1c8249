#pragma once

#include <QSize>

class QMdiArea;
class QMdiSubWindow;

namespace overview {

// Sizes the child window so that its contents get `inner` pixels.
void resizeChildWindow(QMdiSubWindow* sub, QSize inner);
// Shows the child window, wholly inside the visible window area where it
// fits, and makes it the active one.
void showChildWindow(QMdiSubWindow* sub, QMdiArea* area);

}  // namespace overview
