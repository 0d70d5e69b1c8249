#include "overview/overview_layout.h"

#include <cmath>

namespace overview {

int roundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

OverviewLayout OverviewViewLayout(int mode, const OverviewSizes& s) {
  OverviewLayout l;
  l.storesActiveDisplay2 = mode == 2;
  const auto toolbarAt = [&](int left) {
    return TwipsRect{left, s.scaleHeight - 90 - s.boxTBHeight, 0, s.boxTBHeight};
  };
  switch (mode) {
    case 1: {
      const int w = s.tiles[0].width;
      const int h = s.tiles[0].height;
      const int mx = roundHalfEven((s.boxStd1.width - 2.0 * w) / 4.0);
      const int my = roundHalfEven((s.boxStd1.height - 2.0 * h) / 4.0);
      const int right = 3 * mx + s.tiles[1].width;
      const int lower = 3 * my + s.tiles[0].height;
      std::array<TwipsRect, 4> tiles;
      const int lefts[4] = {mx, right, mx, right};
      const int tops[4] = {my, my, lower, lower};
      for (int i = 0; i < 4; ++i)
        tiles[static_cast<size_t>(i)] = {lefts[i], tops[i], s.tiles[static_cast<size_t>(i)].width,
                                         s.tiles[static_cast<size_t>(i)].height};
      l.tiles = tiles;
      l.showStd1 = true;
      l.resetModule = true;
      l.moduleInfoTools = false;
      break;
    }
    case 3: {
      const int top =
          roundHalfEven((s.boxStd2.height - s.binfoHeight - 360 - s.listView1Height) / 2.0);
      const int width = s.boxStd2.width - 720;
      l.listView1 = TwipsRect{360, top, width, s.listView1Height};
      l.binfo = TwipsRect{360, top + s.listView1Height + 360, width, s.binfoHeight};
      l.titelStd2Top = top - 120 - s.titelStd2Height;
      l.showStd2 = true;
      l.boxTB = toolbarAt(120);
      l.btnModuleEnabled = false;
      l.showBoxTB = true;
      l.resetModule = true;
      l.moduleInfoTools = false;
      break;
    }
    case 4: {
      const TwipsRect mtitel{120, 120, 0, s.mtitelHeight};
      const int treeTop = mtitel.top + mtitel.height + 120;
      const TwipsRect tree{120, treeTop, s.boxStd3.width - 120 - s.selectList.width - 240,
                           s.boxStd3.height - treeTop - 90 - s.boxTBHeight - 180};
      l.mtitel = mtitel;
      l.mInhalt = tree;
      l.selectList = TwipsRect{tree.left + tree.width + 120, tree.top, s.selectList.width,
                               s.selectList.height};
      l.clearList = TwipsRect{l.selectList->left, l.selectList->top + s.selectList.height,
                              s.selectList.width, s.selectList.height};
      l.showStd3 = true;
      l.enableMInhalt = true;
      l.boxTB = toolbarAt(120);
      l.btnModuleEnabled = true;
      l.showBoxTB = true;
      l.moduleInfoTools = true;
      break;
    }
    case 2: {
      l.mt = TwipsRect{120, 120, 0, 0};
      const TwipsRect a{120, 120, 3750, s.boxExtent.height - 240};
      const TwipsRect i{a.width + 240, a.top,
                        s.boxExtent.width - a.width - s.selectList2.width - 480, a.height};
      l.extentA = a;
      l.extentI = i;
      l.selectList2 =
          TwipsRect{i.left + i.width + 120, i.top, s.selectList2.width, s.selectList2.height};
      l.clearList2 = TwipsRect{l.selectList2->left, l.selectList2->top + s.selectList2.height,
                               s.selectList2.width, s.selectList2.height};
      l.showExtent = true;
      l.moduleInfoTools = true;
      break;
    }
    default: break;
  }
  return l;
}

}  // namespace overview
