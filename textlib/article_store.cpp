#include "textlib/article_store.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "common/little_endian.h"
#include "common/paths.h"

namespace textlib {
namespace {

constexpr uint64_t kTableSize = 255;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// A module file opened for reading raw bytes; every read is clipped to the
// file's size, so no count or offset from the data can reach outside it.
class ModuleFile {
 public:
  explicit ModuleFile(const std::string& path) {
    if (path.empty()) return;
    std::string found = path;
    std::error_code ec;
    if (!std::filesystem::exists(found, ec)) {
      // The two libraries name one file "Sp.tqx" and "sp.tqx"; installed
      // modules may carry either spelling.
      const size_t slash = path.rfind('/');
      const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
      const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
      found = common::resolveCaseInsensitive(folder, name).value_or(std::string());
    }
    // Only a plain file has a size to keep the reads inside.
    if (found.empty() || !std::filesystem::is_regular_file(found, ec)) return;
    file_.reset(std::fopen(found.c_str(), "rb"));
    if (!file_ || std::fseek(file_.get(), 0, SEEK_END) != 0) {
      file_.reset();
      return;
    }
    const long size = std::ftell(file_.get());
    if (size < 0) {
      file_.reset();
      return;
    }
    size_ = static_cast<uint64_t>(size);
  }

  bool isOpen() const { return file_ != nullptr; }
  uint64_t size() const { return size_; }

  // Reads up to `count` bytes at `offset` into `out`; returns how many were read.
  size_t readAt(uint64_t offset, size_t count, char* out) {
    if (!file_ || offset >= size_) return 0;
    if (count > size_ - offset) count = static_cast<size_t>(size_ - offset);
    if (std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) != 0) return 0;
    return std::fread(out, 1, count, file_.get());
  }

  std::optional<int32_t> wordAt(uint64_t index) {
    std::array<char, 4> bytes{};
    if (index > size_ / 4 || readAt(index * 4, 4, bytes.data()) != 4) return std::nullopt;
    return common::readInt32LE(std::string_view(bytes.data(), bytes.size()), 0);
  }

 private:
  std::unique_ptr<std::FILE, FileCloser> file_;
  uint64_t size_ = 0;
};

}  // namespace

std::optional<ByteRange> articleRange(int32_t k, int32_t n, uint64_t wordsInFile,
                                      std::optional<int32_t> start, std::optional<int32_t> end,
                                      uint64_t bookSize) {
  // The length is word k + 1 minus word k, taken from k itself: an article
  // that follows an empty one keeps its bytes.
  if (k < 1 || static_cast<int64_t>(k) > static_cast<int64_t>(n) - 1) return std::nullopt;
  if (static_cast<uint64_t>(k) + 1 > wordsInFile || !start || !end) return std::nullopt;
  ByteRange range;
  if (*start < 0 || *end <= *start) return range;
  const auto first = static_cast<uint64_t>(*start);
  const uint64_t last = std::min<uint64_t>(static_cast<uint64_t>(*end), bookSize);
  if (first >= last) return range;
  range.offset = first;
  range.length = last - first;
  return range;
}

uint64_t substitutionTableIndex(int32_t k) { return k == 1 ? 0 : static_cast<uint64_t>(k); }

void undoSubstitution(std::string_view table, char* bytes, size_t count) {
  std::array<unsigned char, 256> decoded{};
  for (size_t b = 0; b < decoded.size(); ++b) decoded[b] = static_cast<unsigned char>(b);
  // From the last entry to the first, so the smallest entry number wins.
  const size_t entries = std::min<size_t>(table.size(), kTableSize);
  for (size_t f = entries; f >= 1; --f)
    decoded[static_cast<unsigned char>(table[f - 1])] = static_cast<unsigned char>(f);
  auto* p = reinterpret_cast<unsigned char*>(bytes);
  // Eight bytes a step, each through the table, stored as one word: the
  // compiler's own vectorising of the plain loop stalls on its stack copies.
  size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t in;
    std::memcpy(&in, p + i, sizeof in);
    uint64_t out = 0;
    for (int b = 0; b < 8; ++b) out |= uint64_t{decoded[(in >> (8 * b)) & 0xFF]} << (8 * b);
    std::memcpy(p + i, &out, sizeof out);
  }
  for (; i < count; ++i) p[i] = decoded[p[i]];
}

std::string readDecodedArticle(const ModulePaths& paths, int32_t k) {
  ModuleFile offsets(paths.offsetTable);
  if (!offsets.isOpen()) return {};
  const std::optional<int32_t> n = offsets.wordAt(0);
  if (!n) return {};
  const uint64_t wordsInFile = offsets.size() / 4 - 1;
  if (k < 1) return {};
  const std::optional<int32_t> start = offsets.wordAt(static_cast<uint64_t>(k));
  const std::optional<int32_t> end = offsets.wordAt(static_cast<uint64_t>(k) + 1);

  ModuleFile book(paths.articleFile);
  if (!book.isOpen()) return {};
  const std::optional<ByteRange> range = articleRange(k, *n, wordsInFile, start, end, book.size());
  if (!range || range->length == 0) return {};

  ModuleFile tables(paths.substitution);
  if (!tables.isOpen()) return {};
  std::array<char, kTableSize> table{};
  const size_t entries =
      tables.readAt(substitutionTableIndex(k) * kTableSize, table.size(), table.data());

  std::string bytes(static_cast<size_t>(range->length), '\0');
  bytes.resize(book.readAt(range->offset, bytes.size(), bytes.data()));
  undoSubstitution(std::string_view(table.data(), entries), bytes.data(), bytes.size());
  return bytes;
}

}  // namespace textlib
