#include "testkit/article_data.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

#include "common/little_endian.h"
#include "common/paths.h"
#include "testkit/temp_dir.h"

namespace testkit {
namespace {

constexpr size_t kTableSize = 255;

std::string makeTable(Substitution substitution, std::mt19937& rng) {
  std::string table(kTableSize, '\0');
  std::vector<int> values(kTableSize);
  std::iota(values.begin(), values.end(), 1);
  if (substitution == Substitution::Shuffled) std::shuffle(values.begin(), values.end(), rng);
  for (size_t i = 0; i < kTableSize; ++i) table[i] = static_cast<char>(values[i]);
  return table;
}

}  // namespace

std::string substituteArticle(const std::string& decoded, const std::string& table255) {
  if (table255.size() != kTableSize) throw std::invalid_argument("table must hold 255 bytes");
  // Entry f (1-based) holds the stored byte that decodes to f.
  std::string stored;
  stored.reserve(decoded.size());
  for (char c : decoded) {
    const auto d = static_cast<unsigned char>(c);
    stored += d == 0 ? '\0' : table255[d - 1];
  }
  return stored;
}

void writeArticleData(const std::string& moduleFolder, const std::vector<std::string>& articles,
                      Substitution substitution, uint32_t seed) {
  std::mt19937 rng(seed);
  std::string offsets;
  std::string book;
  // Table t belongs to article t, except that article 1 uses table 0 and
  // table 1 is never read; it is written all the same so table k sits at
  // 255 * k.
  std::vector<std::string> tables(articles.size() + 1);
  for (auto& table : tables) table = makeTable(substitution, rng);

  const auto n = static_cast<int32_t>(articles.size() + 1);
  common::appendInt32LE(offsets, n);
  for (size_t k = 1; k <= articles.size(); ++k) {
    common::appendInt32LE(offsets, static_cast<int32_t>(book.size()));
    const std::string& table = tables[k == 1 ? 0 : k];
    book += substituteArticle(articles[k - 1], table);
  }
  common::appendInt32LE(offsets, static_cast<int32_t>(book.size()));

  std::string bookx;
  for (const auto& table : tables) bookx += table;

  writeFile(common::joinPath(moduleFolder, "Sp.tqx"), offsets);
  writeFile(common::joinPath(moduleFolder, "book.tqx"), book);
  writeFile(common::joinPath(moduleFolder, "bookx.tqx"), bookx);
}

}  // namespace testkit
