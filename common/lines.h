#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Splits text into lines. A line ends with CR LF or with LF; a lone CR stays
// part of its line. A last line without an end counts; a final line end does
// not start another (empty) line.
std::vector<std::string> splitLines(std::string_view text);

// Reads lines one by one from a buffer, with the rules of splitLines.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  // The next line, or nothing at the end of the text.
  std::optional<std::string_view> next();
  bool atEnd() const { return pos_ >= text_.size(); }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// Every line followed by CR LF.
std::string joinLinesCrLf(const std::vector<std::string>& lines);

// The whole file, or nothing when it cannot be read or is larger than maxBytes.
std::optional<std::string> readFileBytes(const std::string& path,
                                         size_t maxBytes = size_t{256} << 20);

}  // namespace common
