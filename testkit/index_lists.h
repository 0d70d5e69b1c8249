#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testkit {

// The index lists of the periodicals in the shared folder "xrk": the
// keyword index "swlst.tqx" and the Bible-reference indexes "biblst.tqx"
// (KGL) and "biblst_ts.tqx" (TiS). Lines in code page 1252, ended by CR LF.

// An article of an issue: its issue slot and its number (from 1).
struct IndexElement {
  int slot = 0;
  int article = 0;
};

// A heading line: the text, "*" and the mark "|slot+" of every issue whose
// entries stand under it.
std::string indexHeadingLine(const std::string& utf8Text, const std::vector<int>& slots);
// An entry line: the text, then per article "|" and the element
// "x+slot+article", then the closing "|".
std::string indexEntryLine(const std::string& utf8Text, const std::vector<IndexElement>& elements);

// Writes a list file (lines as given, already in code page 1252 or ASCII)
// into "<programFolder>/xrk/<fileName>".
void writeIndexList(const std::string& programFolder, const std::string& fileName,
                    const std::vector<std::string>& lines);

// The demo's three lists over its KGL issues 3/2005 (slot 9) and 4/2005
// (slot 10) and its TiS issue 1/2009 (slot 7).
void writeDemoIndexLists(const std::string& programFolder);

}  // namespace testkit
