#pragma once

#include <string>
#include <vector>

namespace testkit {

// RTF as word processors, mail programs and other tools write it, with the
// text a word processor shows for it: code pages of the document and of its
// fonts (German, Greek, Hebrew, Russian, Japanese, Chinese, Korean text),
// hidden text and tracked changes, destinations marked with \*, deeply nested
// groups, nested tables, text boxes and headers with blanks.
struct RtfCase {
  const char* name;
  std::string rtf;   // the bytes of the file
  std::string text;  // UTF-8; every paragraph ended by CR LF but the last
};

std::vector<RtfCase> realWorldRtfCases();

}  // namespace testkit
