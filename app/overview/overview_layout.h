#pragma once

#include <array>
#include <optional>

namespace overview {

// Lengths in twips (1/1440 inch).
struct TwipsSize {
  int width = 0;
  int height = 0;
  bool operator==(const TwipsSize&) const = default;
};
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const TwipsRect&) const = default;
};

// The sizes the placement of a view mode starts from.
struct OverviewSizes {
  int scaleWidth = 0;  // inner size of the window
  int scaleHeight = 0;
  std::array<TwipsSize, 4> tiles{};  // `lBox`
  TwipsSize boxStd1, boxStd2, boxStd3, boxExtent;
  int listView1Height = 0;
  int binfoHeight = 0;
  int titelStd2Height = 0;
  int mtitelHeight = 0;
  int boxTBHeight = 0;
  TwipsSize selectList{375, 375};
  TwipsSize selectList2{375, 375};
};

// What `Module_Def.SetOverviewView` makes of a mode: which panels show, where
// the controls of the shown panel go, and what it does to the window's
// module and the tools. Controls of the panels that stay hidden keep their
// places (nothing in the result).
struct OverviewLayout {
  bool showStd1 = false, showStd2 = false, showStd3 = false, showExtent = false;
  bool showBoxTB = false;
  std::optional<TwipsRect> boxTB;  // size kept, place set
  // Mode 1.
  std::optional<std::array<TwipsRect, 4>> tiles;
  // Mode 3.
  std::optional<TwipsRect> listView1, binfo;
  std::optional<int> titelStd2Top;
  // Mode 4.
  std::optional<TwipsRect> mInhalt, mtitel, selectList, clearList;
  // Mode 2.
  std::optional<TwipsRect> extentA, extentI, selectList2, clearList2, mt;
  // Effects on the window and the main window's tools.
  bool resetModule = false;              // `module` := -1
  std::optional<bool> moduleInfoTools;   // the four module-information tools
  std::optional<bool> btnModuleEnabled;  // toolbar tool ID 2
  bool enableMInhalt = false;
  bool storesActiveDisplay2 = false;  // mode 2 goes to active_Display2, others to active_Display
};

// The placement of view mode `mode` (1 tiles, 2 extended, 3 volumes, 4
// contents); any other mode hides everything.
OverviewLayout OverviewViewLayout(int mode, const OverviewSizes& sizes);

// Halves to the even integer, as the tile margins are rounded.
int roundHalfEven(double value);

}  // namespace overview
