#pragma once

#include "core/outcome.h"

#include <QString>

namespace core {

// The two calls of the text library that the start-up and the option dialogs
// make. The binding to libcorvana_txt.so implements them; a library that
// cannot be loaded makes a call fail.
class TextLibraryCalls {
 public:
  virtual ~TextLibraryCalls() = default;
  // Hands the per-user data folder (ending with "/") to the library, which
  // reads "settings.dat" from there from now on.
  virtual Outcome SetAppPath(const QString& userFolder) = 0;
  // Has the library read "settings.dat" again and rebuild its styles.
  virtual Outcome ReadSetting() = 0;
};

}  // namespace core
