#include "search/full_text_search_engine.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "common/cp1252.h"
#include "common/lines.h"
#include "common/little_endian.h"
#include "common/paths.h"
#include "core/module_file_cache.h"

namespace search::FullTextSearchEngine {

namespace {

constexpr int64_t kStartRecordBytes = 4;
constexpr int64_t kPostingRecordBytes = 2;

// Record n (from 1) of a file of 32-bit records; 0 past the end.
int64_t startRecord(std::string_view starts, int64_t n) {
  if (n < 1) return 0;
  const auto offset = static_cast<uint64_t>(n - 1) * kStartRecordBytes;
  if (offset > starts.size()) return 0;
  return common::readInt32LE(starts, static_cast<size_t>(offset)).value_or(0);
}

bool equalIgnoringCase(std::string_view line, std::string_view lowerWord) {
  if (line.size() != lowerWord.size()) return false;
  for (size_t i = 0; i < line.size(); ++i)
    if (common::cp1252ToLower(static_cast<unsigned char>(line[i])) !=
        static_cast<unsigned char>(lowerWord[i]))
      return false;
  return true;
}

std::optional<std::string> readModuleFile(const std::string& modulePath, const char* name) {
  const auto path = common::resolveCaseInsensitive(modulePath, name);
  if (!path) return std::nullopt;
  return common::readFileBytes(*path);
}

}  // namespace

namespace {

// The postings of the word on line `lineNumber` (from 1) of the word list.
HitSet postingsOfLine(int64_t lineNumber, std::string_view starts, std::string_view postings) {
  const int64_t start = std::max<int64_t>(startRecord(starts, lineNumber), 1);
  // Records past the end of the postings read 0 and are skipped, so the
  // walk need not go beyond them.
  const int64_t recordCount = static_cast<int64_t>(postings.size()) / kPostingRecordBytes;
  const int64_t end = std::min<int64_t>(startRecord(starts, lineNumber + 1), recordCount + 1);
  HitSet hits;
  for (int64_t r = start; r < end; ++r) {
    const auto article =
        common::readInt16LE(postings, static_cast<size_t>((r - 1) * kPostingRecordBytes))
            .value_or(0);
    if (article >= 1 && article <= 255) hits += static_cast<char>(article);
  }
  return hits;
}

// A word list's lines ignoring case, each with the number of the first line
// that holds it: the answer of the walk through the list, looked up at once.
struct WordListLines {
  std::unordered_map<std::string, int64_t> firstLine;

  static WordListLines of(std::string_view wordList) {
    WordListLines lines;
    common::LineReader reader(wordList);
    int64_t lineNumber = 0;
    while (auto line = reader.next())
      lines.firstLine.try_emplace(common::cp1252ToLower(*line), ++lineNumber);
    return lines;
  }
};

}  // namespace

HitSet SearchWordIndexInFiles(std::string_view word, std::string_view wordList,
                              std::string_view starts, std::string_view postings) {
  const std::string lowerWord = common::cp1252ToLower(word);
  common::LineReader reader(wordList);
  int64_t lineNumber = 0;
  while (auto line = reader.next()) {
    ++lineNumber;
    if (equalIgnoringCase(*line, lowerWord)) return postingsOfLine(lineNumber, starts, postings);
  }
  return {};
}

HitSet SearchWordIndex(std::string_view word, const std::string& modulePath) {
  const auto wordList = readModuleFile(modulePath, kWordListFile);
  if (!wordList) return {};
  const auto starts = readModuleFile(modulePath, kStartsFile);
  const auto postings = readModuleFile(modulePath, kPostingsFile);
  return SearchWordIndexInFiles(word, *wordList, starts.value_or(std::string()),
                                postings.value_or(std::string()));
}

HitSet SearchWordIndex(std::string_view word, core::ModuleFileCache& files,
                       const QString& modulePath) {
  const auto lines = files.made<WordListLines>(modulePath, kWordListFile, WordListLines::of);
  if (!lines) return {};
  // All three files are taken up at the first lookup, whatever it finds: a
  // later search of another word opens none of them.
  const auto starts = files.bytes(modulePath, kStartsFile);
  const auto postings = files.bytes(modulePath, kPostingsFile);
  const auto found = lines->firstLine.find(common::cp1252ToLower(word));
  if (found == lines->firstLine.end()) return {};
  return postingsOfLine(found->second, starts ? *starts : std::string_view(),
                        postings ? *postings : std::string_view());
}

}  // namespace search::FullTextSearchEngine
