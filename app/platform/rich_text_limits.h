#pragma once

#include <cstddef>

namespace platform {

// The largest rich-text file RichTextBox::loadFile reads. A note is saved
// only up to it and a backup brings back every note up to it, so what the
// note window saves it opens again, also after an import.
inline constexpr std::size_t kMaxRichTextFileBytes = std::size_t{256} << 20;

}  // namespace platform
