#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

// How the substitution tables of "bookx.tqx" are made.
enum class Substitution {
  Identity,  // entry f holds byte f: every byte decodes to itself
  Shuffled,  // each article's table is its own permutation of 1..255
};

// Writes the article data of a module: the offset table "Sp.tqx", the
// substituted article bytes "book.tqx" and the per-article substitution
// tables "bookx.tqx". articles[i] is article i + 1: its decoded bytes
// (code page 1252, markup codes, line breaks as CR LF). Byte 0 is stored
// as itself (it is in no table). Throws when the folder cannot be written.
void writeArticleData(const std::string& moduleFolder, const std::vector<std::string>& articles,
                      Substitution substitution = Substitution::Shuffled, uint32_t seed = 1);

// The stored bytes of one article under a table: the inverse of decoding,
// where stored byte b decodes to the smallest entry number f holding b.
std::string substituteArticle(const std::string& decoded, const std::string& table255);

}  // namespace testkit
