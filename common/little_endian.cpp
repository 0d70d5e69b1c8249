#include "common/little_endian.h"

#include <string>

namespace common {
namespace {

uint32_t byteAt(std::string_view bytes, size_t i) { return static_cast<unsigned char>(bytes[i]); }

}  // namespace

std::optional<int16_t> readInt16LE(std::string_view bytes, size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < 2) return std::nullopt;
  const uint32_t v = byteAt(bytes, offset) | (byteAt(bytes, offset + 1) << 8);
  return static_cast<int16_t>(static_cast<uint16_t>(v));
}

std::optional<int32_t> readInt32LE(std::string_view bytes, size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < 4) return std::nullopt;
  const uint32_t v = byteAt(bytes, offset) | (byteAt(bytes, offset + 1) << 8) |
                     (byteAt(bytes, offset + 2) << 16) | (byteAt(bytes, offset + 3) << 24);
  return static_cast<int32_t>(v);
}

void appendInt16LE(std::string& out, int16_t value) {
  const auto v = static_cast<uint16_t>(value);
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void appendInt32LE(std::string& out, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
}

}  // namespace common
