#include "article/text_window_layout.h"

#include <algorithm>
#include <cmath>

namespace article {
namespace {

int atLeast0(int v) { return std::max(0, v); }

QRect textInFrame(const QRect& leer) {
  return QRect(375, leer.top() + 35, atLeast0(leer.width() - 265), atLeast0(leer.height() - 70));
}

}  // namespace

TextWindowLayout ComputeTextWindowLayout(const TextWindowLayoutInput& in) {
  TextWindowLayout out;
  const int W = in.width;
  const int H = in.height;
  if (H > 2000 && in.ShowNewMatchList) {
    out.hitListShown = true;
    out.leer = QRect(120, 375, atLeast0(W - 240), atLeast0(H - 2375));
    const int bottom = out.leer.top() + out.leer.height();
    out.splitter = QRect(out.leer.left(), bottom, out.leer.width(), 120);
    out.SList2 = QRect(out.leer.left(), bottom + 120, out.leer.width(), 1760);
    if (in.alreadyOpen) {
      // RedrawFields: the panes from the splitter share.
      const int t = static_cast<int>(std::lround((H - 495) * in.Prozent));
      out.leer.setHeight(atLeast0(t - 375));
      out.splitter.moveTop(out.leer.top() + out.leer.height());
      const int r = static_cast<int>(std::lround(H - 495 - t));
      out.SList2 = QRect(out.leer.left(), t + 120, out.leer.width(), atLeast0(r + 255));
    }
  } else {
    out.leer = QRect(120, 375, atLeast0(W - 240), atLeast0(H - 495));
  }
  out.textfeld = textInFrame(out.leer);
  out.miniTBLeft = out.leer.left() + out.leer.width() - in.miniTBWidth;
  if (in.ttitelLeft + in.ttitelWidth + in.miniTBWidth + 120 < W)
    out.ttitelWidth = atLeast0(out.miniTBLeft - 120);
  else
    out.ttitelWidth = atLeast0(out.miniTBLeft - 120 - in.ttitelLeft);
  return out;
}

double SplitterShare(int y, int height) {
  const int usable = height - 495;
  if (usable <= 0) return 0.35;
  return std::clamp(static_cast<double>(y) / usable, 0.35, 0.75);
}

}  // namespace article
