#pragma once

#include <QRect>

namespace output {

// What the picture window's layout starts from, in pixels: the window's
// inner size, the picture's size, the description's height, and the sizes
// of the scroll bars and the button beside the description.
struct GraphicLayoutInput {
  int W = 0, H = 0;                         // inner width and height of the window
  int PW = 0, PH = 0;                       // the picture (`Graphic`)
  int DH = 41;                              // `ginfo`
  int barHeight = 17;                       // `HScroll`
  int barWidth = 17;                        // `VScroll`
  int buttonWidth = 25, buttonHeight = 25;  // `TxtShow`
};

// Where the controls go. The viewport is centred horizontally in the window
// and vertically in the height above the description; the bars sit on its
// right and bottom edges; the description spans the viewport and the
// vertical bar, ending one margin before the button. No size is below 0.
struct GraphicLayout {
  QRect GWindow;
  QRect HScroll;
  bool HScrollVisible = false;
  QRect VScroll;
  bool VScrollVisible = false;
  QRect ginfo;
  QRect TxtShow;
  // Scroll ranges: large change and maximum of each bar.
  int hLargeChange = 0, hMax = 0;
  int vLargeChange = 0, vMax = 0;
};

// Form_Resize of the picture window.
GraphicLayout layoutGraphicWindow(const GraphicLayoutInput& in);

}  // namespace output
