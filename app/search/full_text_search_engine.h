#pragma once

#include <string>
#include <string_view>

#include "search/hit_sets.h"

class QString;
namespace core {
class ModuleFileCache;
}

// `FullTextSearchEngine`: the word index that every module outside the
// family MrO carries, three files in the module folder. The engine only
// reads them and keeps no state.
namespace search::FullTextSearchEngine {

inline constexpr const char* kWordListFile = "ft_w_idx.tqx";
inline constexpr const char* kStartsFile = "ft_w_sp.tqx";
inline constexpr const char* kPostingsFile = "ft_w_plst.tqx";

// The hit set of the word (code page 1252) in the three files' bytes: the
// first word-list line that equals the word ignoring case (the whole line,
// untrimmed) gives the postings from its start record up to the next word's
// start record, one byte per posting in file order. Records past the end of
// a file read as 0; postings outside articles 1 to 255 and record numbers
// below 1 are skipped, since a hit set has no byte for them.
HitSet SearchWordIndexInFiles(std::string_view word, std::string_view wordList,
                              std::string_view starts, std::string_view postings);

// `FullTextSearchEngine.SearchWordIndex`: the same over the files of the
// module folder (names in any case). A missing or unreadable file gives the
// empty hit set: the module simply has no hits.
HitSet SearchWordIndex(std::string_view word, const std::string& modulePath);
// The same with the files read through the module file cache.
HitSet SearchWordIndex(std::string_view word, core::ModuleFileCache& files,
                       const QString& modulePath);

}  // namespace search::FullTextSearchEngine
