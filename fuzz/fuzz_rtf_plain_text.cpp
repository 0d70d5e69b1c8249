// The plain text of a module's information page: any bytes must give a text,
// never a crash or a read past the end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/rtf_plain_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text =
      core::rtfPlainText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (text.size() > size) __builtin_trap();  // every character comes from at least one byte
  return 0;
}
