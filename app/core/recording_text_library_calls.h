#pragma once

#include "core/text_library_calls.h"

#include <QString>

#include <vector>

namespace core {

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
