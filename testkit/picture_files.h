#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

// An RGB picture, 8 bits per channel, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3 bytes

  Image() = default;
  Image(int w, int h, uint32_t fill = 0xFFFFFF);
  bool empty() const { return width <= 0 || height <= 0; }
  void set(int x, int y, uint32_t colour);  // 0xRRGGBB; outside the picture: ignored
  uint32_t at(int x, int y) const;
  // Filled shapes, clipped to the picture.
  void fillRect(int x, int y, int w, int h, uint32_t colour);
  void fillCircle(int cx, int cy, int r, uint32_t colour);
  // A vertical blend from `top` to `bottom` over the whole picture.
  void verticalGradient(uint32_t top, uint32_t bottom);
};

// A 24-bit uncompressed Windows bitmap: 14-byte file header, 40-byte info
// header, rows bottom-up, each padded to a multiple of four bytes.
std::string encodeBmp(const Image& image);

// A baseline JPEG (JFIF, YCbCr without subsampling). The Huffman tables are
// our own flat ones (every DC category 4 bits, every AC symbol 8 bits), which
// any decoder accepts; size does not matter for test and demo pictures.
// quality 1..100 scales the quantisation.
std::string encodeJpeg(const Image& image, int quality = 85);

}  // namespace testkit
