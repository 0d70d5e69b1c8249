#include "overview/overview_layout.h"
#include "overview/module_def.h"

#include <gtest/gtest.h>

namespace {

using namespace overview;

OverviewSizes sizes() {
  OverviewSizes s;
  s.scaleWidth = 9850;
  s.scaleHeight = 7680;
  s.tiles = {TwipsSize{4000, 2900}, TwipsSize{4100, 2900}, TwipsSize{4000, 2900},
             TwipsSize{4000, 2900}};
  s.boxStd1 = s.boxStd2 = s.boxStd3 = s.boxExtent = TwipsSize{9850, 7230};
  s.listView1Height = 2700;
  s.binfoHeight = 2400;
  s.titelStd2Height = 375;
  s.mtitelHeight = 300;
  s.boxTBHeight = 450;
  return s;
}

TEST(OverviewLayout, TilesSitInATwoByTwoGridWithEqualMargins) {
  OverviewSizes s = sizes();
  // mx = (8010 - 8000) / 4 = 2.5 -> 2 (halves to even); my = (7230 - 5800) / 4 = 357.5 -> 358
  s.boxStd1 = TwipsSize{8010, 7230};
  const OverviewLayout l = OverviewViewLayout(1, s);
  ASSERT_TRUE(l.tiles);
  EXPECT_EQ((*l.tiles)[0], (TwipsRect{2, 358, 4000, 2900}));
  EXPECT_EQ((*l.tiles)[1], (TwipsRect{3 * 2 + 4100, 358, 4100, 2900}));
  EXPECT_EQ((*l.tiles)[2], (TwipsRect{2, 3 * 358 + 2900, 4000, 2900}));
  EXPECT_EQ((*l.tiles)[3], (TwipsRect{3 * 2 + 4100, 3 * 358 + 2900, 4000, 2900}));
  EXPECT_TRUE(l.showStd1);
  EXPECT_FALSE(l.showBoxTB);
  EXPECT_TRUE(l.resetModule);
  EXPECT_EQ(l.moduleInfoTools, false);
  EXPECT_EQ(roundHalfEven(0.5), 0);
  EXPECT_EQ(roundHalfEven(1.5), 2);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
}

TEST(OverviewLayout, VolumesContentsAndExtendedViews) {
  const OverviewSizes s = sizes();
  const OverviewLayout v = OverviewViewLayout(3, s);
  // top = (7230 - 2400 - 360 - 2700) / 2 = 885
  EXPECT_EQ(v.listView1, (TwipsRect{360, 885, 9130, 2700}));
  EXPECT_EQ(v.binfo, (TwipsRect{360, 885 + 2700 + 360, 9130, 2400}));
  EXPECT_EQ(v.titelStd2Top, 885 - 120 - 375);
  EXPECT_EQ(v.boxTB, (TwipsRect{120, 7680 - 90 - 450, 0, 450}));
  EXPECT_EQ(v.btnModuleEnabled, false);
  EXPECT_TRUE(v.showStd2 && v.showBoxTB && v.resetModule);
  EXPECT_EQ(v.moduleInfoTools, false);

  const OverviewLayout c = OverviewViewLayout(4, s);
  // tree top = 120 + 300 + 120; height = 7230 - 540 - 90 - 450 - 180
  EXPECT_EQ(c.mInhalt, (TwipsRect{120, 540, 9850 - 120 - 375 - 240, 5970}));
  EXPECT_EQ(c.selectList, (TwipsRect{120 + 9115 + 120, 540, 375, 375}));
  EXPECT_EQ(c.clearList, (TwipsRect{9355, 915, 375, 375}));
  EXPECT_EQ(c.btnModuleEnabled, true);
  EXPECT_EQ(c.moduleInfoTools, true);
  EXPECT_TRUE(c.showStd3 && c.showBoxTB && c.enableMInhalt);
  EXPECT_FALSE(c.resetModule);  // the contents view keeps its module

  const OverviewLayout e = OverviewViewLayout(2, s);
  EXPECT_EQ(e.extentA, (TwipsRect{120, 120, 3750, 6990}));
  EXPECT_EQ(e.extentI, (TwipsRect{3990, 120, 9850 - 3750 - 375 - 480, 6990}));
  EXPECT_EQ(e.selectList2, (TwipsRect{3990 + 5245 + 120, 120, 375, 375}));
  EXPECT_EQ(e.clearList2, (TwipsRect{9355, 495, 375, 375}));
  EXPECT_TRUE(e.showExtent && e.storesActiveDisplay2);
  EXPECT_FALSE(e.showBoxTB);
  EXPECT_EQ(e.moduleInfoTools, true);
}

TEST(OverviewLayout, ModesOutsideOneToFourShowNothing) {
  for (int mode : {0, 5, -1}) {
    const OverviewLayout l = OverviewViewLayout(mode, sizes());
    EXPECT_FALSE(l.showStd1 || l.showStd2 || l.showStd3 || l.showExtent || l.showBoxTB);
    EXPECT_FALSE(l.storesActiveDisplay2);
    EXPECT_FALSE(l.moduleInfoTools.has_value());
  }
}

TEST(OverviewLayout, NavigationOfTheTabs) {
  using Nav = Module_Def::Navigation;
  // With the window's two tabs everything is always disabled.
  EXPECT_EQ(Module_Def::OverviewNavigation(1, 2), (Nav{}));
  EXPECT_EQ(Module_Def::OverviewNavigation(2, 2), (Nav{}));
  // The rule itself, on three tabs.
  EXPECT_EQ(Module_Def::OverviewNavigation(3, 3), (Nav{true, false, true, false}));
  EXPECT_EQ(Module_Def::OverviewNavigation(2, 3), (Nav{false, true, false, true}));
}

}  // namespace
