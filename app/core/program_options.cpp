#include "core/program_options.h"

#include "common/numbers.h"

#include <algorithm>
#include <cmath>

namespace core {

int ProgramOptionsRecord::lineLengthPercent() const {
  constexpr int kMin = 30;
  constexpr int kMax = 90;
  const QString text = ini_len.trimmed();
  qsizetype i = 0;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
  if (i < text.size() && text[i] == u'.') ++i;
  if (i >= text.size() || !text[i].isDigit() || text[i].unicode() > 0x7F) return kMax;
  const double value = common::readLenientNumber(text.toStdString());
  if (!std::isfinite(value)) return value < 0 ? kMin : kMax;
  return static_cast<int>(std::lround(std::clamp(value, double{kMin}, double{kMax})));
}

}  // namespace core
