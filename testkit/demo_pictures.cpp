#include "testkit/demo_pictures.h"

#include "testkit/picture_files.h"
#include "testkit/temp_dir.h"

#include "common/paths.h"

namespace testkit {

namespace {

// An Advent wreath with its first candle lit, drawn at any size (the design
// is 160 x 120).
Image wreath(int width, int height) {
  Image img(width, height);
  const auto sx = [width](double x) { return static_cast<int>(x * width / 160); };
  const auto sy = [height](double y) { return static_cast<int>(y * height / 120); };
  img.verticalGradient(0x1C1C30, 0x403C58);
  img.fillCircle(sx(80), sy(92), sx(52), 0x1F5E2A);
  img.fillCircle(sx(80), sy(92), sx(30), 0x2E2A40);
  for (int i = 0; i < 4; ++i) {
    const int x = 34 + i * 28;
    const int base = 92 - (i == 1 || i == 2 ? 10 : 0);
    img.fillRect(sx(x), sy(base - 34), sx(10), sy(34), 0xB3121E);
    if (i == 0) {
      img.fillCircle(sx(x + 5), sy(base - 44), sx(6), 0xFFB020);
      img.fillCircle(sx(x + 5), sy(base - 46), sx(3), 0xFFF4B0);
    }
  }
  // Stars in the dark above.
  for (int k = 0; k < 24; ++k)
    img.fillCircle((k * 7919) % width, (k * 104729) % (height / 3), sx(1) + 1, 0xFFFFFF);
  return img;
}

}  // namespace

void writeDemoPictureExtras(const std::string& programFolder) {
  const std::string xrk = common::joinPath(programFolder, "xrk");
  writeFile(common::joinPath(xrk, "k1.jpg"), encodeJpeg(wreath(800, 600)));
  writeFile(common::joinPath(xrk, "pk1.jpg"), encodeJpeg(wreath(1200, 900)));
}

}  // namespace testkit
