#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/folder_watch.h"
#include "fulltext/article_ranges.h"
#include "fulltext/word_list.h"

namespace fulltext {

// The answer of a lookup that finds nothing.
inline constexpr int32_t kAbsent = -5;

// The state and lookups behind the exported functions of libcorvana_ft.so:
// the current module folder, the word list loaded last and the line found by
// the last exact lookup.
//
// What was read of a module folder's index files is kept per folder, so a
// search that goes through many modules, and the next search after it,
// answers from memory. Every naming of a folder (again) has each of its
// files compared with the disk (size, times, inode) before its next use,
// and read again when it changed or when it changed too recently for the
// comparison to be sure: the lookups give the answers a fresh read of the
// files would give. A file that was missing is looked for again when the
// folder changed. Where the kernel reports the changes of a folder
// (common::FolderWatch), its files are compared with the disk only after
// something in it changed. The folders used longest ago are forgotten once
// the kept bytes exceed a bound.
class FullTextIndex {
 public:
  FullTextIndex();
  ~FullTextIndex();
  FullTextIndex(const FullTextIndex&) = delete;
  FullTextIndex& operator=(const FullTextIndex&) = delete;

  // The module folder; the index files are looked up in it by name, ignoring
  // case. Opens no file. An empty folder names no module.
  void setSearchModulePath(std::string_view folder);

  // Exact lookup of the word in "sfv.tqx" over lines 0 to lastIndex (no
  // further than the lines the list holds). Nothing when the word is absent
  // or the list cannot be read; otherwise the hit list without its NUL: one
  // byte per run of postings in one article, articles 1 to 255 only. A word
  // whose postings cannot be read in full gets the empty hit list.
  std::optional<std::string> startSearch(int32_t lastIndex, std::string_view word);

  // Prefix lookup in list 1 ("sfv.tqx") or 2 ("sfb.tqx"): the first probe of
  // the binary search over lines 0 to lastIndex that begins with the prefix,
  // or kAbsent.
  int32_t returnPos(int32_t lastIndex, std::string_view prefix, int32_t list);

  // The 64-byte slot of the word list loaded last: the word on that line,
  // NUL-padded; all zero outside the loaded lines.
  std::array<char, kWordSlotBytes> getWord(int32_t line) const;

  void freeMemSearch() { lastFoundLine_ = 0; }

  // Loads list 1, as the placeholder export of the wildcard search does.
  void loadForwardList();

  // Slot 0 of the result table: the line of the last successful exact
  // lookup, 0 after freeMemSearch.
  int32_t lastFoundLine() const { return lastFoundLine_; }

  // Index files read from disk, and files looked up by name in a folder,
  // so far: the openings that the kept folders save.
  int64_t filesOpened() const { return filesOpened_; }

  // Bytes of file content kept over all folders before the folders used
  // longest ago are forgotten (the current one stays).
  static constexpr size_t kKeptBytes = size_t{256} << 20;

 private:
  struct Cache;

  std::shared_ptr<const WordList> loadList(int32_t list);
  bool refresh(int which);
  bool compareWithDisk(int which);
  void forgetOldFolders();

  // The kept folders by path.
  std::unordered_map<std::string, std::unique_ptr<Cache>> folders_;
  Cache* cache_ = nullptr;
  int64_t filesOpened_ = 0;
  uint64_t uses_ = 0;
  std::shared_ptr<const WordList> loaded_;
  int32_t lastFoundLine_ = 0;
  common::FolderWatch watch_;
};

// The binary searches of the lookups, over lines 0 to last of a list.
int32_t findWord(const WordList& list, int32_t last, std::string_view word);
int32_t findPrefix(const WordList& list, int32_t last, std::string_view prefix);

}  // namespace fulltext
