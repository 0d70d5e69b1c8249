#pragma once

#include <cstdint>
#include <string>

#include "textlib/article_store.h"
#include "textlib/markup_converter.h"
#include "textlib/rtf_styles.h"

namespace textlib {

// Everything the text library keeps from one call to the next: the user and
// module folders with the paths made from them, the styles of the last
// ReadSetting, the fragments that carry over between conversions, the
// picture state and the last answer. The exported functions use one
// instance; tests make their own.
class LibraryState {
 public:
  // A folder with its file name must fit the 512 bytes (with the NUL) that
  // stored modules and settings were made for; longer folders are refused,
  // never cut, since a cut path could name another file.
  static constexpr size_t kLongestUserFolder = 499;    // + "settings.dat"
  static constexpr size_t kLongestModuleFolder = 502;  // + "bookx.tqx"

  // Folders arrive in the file system's own encoding and are used as they
  // are: the file names are appended without a separator of our own. An
  // empty, missing or over-long folder leaves no folder set.
  void setAppPath(const char* folder);
  void setMPath(const char* folder);

  // Reads the display settings anew and rebuilds the header and fragments.
  void readSetting();

  // The answer for article k of the module folder; it stays valid until the
  // next call. The module row is not used by the library.
  const char* getText(int32_t article, int32_t moduleRow);

  int32_t picReturn() const { return pictures_.flag; }
  // 0 for any slot outside 0..19.
  int32_t getPicPos(int32_t slot) const;
  // Always the empty text.
  const char* getPicList() const { return pictureList_.c_str(); }

  const RtfStyles& styles() const { return styles_; }
  const std::string& settingsPath() const { return settingsPath_; }
  const ModulePaths& modulePaths() const { return modulePaths_; }

 private:
  std::string userFolder_;
  std::string settingsPath_;
  std::string moduleFolder_;
  ModulePaths modulePaths_;
  DisplayValues values_;
  RtfStyles styles_;
  FragmentState fragments_;
  PictureState pictures_;
  std::string pictureList_;
  std::string answer_;
};

}  // namespace textlib
