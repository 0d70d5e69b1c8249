// The reader of the Bible book names "bib_inf.cbs" and lookups in what it
// read: the first line of the input is the name looked up, the rest the file.
#include "core/bib_access_module.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const size_t cut = bytes.find('\n');
  const std::string_view name =
      cut == std::string_view::npos ? std::string_view() : bytes.substr(0, cut);
  core::BibAccessModule names;
  names.ReadBibInf(cut == std::string_view::npos ? bytes : bytes.substr(cut + 1));
  (void)names.NormalizeBookName(
      QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  (void)names.NormalizeBookName(QString());
  return 0;
}
