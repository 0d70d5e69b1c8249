#include "output/graphic_window_layout.h"

#include <algorithm>
#include <cmath>

namespace output {

GraphicLayout layoutGraphicWindow(const GraphicLayoutInput& in) {
  GraphicLayout out;
  const int W = std::max(0, in.W);
  const int H = std::max(0, in.H);
  const int DH = std::max(0, in.DH);

  int w = 0, b = 0;
  if (W >= in.PW) {
    w = in.PW;
  } else {
    out.HScrollVisible = true;
    w = W;
    b = in.barHeight;
  }
  int h = 0, v = 0;
  if (DH + in.PH > H) {
    out.VScrollVisible = true;
    h = H - DH;
    v = in.barWidth;
  } else {
    h = in.PH;
  }
  // A window smaller than its bars and description leaves no room for the
  // picture; the sizes stop at 0 instead of going negative.
  w = std::max(0, w - v);
  h = std::max(0, h - b);

  const double left = (W - w - v) / 2.0;
  const double top = (H - h - b - DH) / 2.0;
  const int gl = static_cast<int>(std::lround(left));
  const int gt = static_cast<int>(std::lround(top));
  out.GWindow = QRect(gl, gt, w, h);
  out.HScroll = QRect(gl, gt + h, w, in.barHeight);
  out.VScroll = QRect(gl + w, gt, in.barWidth, h);

  const int m = (DH - in.buttonHeight) / 2;
  const int infoWidth = std::max(0, w + v - in.buttonWidth - m);
  out.ginfo = QRect(gl, gt + h + b, infoWidth, DH);
  out.TxtShow = QRect(gl + infoWidth + m, gt + h + b + m, in.buttonWidth, in.buttonHeight);

  out.hLargeChange = w;
  out.vLargeChange = h;
  out.hMax = std::max(0, in.PW - out.hLargeChange);
  out.vMax = std::max(0, in.PH - out.vLargeChange);
  return out;
}

}  // namespace output
