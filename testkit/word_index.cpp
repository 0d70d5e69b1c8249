#include "testkit/word_index.h"

#include <cstdint>
#include <map>

#include "common/little_endian.h"
#include "common/paths.h"
#include "testkit/fulltext_index.h"
#include "testkit/temp_dir.h"

namespace testkit {

WordIndexFiles buildWordIndex(const std::vector<std::string>& articles) {
  std::vector<std::string> order;
  std::map<std::string, std::vector<int16_t>> postings;
  for (size_t i = 0; i < articles.size(); ++i) {
    const auto article = static_cast<int16_t>(i + 1);
    forEachIndexedWord(articles[i], [&](const std::string& word, size_t) {
      auto [it, added] = postings.try_emplace(word);
      if (added) order.push_back(word);
      if (it->second.empty() || it->second.back() != article) it->second.push_back(article);
    });
  }

  WordIndexFiles files;
  int32_t next = 1;
  for (const auto& word : order) {
    files.words += word + "\r\n";
    common::appendInt32LE(files.starts, next);
    for (int16_t article : postings[word]) common::appendInt16LE(files.postings, article);
    next += static_cast<int32_t>(postings[word].size());
  }
  common::appendInt32LE(files.starts, next);
  return files;
}

void writeWordIndex(const std::string& moduleFolder, const std::vector<std::string>& articles) {
  const WordIndexFiles files = buildWordIndex(articles);
  writeFile(common::joinPath(moduleFolder, "ft_w_idx.tqx"), files.words);
  writeFile(common::joinPath(moduleFolder, "ft_w_sp.tqx"), files.starts);
  writeFile(common::joinPath(moduleFolder, "ft_w_plst.tqx"), files.postings);
}

}  // namespace testkit
