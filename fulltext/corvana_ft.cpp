// The exported functions of libcorvana_ft.so over one FullTextIndex. No
// exception leaves the library: a failure answers as "nothing found".
#include "fulltext/corvana_ft.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "fulltext/full_text_index.h"

namespace {

fulltext::FullTextIndex& state() {
  static fulltext::FullTextIndex index;
  return index;
}

std::string_view textOf(const char* text) {
  return text ? std::string_view(text) : std::string_view();
}

char* handOver(const char* bytes, size_t size, size_t blockSize) {
  char* block = static_cast<char*>(std::malloc(blockSize));
  if (!block) return nullptr;
  std::memset(block, 0, blockSize);
  std::memcpy(block, bytes, size);
  return block;
}

constexpr const char kPlaceholder[] = "";

}  // namespace

extern "C" {

int32_t SetSearchModulePath(const char* folder) {
  try {
    state().setSearchModulePath(textOf(folder));
  } catch (...) {
    // Never search the module named before.
    try {
      state().setSearchModulePath({});
    } catch (...) {
    }
  }
  return 0;
}

char* StartSearch(int32_t, int32_t lastIndex, const char* word) {
  if (!word) return nullptr;
  try {
    const auto hits = state().startSearch(lastIndex, word);
    if (!hits) return nullptr;
    return handOver(hits->data(), hits->size(), hits->size() + 1);
  } catch (...) {
    return nullptr;
  }
}

int32_t ReturnPos(int32_t, int32_t lastIndex, const char* prefix, const char*, int32_t list) {
  if (!prefix) return fulltext::kAbsent;
  try {
    return state().returnPos(lastIndex, prefix, list);
  } catch (...) {
    return fulltext::kAbsent;
  }
}

char* GetWord(int32_t line) {
  try {
    const auto slot = state().getWord(line);
    return handOver(slot.data(), slot.size(), slot.size());
  } catch (...) {
    return nullptr;
  }
}

int32_t FreeMemSearch(void) {
  try {
    state().freeMemSearch();
  } catch (...) {
  }
  return 0;
}

const char* StartWCSearch(int32_t, int32_t, int32_t, int32_t) {
  try {
    state().loadForwardList();
  } catch (...) {
  }
  return kPlaceholder;
}

const char* SearchResult(int32_t) { return kPlaceholder; }

}  // extern "C"
