#pragma once

#include "core/outcome.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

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

  // The two calls with which the article window fetches an article. Without
  // a library behind them they answer nothing: the article shows empty.
  // Sets the module folder (ending with "/") of the next getText.
  virtual bool setMPath(const QString& /*moduleFolder*/) { return false; }
  // The library's answer for article `article` (from 1) of module row
  // `moduleRow`, with its terminating NUL kept as the last byte.
  virtual std::optional<QByteArray> getText(int32_t /*article*/, int32_t /*moduleRow*/) {
    return std::nullopt;
  }
};

}  // namespace core
