#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

// The words of an article text as the indexes list them: runs of letters and
// digits of code page 1252, in lower case, as the article's text shows them:
// a markup code ("|" and its letter, and for a heading "|U" or a letter skip
// "|L" the two bytes after the letter, the heading level among them) is no
// part of a word. Words longer than 63 bytes are left out, since a word
// list line holds no more. `visit` gets each word and its byte offset.
void forEachIndexedWord(std::string_view article,
                        const std::function<void(const std::string& word, size_t offset)>& visit);

// The five files of a module's full-text index, as bytes.
struct FullTextIndexFiles {
  std::string sfv;      // forward word list, LF lines, unsigned byte order
  std::string sfb;      // every word reversed, sorted the same way
  std::string pl;       // first posting (1-based) of each word, one entry more
  std::string pi;       // postings: byte positions in the article data
  std::string dataCbs;  // line 1: the last line number of the word list
};

// The full-text index of the articles: articles[i] is article i + 1, the
// decoded text handed to writeArticleData, so a posting is the article's
// start in "book.tqx" plus the word's offset in the article.
FullTextIndexFiles buildFullTextIndex(const std::vector<std::string>& articles);

// Writes "sfv.tqx", "sfb.tqx", "pl.tqx", "pi.tqx" and "data.cbs" into the
// module folder. The offset table "Sp.tqx" comes from writeArticleData.
// Throws when the folder cannot be written.
void writeFullTextIndex(const std::string& moduleFolder, const std::vector<std::string>& articles);

}  // namespace testkit
