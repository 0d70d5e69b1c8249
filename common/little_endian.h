#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

// Little-endian integers from a byte buffer; nothing when the value would
// reach past the end of the buffer.
std::optional<int16_t> readInt16LE(std::string_view bytes, size_t offset);
std::optional<int32_t> readInt32LE(std::string_view bytes, size_t offset);

void appendInt16LE(std::string& out, int16_t value);
void appendInt32LE(std::string& out, int32_t value);

}  // namespace common
