// The picture catalogue "pic.cbs" of a module: any bytes and any picture id
// must give a picture or nothing, never a crash or a read past the end. The
// first line of the input is the id, the rest the catalogue.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "output/graphics.h"
#include "platform/cp1252_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t end = input.find('\n');
  const std::string_view idBytes = input.substr(0, end);
  const std::string_view catalogue =
      end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  const QString id = platform::fromCp1252(idBytes);
  const auto found = output::lookupPicture(catalogue, id);
  if (!found) return 0;
  // A picture always has a code, and it comes from the catalogue.
  if (found->code.isEmpty()) __builtin_trap();
  if (!platform::fromCp1252(catalogue).contains(found->code)) __builtin_trap();
  if (found->code.contains(QLatin1Char(' '))) __builtin_trap();
  return 0;
}
