#include "fulltext/word_list.h"

#include <algorithm>
#include <cstring>

namespace fulltext {

WordList WordList::parse(std::string_view bytes) {
  WordList list;
  list.text_.reserve(std::min(bytes.size(), size_t{16} << 20));
  list.starts_.push_back(0);
  size_t pos = 0;
  while (pos < bytes.size() && list.size() < kWordTableSlots) {
    const void* lf = std::memchr(bytes.data() + pos, '\n', bytes.size() - pos);
    if (!lf) break;  // a last line without LF is not read
    const size_t end = static_cast<size_t>(static_cast<const char*>(lf) - bytes.data());
    std::string_view line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t nul = line.find('\0');
    if (nul != std::string_view::npos) line = line.substr(0, nul);
    if (line.size() > kMaxWordBytes) line = line.substr(0, kMaxWordBytes);
    list.text_.append(line);
    list.starts_.push_back(static_cast<uint32_t>(list.text_.size()));
    pos = end + 1;
  }
  return list;
}

std::string_view WordList::word(int32_t line) const {
  if (line < 0 || line >= size()) return {};
  const auto i = static_cast<size_t>(line);
  return std::string_view(text_).substr(starts_[i], starts_[i + 1] - starts_[i]);
}

}  // namespace fulltext
