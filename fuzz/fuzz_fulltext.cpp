// Fuzzes the full-text lookups over the five index files of a module.
// Input: five 16-bit little-endian lengths, then the bytes of "sp.tqx",
// "sfv.tqx", "sfb.tqx", "pl.tqx" and "pi.tqx" one after the other (the last
// file takes what is left).
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/lines.h"
#include "fulltext/full_text_index.h"

namespace {

// One folder for the whole run, removed when the fuzzer exits.
struct Folder {
  std::string path;
  Folder() {
    char name[] = "/tmp/corvana-fuzz-ft-XXXXXX";
    if (!::mkdtemp(name)) std::abort();
    path = std::string(name) + "/";
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const std::string& folder() {
  static const Folder f;
  return f.path;
}

void write(const std::string& name, std::string_view bytes) {
  std::ofstream out(folder() + name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.size() < 10) return 0;
  size_t lengths[5];
  for (int i = 0; i < 5; ++i) {
    lengths[i] = static_cast<unsigned char>(input[2 * i]) |
                 (static_cast<size_t>(static_cast<unsigned char>(input[2 * i + 1])) << 8);
  }
  input.remove_prefix(10);
  const char* names[5] = {"sp.tqx", "sfv.tqx", "sfb.tqx", "pl.tqx", "pi.tqx"};
  std::string_view sfv;
  for (int i = 0; i < 5; ++i) {
    const size_t n = i == 4 ? input.size() : std::min(lengths[i], input.size());
    write(names[i], input.substr(0, n));
    if (i == 1) sfv = input.substr(0, n);
    input.remove_prefix(n);
  }

  fulltext::FullTextIndex index;
  index.setSearchModulePath(folder());
  std::vector<std::string> words = {"", "a", "gott", std::string(70, 'z')};
  for (const auto& line : common::splitLines(sfv)) {
    if (words.size() > 20) break;
    words.emplace_back(line);
  }
  for (int32_t lastIndex : {-1, 5, INT32_MAX}) {
    for (const auto& word : words) {
      index.startSearch(lastIndex, word);
      index.returnPos(lastIndex, word.substr(0, 3), 1);
      index.returnPos(lastIndex, word.substr(0, 2), 2);
    }
  }
  for (int32_t line : {-1, 0, 1, 7, 15021, 15022}) index.getWord(line);
  index.freeMemSearch();
  return 0;
}
