#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace textlib {

// The three article data files of one module folder.
struct ModulePaths {
  std::string offsetTable;   // "Sp.tqx"
  std::string articleFile;   // "book.tqx"
  std::string substitution;  // "bookx.tqx"
};

struct ByteRange {
  uint64_t offset = 0;
  uint64_t length = 0;
};

// Where article k lies in "book.tqx", from what the offset table holds: n is
// word 0, wordsInFile the number of whole words after it, start and end words
// k and k + 1 (nothing when the file lacks them). Article k exists for
// 1 <= k <= n - 1 when both words are in the file; a range that runs
// backwards or starts before the file is empty, one that runs past the end
// of "book.tqx" (bookSize bytes) ends there.
std::optional<ByteRange> articleRange(int32_t k, int32_t n, uint64_t wordsInFile,
                                      std::optional<int32_t> start, std::optional<int32_t> end,
                                      uint64_t bookSize);

// The substitution table of article k: table 0 for article 1, table k for
// every other article (table 1 is never used).
uint64_t substitutionTableIndex(int32_t k);

// Undoes the substitution in place: a stored byte becomes the smallest entry
// number f (1..255) whose entry (byte f - 1 of the table) holds it, or stays
// as it is when no entry does. A table cut short by the end of its file has
// fewer entries; the missing ones match nothing.
void undoSubstitution(std::string_view table, char* bytes, size_t count);

// The decoded bytes of article k of the module, read anew from its files.
// Empty when a file is missing or k is no article of the module. Files are
// found ignoring the case of their names and never read outside their size.
std::string readDecodedArticle(const ModulePaths& paths, int32_t k);

}  // namespace textlib
