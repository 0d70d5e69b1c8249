#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fulltext {

// Longest word a line of a word list keeps; a word slot holds it and its NUL.
inline constexpr size_t kMaxWordBytes = 63;
inline constexpr size_t kWordSlotBytes = kMaxWordBytes + 1;
// Lines of one word list that are kept; later lines are not loaded.
inline constexpr int32_t kWordTableSlots = 15022;

// One word list ("sfv.tqx" or "sfb.tqx") as the lookups see it. Line w is
// the text before the w-th LF, without a CR right before that LF, up to its
// first NUL and cut to 63 bytes. A longer line is cut but still counted, so
// the line numbers stay those of "pl.tqx". Text after the last LF is no line.
class WordList {
 public:
  WordList() = default;
  static WordList parse(std::string_view bytes);

  int32_t size() const { return static_cast<int32_t>(starts_.empty() ? 0 : starts_.size() - 1); }
  // The text of a line; empty outside 0 .. size() - 1.
  std::string_view word(int32_t line) const;

 private:
  std::string text_;
  std::vector<uint32_t> starts_;  // line w is text_[starts_[w], starts_[w + 1])
};

}  // namespace fulltext
