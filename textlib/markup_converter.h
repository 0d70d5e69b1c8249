#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace textlib {

struct RtfStyles;

// The style texts that outlive one conversion: the fragment in force and the
// one before the last change that was no span end. Both start empty.
struct FragmentState {
  std::string current;
  std::string previous;
};

// What the last conversion found of picture links.
struct PictureState {
  int32_t flag = 0;                 // 1 when the article held a picture link code
  std::array<int32_t, 20> slots{};  // slot 0: index of the letter of the last one
};

// Converts a decoded article into the answer: the RTF header, the body with
// every markup code replaced by its style text and every line feed by a
// paragraph break, the end " \par }", then "#||#||#", the level-2 list, the
// heading list, "#'" and the span list. `answer` is overwritten.
void convertArticle(std::string_view article, const RtfStyles& styles, FragmentState& fragments,
                    PictureState& pictures, std::string& answer);

}  // namespace textlib
