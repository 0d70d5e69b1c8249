#pragma once

#include <string>
#include <vector>

namespace testkit {

// RTF as word processors, mail programs and other tools write it, with the
// text a word processor shows for it: code pages of the document and of its
// fonts (German, Greek, Hebrew, Russian, Japanese, Chinese, Korean text),
// hidden text and tracked changes, destinations marked with \*, deeply nested
// groups, nested tables, text boxes, numbered lists and headers with blanks.
struct RtfCase {
  const char* name;
  std::string rtf;   // the bytes of the file
  std::string text;  // UTF-8; every paragraph ended by CR LF but the last
  // What the reader sees, where the case is about more than the text: the
  // text with the label of each list item and a tab before it ("1.\t",
  // "a)\t", "\u2022\t" for a bullet), bold text between "*" and italic
  // text between "/". Empty: not checked.
  std::string look = {};
};

std::vector<RtfCase> realWorldRtfCases();

}  // namespace testkit
