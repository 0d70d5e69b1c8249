#include "common/lines.h"

#include <filesystem>
#include <fstream>

namespace common {

std::optional<std::string_view> LineReader::next() {
  if (pos_ >= text_.size()) return std::nullopt;
  const size_t lf = text_.find('\n', pos_);
  size_t end = (lf == std::string_view::npos) ? text_.size() : lf;
  const size_t start = pos_;
  pos_ = (lf == std::string_view::npos) ? text_.size() : lf + 1;
  if (lf != std::string_view::npos && end > start && text_[end - 1] == '\r') --end;
  return text_.substr(start, end - start);
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  LineReader reader(text);
  while (auto line = reader.next()) lines.emplace_back(*line);
  return lines;
}

std::string joinLinesCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::optional<std::string> readFileBytes(const std::string& path, size_t maxBytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<unsigned long long>(size) > maxBytes) return std::nullopt;
  in.seekg(0, std::ios::beg);
  std::string bytes(static_cast<size_t>(size), '\0');
  if (size > 0 && !in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

}  // namespace common
