#pragma once

#include "core/outcome.h"

#include <QString>

#include <vector>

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

// Records the calls and answers with a result the test sets; for tests and
// tools that run without the library.
class RecordingTextLibraryCalls final : public TextLibraryCalls {
 public:
  Outcome SetAppPath(const QString& userFolder) override {
    appPaths.push_back(userFolder);
    return loadable ? Outcome::success() : unavailable();
  }
  Outcome ReadSetting() override {
    ++readSettingCalls;
    return loadable ? Outcome::success() : unavailable();
  }

  bool loadable = true;
  std::vector<QString> appPaths;
  int readSettingCalls = 0;

 private:
  static Outcome unavailable() {
    return Outcome::failure(QStringLiteral("Die Textbibliothek konnte nicht geladen werden."));
  }
};

}  // namespace core
