// Fuzzes the word-index lookup of the search over its three module files.
// Input: two 16-bit little-endian lengths, then the bytes of "ft_w_idx.tqx"
// and "ft_w_sp.tqx"; what is left is "ft_w_plst.tqx".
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
#include "search/full_text_search_engine.h"

namespace {

struct Folder {
  std::string path;
  Folder() {
    char name[] = "/tmp/corvana-fuzz-wi-XXXXXX";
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

void write(const char* name, std::string_view bytes) {
  std::ofstream out(folder() + name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace engine = search::FullTextSearchEngine;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.size() < 4) return 0;
  const size_t wordsLength =
      std::min<size_t>(static_cast<unsigned char>(input[0]) |
                           (static_cast<size_t>(static_cast<unsigned char>(input[1])) << 8),
                       input.size() - 4);
  input.remove_prefix(4);
  const size_t startsLength =
      std::min<size_t>(static_cast<unsigned char>(data[2]) | (static_cast<size_t>(data[3]) << 8),
                       input.size() - wordsLength);
  const std::string_view words = input.substr(0, wordsLength);
  const std::string_view starts = input.substr(wordsLength, startsLength);
  const std::string_view postings = input.substr(wordsLength + startsLength);

  std::vector<std::string> queries = {"", "gott", "\xC4rger", std::string(300, 'a')};
  for (const auto& line : common::splitLines(words)) {
    if (queries.size() > 12) break;
    queries.emplace_back(line);
  }
  for (const auto& q : queries) {
    const std::string hits = engine::SearchWordIndexInFiles(q, words, starts, postings);
    // Every byte of a hit set names an article from 1 to 255.
    for (char c : hits)
      if (c == 0) std::abort();
  }
  write(engine::kWordListFile, words);
  write(engine::kStartsFile, starts);
  write(engine::kPostingsFile, postings);
  engine::SearchWordIndex(queries.back(), folder());
  return 0;
}
