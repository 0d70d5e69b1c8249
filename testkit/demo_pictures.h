#pragma once

#include <string>

namespace testkit {

// The demo's first Advent picture ("k1" of the shared folder "xrk") in a
// size that makes its picture window scroll, with a print version at print
// resolution (4 x 3 inches at 300 dpi), so printing and scrolling can be
// seen on the demo content.
void writeDemoPictureExtras(const std::string& programFolder);

}  // namespace testkit
