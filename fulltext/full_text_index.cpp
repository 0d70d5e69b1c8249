#include "fulltext/full_text_index.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/lines.h"
#include "common/little_endian.h"
#include "common/paths.h"

namespace fulltext {
namespace {

enum FileIndex { kSp, kSfv, kSfb, kPl, kPi, kFileCount };
constexpr const char* kFileNames[kFileCount] = {"sp.tqx", "sfv.tqx", "sfb.tqx", "pl.tqx", "pi.tqx"};

struct Stamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  int64_t mtimeNs = 0;
  bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return Stamp{st.st_dev, st.st_ino, st.st_size,
               static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// A 32-bit little-endian value at a place known to lie inside the bytes.
inline int32_t int32At(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<int32_t>(uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) |
                              (uint32_t{b[3]} << 24));
}

int compareBytes(std::string_view a, std::string_view b) {
  // Byte-wise as unsigned values, a proper prefix first: the order of the
  // sorted word lists.
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

// One index file as read last, with what was made of its bytes.
struct CachedFile {
  std::string path;  // resolved in the folder, empty until found
  std::optional<Stamp> stamp;
  bool valid = false;
  std::string bytes;                            // "pl.tqx", "pi.tqx"
  std::shared_ptr<const WordList> words;        // "sfv.tqx", "sfb.tqx"
  std::shared_ptr<const ArticleRanges> ranges;  // "sp.tqx"
};

struct FullTextIndex::Cache {
  std::string folder;
  std::array<CachedFile, kFileCount> files;
  // Files compared with the disk since the folder was last named.
  std::array<bool, kFileCount> checked{};

  // Brings the entry up to date with the file on disk, once after every
  // naming of the folder. False when the file is missing or unreadable; the
  // entry then holds nothing.
  bool refresh(int which) {
    CachedFile& f = files[static_cast<size_t>(which)];
    if (checked[static_cast<size_t>(which)]) return f.valid;
    checked[static_cast<size_t>(which)] = true;
    if (folder.empty()) {
      f = CachedFile{};
      return false;
    }
    std::optional<Stamp> now = f.path.empty() ? std::nullopt : stampOf(f.path);
    if (!now) {
      const auto resolved = common::resolveCaseInsensitive(folder, kFileNames[which]);
      f = CachedFile{};
      if (!resolved) return false;
      f.path = *resolved;
      now = stampOf(f.path);
      if (!now) return false;
    }
    if (f.valid && f.stamp == now) return true;
    auto bytes = common::readFileBytes(f.path);
    f.valid = false;
    f.bytes.clear();
    f.words.reset();
    f.ranges.reset();
    if (!bytes) return false;
    f.stamp = now;
    f.valid = true;
    switch (which) {
      case kSfv:
      case kSfb: f.words = std::make_shared<const WordList>(WordList::parse(*bytes)); break;
      case kSp:
        f.ranges = std::make_shared<const ArticleRanges>(ArticleRanges::parse(*bytes));
        break;
      default: f.bytes = std::move(*bytes); break;
    }
    return true;
  }
};

FullTextIndex::FullTextIndex()
    : cache_(std::make_unique<Cache>()), loaded_(std::make_shared<const WordList>()) {}

FullTextIndex::~FullTextIndex() = default;

void FullTextIndex::setSearchModulePath(std::string_view folder) {
  if (folder == cache_->folder) {
    // The same module: its files are compared with the disk again before
    // they are used, and read again only when they changed.
    cache_->checked = {};
    return;
  }
  cache_ = std::make_unique<Cache>();
  cache_->folder = std::string(folder);
}

std::shared_ptr<const WordList> FullTextIndex::loadList(int32_t list) {
  const int which = list == 2 ? kSfb : kSfv;
  // A list that cannot be read leaves no lines loaded, never the lines of an
  // earlier module.
  if (cache_->refresh(which)) {
    loaded_ = cache_->files[static_cast<size_t>(which)].words;
  } else {
    loaded_ = std::make_shared<const WordList>();
  }
  return loaded_;
}

void FullTextIndex::loadForwardList() { loadList(1); }

namespace {

// The binary search of both lookups: probes lines 0..last (clamped to the
// loaded lines) and answers the first probe that `compare` finds equal. The
// probe range narrows to one line and stops there, as the index expects.
template <typename Compare>
int32_t probeList(const WordList& list, int32_t last, Compare compare) {
  int32_t a = 0;
  int32_t b = std::min(last, list.size() - 1);
  while (a <= b) {
    const int32_t mid = a + (b - a) / 2;
    const int c = compare(list.word(mid));
    if (c == 0) return mid;
    if (a == b) return kAbsent;
    if (c < 0) {
      b = mid - 1;
    } else {
      a = mid + 1;
    }
  }
  return kAbsent;
}

}  // namespace

int32_t findWord(const WordList& list, int32_t last, std::string_view word) {
  return probeList(list, last, [word](std::string_view line) { return compareBytes(word, line); });
}

int32_t findPrefix(const WordList& list, int32_t last, std::string_view prefix) {
  if (prefix.size() > kMaxWordBytes) return kAbsent;
  return probeList(list, last, [prefix](std::string_view line) {
    return compareBytes(prefix, line.substr(0, std::min(line.size(), prefix.size())));
  });
}

std::optional<std::string> FullTextIndex::startSearch(int32_t lastIndex, std::string_view word) {
  const auto list = loadList(1);
  const int32_t w = findWord(*list, lastIndex, word);
  if (w == kAbsent) return std::nullopt;
  lastFoundLine_ = w;

  std::string hits;
  // Postings that cannot all be read give the empty hit list: a posting
  // range reaching outside "pi.tqx" means the files do not belong together.
  if (!cache_->refresh(kPl) || !cache_->refresh(kPi)) return hits;
  const std::string_view pl = cache_->files[kPl].bytes;
  const std::string_view pi = cache_->files[kPi].bytes;
  const auto first = common::readInt32LE(pl, static_cast<size_t>(w) * 4);
  const auto next = common::readInt32LE(pl, static_cast<size_t>(w) * 4 + 4);
  if (!first || !next) return hits;
  const int64_t count = int64_t{*next} - *first;
  const int64_t startByte = (int64_t{*first} - 1) * 4;
  if (count <= 0 || *first < 1 || startByte + count * 4 > static_cast<int64_t>(pi.size())) {
    return hits;
  }

  cache_->refresh(kSp);
  const auto ranges = cache_->files[kSp].ranges;
  if (!ranges) return hits;  // no offset table: no posting lies in an article
  ArticleRanges::Walker walker(*ranges);
  // A word's postings ascend with the text, article by article: once they
  // pass the last article a hit list can name, no later one is a hit.
  const int32_t end = ranges->endOfNamedArticles();
  int lastArticle = 0;
  for (int64_t p = 0; p < count; ++p) {
    const int32_t v = int32At(pi.data() + startByte + p * 4);
    if (v >= end) break;
    const auto n = walker.articleAt(v);
    // One byte holds the article number: articles above 255 cannot be
    // named, and 256 would end the list early.
    if (!n || *n > 255 || *n == lastArticle) continue;
    hits += static_cast<char>(*n);
    lastArticle = *n;
  }
  return hits;
}

int32_t FullTextIndex::returnPos(int32_t lastIndex, std::string_view prefix, int32_t list) {
  if (list != 1 && list != 2) return kAbsent;
  return findPrefix(*loadList(list), lastIndex, prefix);
}

std::array<char, kWordSlotBytes> FullTextIndex::getWord(int32_t line) const {
  std::array<char, kWordSlotBytes> slot{};
  const std::string_view word = loaded_->word(line);
  if (!word.empty()) std::memcpy(slot.data(), word.data(), word.size());
  return slot;
}

}  // namespace fulltext
