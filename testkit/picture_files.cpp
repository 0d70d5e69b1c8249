#include "testkit/picture_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "common/little_endian.h"

namespace testkit {

Image::Image(int w, int h, uint32_t fill) : width(w), height(h) {
  if (w <= 0 || h <= 0) throw std::invalid_argument("picture without size");
  rgb.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  fillRect(0, 0, w, h, fill);
}

void Image::set(int x, int y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const size_t i =
      (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  rgb[i] = static_cast<uint8_t>(colour >> 16);
  rgb[i + 1] = static_cast<uint8_t>(colour >> 8);
  rgb[i + 2] = static_cast<uint8_t>(colour);
}

uint32_t Image::at(int x, int y) const {
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  const size_t i =
      (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

void Image::fillRect(int x, int y, int w, int h, uint32_t colour) {
  for (int yy = std::max(y, 0); yy < std::min(y + h, height); ++yy)
    for (int xx = std::max(x, 0); xx < std::min(x + w, width); ++xx) set(xx, yy, colour);
}

void Image::fillCircle(int cx, int cy, int r, uint32_t colour) {
  for (int yy = cy - r; yy <= cy + r; ++yy)
    for (int xx = cx - r; xx <= cx + r; ++xx)
      if ((xx - cx) * (xx - cx) + (yy - cy) * (yy - cy) <= r * r) set(xx, yy, colour);
}

void Image::verticalGradient(uint32_t top, uint32_t bottom) {
  for (int y = 0; y < height; ++y) {
    const double t = height > 1 ? static_cast<double>(y) / (height - 1) : 0.0;
    uint32_t c = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
      const double a = (top >> shift) & 0xFF;
      const double b = (bottom >> shift) & 0xFF;
      c |= static_cast<uint32_t>(std::lround(a + (b - a) * t)) << shift;
    }
    fillRect(0, y, width, 1, c);
  }
}

std::string encodeBmp(const Image& image) {
  if (image.empty()) throw std::invalid_argument("picture without size");
  const int rowBytes = (image.width * 3 + 3) / 4 * 4;
  const int pixelBytes = rowBytes * image.height;
  std::string out = "BM";
  common::appendInt32LE(out, 54 + pixelBytes);
  common::appendInt32LE(out, 0);  // two reserved 16-bit fields
  common::appendInt32LE(out, 54);
  common::appendInt32LE(out, 40);
  common::appendInt32LE(out, image.width);
  common::appendInt32LE(out, image.height);  // positive: rows bottom-up
  common::appendInt16LE(out, 1);             // planes
  common::appendInt16LE(out, 24);            // bits per pixel
  common::appendInt32LE(out, 0);             // no compression
  common::appendInt32LE(out, pixelBytes);
  common::appendInt32LE(out, 2835);  // 72 dots per inch, in dots per metre
  common::appendInt32LE(out, 2835);
  common::appendInt32LE(out, 0);
  common::appendInt32LE(out, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < image.width; ++x) {
      const uint32_t c = image.at(x, y);
      row += static_cast<char>(c & 0xFF);
      row += static_cast<char>((c >> 8) & 0xFF);
      row += static_cast<char>((c >> 16) & 0xFF);
    }
    row.resize(static_cast<size_t>(rowBytes), '\0');
    out += row;
  }
  return out;
}

namespace {

// Natural position (row * 8 + column) of each coefficient in zigzag order.
std::array<int, 64> zigzagOrder() {
  std::array<int, 64> order{};
  int k = 0;
  for (int s = 0; s <= 14; ++s) {
    // Odd diagonals run downwards (row rising), even ones upwards.
    for (int i = 0; i <= s; ++i) {
      const int row = s % 2 == 1 ? i : s - i;
      const int col = s - row;
      if (row < 8 && col < 8) order[static_cast<size_t>(k++)] = row * 8 + col;
    }
  }
  return order;
}

class BitWriter {
 public:
  explicit BitWriter(std::string& out) : out_(out) {}
  void put(uint32_t bits, int count) {
    for (int i = count - 1; i >= 0; --i) {
      acc_ = static_cast<uint8_t>((acc_ << 1) | ((bits >> i) & 1));
      if (++filled_ == 8) flushByte();
    }
  }
  void finish() {
    while (filled_ != 0) put(1, 1);  // pad the last byte with one bits
  }

 private:
  void flushByte() {
    out_ += static_cast<char>(acc_);
    if (acc_ == 0xFF) out_ += '\0';  // byte stuffing
    acc_ = 0;
    filled_ = 0;
  }
  std::string& out_;
  uint8_t acc_ = 0;
  int filled_ = 0;
};

int category(int value) {
  int magnitude = value < 0 ? -value : value;
  int bits = 0;
  while (magnitude) {
    ++bits;
    magnitude >>= 1;
  }
  return bits;
}

uint32_t valueBits(int value, int bits) {
  return static_cast<uint32_t>(value >= 0 ? value : value + (1 << bits) - 1) & ((1u << bits) - 1);
}

void appendMarker(std::string& out, uint8_t marker) {
  out += '\xFF';
  out += static_cast<char>(marker);
}

void appendBigEndian16(std::string& out, int value) {
  out += static_cast<char>((value >> 8) & 0xFF);
  out += static_cast<char>(value & 0xFF);
}

// The AC symbols in the order of their 8-bit codes: end of block, the
// run/size pairs, then the run of sixteen zeros.
std::vector<uint8_t> acSymbols() {
  std::vector<uint8_t> symbols{0x00};
  for (int run = 0; run < 16; ++run)
    for (int size = 1; size <= 10; ++size) symbols.push_back(static_cast<uint8_t>(run << 4 | size));
  symbols.push_back(0xF0);
  return symbols;
}

}  // namespace

std::string encodeJpeg(const Image& image, int quality) {
  if (image.empty()) throw std::invalid_argument("picture without size");
  if (image.width > 65535 || image.height > 65535) throw std::invalid_argument("picture too large");
  quality = std::clamp(quality, 1, 100);
  const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  const std::array<int, 64> zigzag = zigzagOrder();

  // Quantisation: coarser for higher frequencies and for the two colour
  // components; AC steps of at least 2 keep every AC value within size 10.
  std::array<std::array<int, 64>, 2> quant{};
  for (int t = 0; t < 2; ++t)
    for (int i = 0; i < 64; ++i) {
      const int base = (t == 0 ? 8 : 12) + (t == 0 ? 4 : 6) * (i / 8 + i % 8);
      quant[static_cast<size_t>(t)][static_cast<size_t>(i)] =
          std::clamp((base * scale + 50) / 100, i == 0 ? 1 : 2, 255);
    }

  const std::vector<uint8_t> ac = acSymbols();
  std::array<int, 256> acCode{};
  acCode.fill(-1);
  for (size_t i = 0; i < ac.size(); ++i) acCode[ac[i]] = static_cast<int>(i);

  std::string out;
  appendMarker(out, 0xD8);  // start of image
  appendMarker(out, 0xE0);  // JFIF header
  appendBigEndian16(out, 16);
  out += std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);

  appendMarker(out, 0xDB);  // both quantisation tables, 8-bit entries, zigzag order
  appendBigEndian16(out, 2 + 2 * 65);
  for (int t = 0; t < 2; ++t) {
    out += static_cast<char>(t);
    for (int k = 0; k < 64; ++k)
      out += static_cast<char>(
          quant[static_cast<size_t>(t)][static_cast<size_t>(zigzag[static_cast<size_t>(k)])]);
  }

  appendMarker(out, 0xC0);  // baseline frame
  appendBigEndian16(out, 17);
  out += '\x08';
  appendBigEndian16(out, image.height);
  appendBigEndian16(out, image.width);
  out += '\x03';
  for (int c = 1; c <= 3; ++c) {
    out += static_cast<char>(c);
    out += '\x11';  // no subsampling
    out += static_cast<char>(c == 1 ? 0 : 1);
  }

  appendMarker(out, 0xC4);  // DC table 0: twelve categories of 4 bits
  appendBigEndian16(out, 2 + 1 + 16 + 12);
  out += '\x00';
  for (int len = 1; len <= 16; ++len) out += static_cast<char>(len == 4 ? 12 : 0);
  for (int v = 0; v < 12; ++v) out += static_cast<char>(v);
  appendMarker(out, 0xC4);  // AC table 0: every symbol 8 bits
  appendBigEndian16(out, 2 + 1 + 16 + static_cast<int>(ac.size()));
  out += '\x10';
  for (int len = 1; len <= 16; ++len) out += static_cast<char>(len == 8 ? ac.size() : 0);
  for (uint8_t s : ac) out += static_cast<char>(s);

  appendMarker(out, 0xDA);  // start of scan
  appendBigEndian16(out, 12);
  out += '\x03';
  for (int c = 1; c <= 3; ++c) {
    out += static_cast<char>(c);
    out += '\x00';  // DC table 0, AC table 0
  }
  out += std::string("\x00\x3F\x00", 3);

  std::array<std::array<double, 8>, 8> cosines{};
  for (int x = 0; x < 8; ++x)
    for (int u = 0; u < 8; ++u)
      cosines[static_cast<size_t>(x)][static_cast<size_t>(u)] =
          std::cos((2 * x + 1) * u * std::numbers::pi / 16.0) * (u == 0 ? std::sqrt(0.5) : 1.0);

  BitWriter bits(out);
  std::array<int, 3> previousDc{};
  for (int by = 0; by < image.height; by += 8) {
    for (int bx = 0; bx < image.width; bx += 8) {
      for (int comp = 0; comp < 3; ++comp) {
        // Level-shifted samples of this component; the edge repeats into
        // the padding of a partial block.
        std::array<double, 64> samples{};
        for (int y = 0; y < 8; ++y)
          for (int x = 0; x < 8; ++x) {
            const uint32_t c = image.at(bx + x, by + y);
            const double r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            double v = 0;
            if (comp == 0) v = 0.299 * r + 0.587 * g + 0.114 * b;
            if (comp == 1) v = -0.168736 * r - 0.331264 * g + 0.5 * b + 128;
            if (comp == 2) v = 0.5 * r - 0.418688 * g - 0.081312 * b + 128;
            samples[static_cast<size_t>(y * 8 + x)] = v - 128;
          }
        std::array<int, 64> coeff{};
        const auto& q = quant[comp == 0 ? 0 : 1];
        for (int v = 0; v < 8; ++v)
          for (int u = 0; u < 8; ++u) {
            double sum = 0;
            for (int y = 0; y < 8; ++y)
              for (int x = 0; x < 8; ++x)
                sum += samples[static_cast<size_t>(y * 8 + x)] *
                       cosines[static_cast<size_t>(x)][static_cast<size_t>(u)] *
                       cosines[static_cast<size_t>(y)][static_cast<size_t>(v)];
            const int i = v * 8 + u;
            const int value = static_cast<int>(std::lround(sum / 4.0 / q[static_cast<size_t>(i)]));
            coeff[static_cast<size_t>(i)] = i == 0 ? value : std::clamp(value, -1023, 1023);
          }

        const int dc = coeff[0];
        const int diff = dc - previousDc[static_cast<size_t>(comp)];
        previousDc[static_cast<size_t>(comp)] = dc;
        const int dcSize = category(diff);
        bits.put(static_cast<uint32_t>(dcSize), 4);
        bits.put(valueBits(diff, dcSize), dcSize);

        int run = 0;
        for (int k = 1; k < 64; ++k) {
          const int value = coeff[static_cast<size_t>(zigzag[static_cast<size_t>(k)])];
          if (value == 0) {
            ++run;
            continue;
          }
          while (run > 15) {
            bits.put(static_cast<uint32_t>(acCode[0xF0]), 8);
            run -= 16;
          }
          const int size = category(value);
          bits.put(static_cast<uint32_t>(acCode[static_cast<size_t>(run << 4 | size)]), 8);
          bits.put(valueBits(value, size), size);
          run = 0;
        }
        if (run > 0) bits.put(static_cast<uint32_t>(acCode[0x00]), 8);
      }
    }
  }
  bits.finish();
  appendMarker(out, 0xD9);  // end of image
  return out;
}

}  // namespace testkit
