#pragma once

#include <string>
#include <vector>

namespace testkit {

// The three files of a module's word index, as bytes.
struct WordIndexFiles {
  std::string words;     // "ft_w_idx.tqx": one word per line, CR LF
  std::string starts;    // "ft_w_sp.tqx": first posting (1-based) of word n, one record more
  std::string postings;  // "ft_w_plst.tqx": 16-bit article numbers
};

// The word index of the articles (articles[i] is article i + 1), with the
// words of forEachIndexedWord: the words in the order they first occur, each
// word's postings one per article that holds it, in ascending order.
WordIndexFiles buildWordIndex(const std::vector<std::string>& articles);

// Writes "ft_w_idx.tqx", "ft_w_sp.tqx" and "ft_w_plst.tqx" into the module
// folder. Throws when the folder cannot be written.
void writeWordIndex(const std::string& moduleFolder, const std::vector<std::string>& articles);

}  // namespace testkit
