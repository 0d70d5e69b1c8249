#include "testkit/fulltext_index.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "common/cp1252.h"
#include "common/little_endian.h"
#include "common/paths.h"
#include "testkit/temp_dir.h"

namespace testkit {
namespace {

constexpr size_t kMaxWordBytes = 63;

bool isWordByte(unsigned char c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xB5:
    case 0xBA: return true;
    default: return c >= 0xC0 && c != 0xD7 && c != 0xF7;
  }
}

}  // namespace

void forEachIndexedWord(std::string_view article,
                        const std::function<void(const std::string& word, size_t offset)>& visit) {
  size_t i = 0;
  while (i < article.size()) {
    const auto c = static_cast<unsigned char>(article[i]);
    if (c == '|') {
      // The bar and its letter show nothing; a heading ("U") and a letter
      // skip ("L") take two more bytes (a blank and the heading level), which
      // show nothing either: the digit is no part of the heading's first word.
      const char letter = i + 1 < article.size() ? article[i + 1] : '\0';
      i += letter == 'U' || letter == 'L' ? 4 : 2;
      continue;
    }
    if (!isWordByte(c)) {
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < article.size() && isWordByte(static_cast<unsigned char>(article[i]))) ++i;
    if (i - start <= kMaxWordBytes) {
      visit(common::cp1252ToLower(article.substr(start, i - start)), start);
    }
  }
}

FullTextIndexFiles buildFullTextIndex(const std::vector<std::string>& articles) {
  // std::string orders by unsigned bytes, the order of the word lists.
  std::map<std::string, std::vector<int32_t>> postings;
  size_t articleStart = 0;
  for (const auto& article : articles) {
    forEachIndexedWord(article, [&](const std::string& word, size_t offset) {
      postings[word].push_back(static_cast<int32_t>(articleStart + offset));
    });
    articleStart += article.size();
  }

  FullTextIndexFiles files;
  std::vector<std::string> reversed;
  int32_t next = 1;
  for (const auto& [word, positions] : postings) {
    files.sfv += word + '\n';
    reversed.emplace_back(word.rbegin(), word.rend());
    common::appendInt32LE(files.pl, next);
    for (int32_t position : positions) common::appendInt32LE(files.pi, position);
    next += static_cast<int32_t>(positions.size());
  }
  common::appendInt32LE(files.pl, next);
  std::sort(reversed.begin(), reversed.end());
  for (const auto& word : reversed) files.sfb += word + '\n';
  files.dataCbs = std::to_string(static_cast<long long>(postings.size()) - 1) + "\r\n";
  return files;
}

void writeFullTextIndex(const std::string& moduleFolder, const std::vector<std::string>& articles) {
  const FullTextIndexFiles files = buildFullTextIndex(articles);
  writeFile(common::joinPath(moduleFolder, "sfv.tqx"), files.sfv);
  writeFile(common::joinPath(moduleFolder, "sfb.tqx"), files.sfb);
  writeFile(common::joinPath(moduleFolder, "pl.tqx"), files.pl);
  writeFile(common::joinPath(moduleFolder, "pi.tqx"), files.pi);
  writeFile(common::joinPath(moduleFolder, "data.cbs"), files.dataCbs);
}

}  // namespace testkit
