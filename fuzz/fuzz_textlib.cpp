// Article data from untrusted bytes: the offset table, the substitution table
// and the article bytes of a module, converted with the standard display
// settings. Every answer must be one NUL-terminated text with its markers.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/little_endian.h"
#include "textlib/library_state.h"

namespace {

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A plain array, so the clean-up at exit still finds the name.
char folderName[] = "/tmp/fuzz_textlib_XXXXXX";

const std::string& folder() {
  static const std::string path = [] {
    if (mkdtemp(folderName) == nullptr) std::abort();
    const std::string dir = std::string(folderName) + "/";
    std::string settings = "fswiss Verdana\r\n";
    for (int k = 1; k < 10; ++k) settings += "fcharset0 Verdana\r\n";
    for (int k = 0; k < 10; ++k) settings += "plain\r\n";
    for (int k = 0; k < 30; ++k) settings += std::to_string(k * 8) + "\r\n";
    for (const char* size : {"0", "40", "28", "26", "20", "20", "20", "20", "16", "22"})
      settings += std::string(size) + "\r\n";
    writeBytes(dir + "settings.dat", settings);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folderName, ec);
    });
    return dir;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static textlib::LibraryState state;
  static bool ready = false;
  if (!ready) {
    state.setAppPath(folder().c_str());
    state.readSetting();
    state.setMPath(folder().c_str());
    ready = true;
  }

  FuzzedDataProvider input(data, size);
  const auto article = input.ConsumeIntegralInRange<int32_t>(-1, 4);
  const bool rawOffsets = input.ConsumeBool();
  std::string offsets;
  std::string book;
  std::string tables;
  if (rawOffsets) {
    // Counts and offsets as they come: the store must keep inside the files.
    offsets = input.ConsumeRandomLengthString(64);
    tables = input.ConsumeRandomLengthString(255 * 6);
    book = input.ConsumeRemainingBytesAsString();
  } else {
    // A well-formed module whose articles are the fuzzed bytes.
    const std::string first = input.ConsumeRandomLengthString(4096);
    tables = input.ConsumeRandomLengthString(255 * 6);
    const std::string second = input.ConsumeRemainingBytesAsString();
    common::appendInt32LE(offsets, 3);
    common::appendInt32LE(offsets, 0);
    common::appendInt32LE(offsets, static_cast<int32_t>(first.size()));
    common::appendInt32LE(offsets, static_cast<int32_t>(first.size() + second.size()));
    book = first + second;
  }
  writeBytes(folder() + "Sp.tqx", offsets);
  writeBytes(folder() + "book.tqx", book);
  writeBytes(folder() + "bookx.tqx", tables);

  const char* answer = state.getText(article, 0);
  const std::string text(answer);
  if (text.find("#||#||#") == std::string::npos || text.find("#'") == std::string::npos)
    __builtin_trap();
  // Entries are digits each followed by "|".
  const std::string spans = text.substr(text.rfind("#'") + 2);
  for (char c : spans)
    if (c != '|' && (c < '0' || c > '9')) __builtin_trap();
  if (state.getPicPos(0) < 0 || state.picReturn() > 1) __builtin_trap();
  return 0;
}
