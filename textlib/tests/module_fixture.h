#pragma once

#include <string>
#include <vector>

#include "testkit/article_data.h"
#include "testkit/display_settings.h"
#include "testkit/temp_dir.h"
#include "textlib/library_state.h"

namespace textlib_test {

// The standard header: fonts, colours and the undelimited "\plain" at its end.
inline const std::string kStandardHeader =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Verdana;}{\\f1\\fcharset0 Verdana;}"
    "{\\f2\\fcharset0 Verdana;}{\\f3\\fcharset0 Verdana;}{\\f4\\fcharset0 Verdana;}"
    "{\\f5\\fcharset0 Verdana;}{\\f6\\fcharset0 Verdana;}{\\f7\\fcharset0 Verdana;}"
    "{\\f8\\fcharset0 Verdana;}{\\f9\\fcharset0 Verdana;}}\n"
    "{\\colortbl\\red0\\green0\\blue0;\\red128\\green0\\blue0;\\red0\\green0\\blue128;"
    "\\red128\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue128;"
    "\\red128\\green128\\blue0;\\red0\\green0\\blue155;\\red0\\green0\\blue0;"
    "\\red128\\green0\\blue0;}\n"
    "\\deflang1031\\pard\\plain";

inline const std::string kEnd = " \\par }";
inline const std::string kNormal = "\\plain\\f4\\fs20\\cf4 ";
inline const std::string kLineBreak = "\\par\\pard " + kNormal;

// A user folder with the standard "settings.dat" and a module folder, both
// given to a fresh library state with their trailing "/".
class ModuleFixture {
 public:
  ModuleFixture() {
    testkit::writeDisplaySettings(user(), testkit::standardDisplaySettings());
    state.setAppPath((user() + "/").c_str());
    state.readSetting();
    state.setMPath((module() + "/").c_str());
  }

  std::string user() const { return dir.path() + "/user"; }
  std::string module() const { return dir.path() + "/b1"; }

  void writeArticles(const std::vector<std::string>& articles,
                     testkit::Substitution substitution = testkit::Substitution::Identity) {
    testkit::writeArticleData(module(), articles, substitution);
  }

  std::string getText(int k) { return state.getText(k, 0); }

  // The answer for a module that holds just this article.
  std::string convert(const std::string& article) {
    writeArticles({article});
    return getText(1);
  }

  testkit::TempDir dir;
  textlib::LibraryState state;
};

struct SplitAnswer {
  std::string body;      // between the header and the end fragment
  std::string headings;  // level-2 list and heading list
  std::string spans;
};

// Splits an answer that starts with the standard header.
inline SplitAnswer split(const std::string& answer) {
  SplitAnswer s;
  const size_t marker = answer.find("#||#||#");
  const size_t spanMarker = answer.find("#'", marker);
  if (marker == std::string::npos || spanMarker == std::string::npos) return s;
  const size_t bodyStart = answer.compare(0, kStandardHeader.size(), kStandardHeader) == 0
                               ? kStandardHeader.size()
                               : 0;
  const size_t bodyEnd = marker >= kEnd.size() ? marker - kEnd.size() : marker;
  s.body = answer.substr(bodyStart, bodyEnd - bodyStart);
  s.headings = answer.substr(marker + 7, spanMarker - marker - 7);
  s.spans = answer.substr(spanMarker + 2);
  return s;
}

}  // namespace textlib_test
