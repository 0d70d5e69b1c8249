#include "testkit/picture_files.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureFiles, BitmapHeaderAndPaddedBottomUpRows) {
  testkit::Image img(2, 2, 0x000000);
  img.set(0, 0, 0xFF0000);  // top left red
  img.set(1, 1, 0x0000FF);  // bottom right blue
  const std::string bmp = testkit::encodeBmp(img);
  // 54 header bytes, then two rows of 6 pixel bytes padded to 8.
  const std::string expected =
      std::string("BM\x46\0\0\0\0\0\0\0\x36\0\0\0", 14) +
      std::string(
          "\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0\0\0\0\0\x10\0\0\0"
          "\x13\x0B\0\0\x13\x0B\0\0\0\0\0\0\0\0\0\0",
          40) +
      std::string("\0\0\0\xFF\0\0\0\0", 8) +  // bottom row: black, blue (B G R)
      std::string("\0\0\xFF\0\0\0\0\0", 8);   // top row: red, black
  EXPECT_EQ(bmp, expected);
}

TEST(PictureFiles, JpegOfAnEvenGreyBlockIsTwelveZeroBitsPerComponent) {
  // Grey 128 gives all-zero coefficients in all three components: per
  // component the 4-bit DC category 0 and the 8-bit end of block, code 0.
  // 36 zero bits, padded with ones: 00 00 00 00 0F.
  const std::string jpeg = testkit::encodeJpeg(testkit::Image(8, 8, 0x808080));
  ASSERT_GE(jpeg.size(), 20u);
  EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
  const size_t sof = jpeg.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  EXPECT_EQ(jpeg.substr(sof + 4, 6),
            std::string("\x08\0\x08\0\x08\x03", 6));  // 8 bits, 8 x 8, 3 components
  const size_t sos = jpeg.find("\xFF\xDA");
  ASSERT_NE(sos, std::string::npos);
  EXPECT_EQ(jpeg.substr(sos + 14), std::string("\0\0\0\0\x0F\xFF\xD9", 7));
}

TEST(PictureFiles, JpegStuffsFfBytesAndCoversPartialBlocks) {
  // A 9 x 9 picture needs four blocks per component; whatever the
  // coefficients, no 0xFF inside the scan may stand without a 0x00 after it.
  testkit::Image img(9, 9);
  img.verticalGradient(0xFFFFFF, 0x000000);
  img.fillCircle(4, 4, 3, 0xFF00FF);
  const std::string jpeg = testkit::encodeJpeg(img, 100);
  const size_t scan = jpeg.find("\xFF\xDA") + 14;
  const size_t end = jpeg.size() - 2;
  EXPECT_EQ(jpeg.substr(end), "\xFF\xD9");
  for (size_t i = scan; i < end; ++i)
    if (static_cast<unsigned char>(jpeg[i]) == 0xFF) {
      EXPECT_EQ(jpeg[i + 1], '\0') << i;
      ++i;
    }
}

}  // namespace
