#include "fulltext/full_text_index.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/lines.h"
#include "common/file_stamp.h"
#include "common/little_endian.h"
#include "common/paths.h"

namespace fulltext {
namespace {

enum FileIndex { kSp, kSfv, kSfb, kPl, kPi, kFileCount };
constexpr const char* kFileNames[kFileCount] = {"sp.tqx", "sfv.tqx", "sfb.tqx", "pl.tqx", "pi.tqx"};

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
  // The folder as it was when the file was looked for in vain.
  std::optional<common::FileStamp> missingUnder;
  std::optional<common::FileStamp> stamp;
  bool valid = false;
  std::string bytes;                            // "pl.tqx", "pi.tqx"
  std::shared_ptr<const WordList> words;        // "sfv.tqx", "sfb.tqx"
  std::shared_ptr<const ArticleRanges> ranges;  // "sp.tqx"
  // The folder watch's mark taken before the file was last compared with
  // the disk; 0: none.
  uint64_t watchMark = 0;

  size_t keptBytes() const { return valid && stamp ? static_cast<size_t>(stamp->size) : 0; }
};

struct FullTextIndex::Cache {
  explicit Cache(std::string f) : folder(std::move(f)) {}
  std::string folder;
  std::array<CachedFile, kFileCount> files;
  // Files compared with the disk since the folder was last named.
  std::array<bool, kFileCount> checked{};
  // The folder's stamp, taken at most once per naming when a missing file
  // is asked for.
  std::optional<common::FileStamp> folderNow;
  bool folderStamped = false;
  uint64_t lastUse = 0;

  size_t keptBytes() const {
    size_t total = 0;
    for (const CachedFile& f : files) total += f.keptBytes();
    return total;
  }

  const std::optional<common::FileStamp>& folderStamp() {
    if (!folderStamped) {
      folderStamped = true;
      folderNow = common::stampOf(folder);
    }
    return folderNow;
  }
};

FullTextIndex::FullTextIndex() : loaded_(std::make_shared<const WordList>()) {
  setSearchModulePath({});
}

FullTextIndex::~FullTextIndex() = default;

void FullTextIndex::setSearchModulePath(std::string_view folder) {
  const std::string key(folder);
  auto it = folders_.find(key);
  if (it == folders_.end()) it = folders_.emplace(key, std::make_unique<Cache>(key)).first;
  cache_ = it->second.get();
  // Named (again): its files are compared with the disk before they are
  // used, and read again only when they changed.
  cache_->checked = {};
  cache_->folderStamped = false;
  cache_->lastUse = ++uses_;
  watch_.update();
}

// Brings the entry up to date with the file on disk, once after every naming
// of the folder. False when the file is missing or unreadable; the entry then
// holds nothing.
bool FullTextIndex::refresh(int which) {
  Cache& c = *cache_;
  CachedFile& f = c.files[static_cast<size_t>(which)];
  if (c.checked[static_cast<size_t>(which)]) return f.valid;
  c.checked[static_cast<size_t>(which)] = true;
  if (c.folder.empty()) {
    f = CachedFile{};
    return false;
  }
  // Nothing in the folder changed since the file was compared with the
  // disk: what was made of it holds (a read that failed is tried again).
  if (f.watchMark != 0 && watch_.unchangedSince(c.folder, f.watchMark) &&
      (f.path.empty() || f.valid))
    return f.valid;
  const uint64_t mark = watch_.mark(c.folder);
  const bool valid = compareWithDisk(which);
  // A file with several names may change under another one, unseen here.
  f.watchMark = f.stamp && f.stamp->links > 1 ? 0 : mark;
  return valid;
}

bool FullTextIndex::compareWithDisk(int which) {
  Cache& c = *cache_;
  CachedFile& f = c.files[static_cast<size_t>(which)];
  std::optional<common::FileStamp> now = f.path.empty() ? std::nullopt : common::stampOf(f.path);
  if (!now || !now->regularFile) {
    // Not where it was found: look for it by name, unless the folder has
    // not changed since it was looked for in vain.
    if (f.path.empty() && common::unchangedSince(f.missingUnder, c.folderStamp())) return false;
    const std::optional<common::FileStamp> folderBefore = c.folderStamp();
    f = CachedFile{};
    ++filesOpened_;
    const auto resolved = common::resolveCaseInsensitive(c.folder, kFileNames[which]);
    if (resolved) now = common::stampOf(*resolved);
    if (!resolved || !now || !now->regularFile) {
      f.missingUnder = folderBefore;
      return false;
    }
    f.path = *resolved;
  }
  if (f.valid && common::unchangedSince(f.stamp, now)) return true;
  ++filesOpened_;
  auto bytes = common::readFileBytes(f.path);
  f.valid = false;
  f.bytes.clear();
  f.words.reset();
  f.ranges.reset();
  if (!bytes) return false;
  // The stamp taken before the read: a write during it shows as a change.
  // Bytes of another size than stamped came from a file in the middle of a
  // change: they vouch for nothing.
  if (now->size != static_cast<int64_t>(bytes->size())) now->takenNs = 0;
  f.stamp = now;
  f.valid = true;
  switch (which) {
    case kSfv:
    case kSfb: f.words = std::make_shared<const WordList>(WordList::parse(*bytes)); break;
    case kSp: f.ranges = std::make_shared<const ArticleRanges>(ArticleRanges::parse(*bytes)); break;
    default: f.bytes = std::move(*bytes); break;
  }
  forgetOldFolders();
  return true;
}

void FullTextIndex::forgetOldFolders() {
  size_t total = 0;
  for (const auto& [path, c] : folders_) total += c->keptBytes();
  while (total > kKeptBytes && folders_.size() > 1) {
    auto oldest = folders_.end();
    for (auto it = folders_.begin(); it != folders_.end(); ++it)
      if (it->second.get() != cache_ &&
          (oldest == folders_.end() || it->second->lastUse < oldest->second->lastUse))
        oldest = it;
    if (oldest == folders_.end()) break;
    total -= oldest->second->keptBytes();
    folders_.erase(oldest);
  }
}

std::shared_ptr<const WordList> FullTextIndex::loadList(int32_t list) {
  const int which = list == 2 ? kSfb : kSfv;
  // A list that cannot be read leaves no lines loaded, never the lines of an
  // earlier module.
  if (refresh(which)) {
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
  if (!refresh(kPl) || !refresh(kPi)) return hits;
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

  refresh(kSp);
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
