#pragma once

#include "core/text_library_calls.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace core {

// The program's side of the text library libcorvana_txt.so. The library is
// loaded by its file name from the executable's folder at the first call of
// one of its functions and each function is looked up when it is first
// needed. When the library or a function cannot be found, that call fails:
// it answers false or nothing and errorMessage() says why, in German; the
// caller decides what the failure means for its step.
class TextLibrary : public TextLibraryCalls {
 public:
  // The library beside the executable.
  TextLibrary();
  // Another library file (tests).
  explicit TextLibrary(QString libraryFile);
  ~TextLibrary() override;
  TextLibrary(const TextLibrary&) = delete;
  TextLibrary& operator=(const TextLibrary&) = delete;

  // Folders end with "/" and cross in the file system's own encoding.
  bool setAppPath(const QString& userFolder);
  bool readSetting();
  bool setMPath(const QString& moduleFolder) override;

  // The two calls of the start-up and the option dialogs, as steps.
  Outcome SetAppPath(const QString& userFolder) override;
  Outcome ReadSetting() override;

  // The answer, copied at once: code page 1252 bytes of the RTF document,
  // "#||#||#", the heading positions, "#'" and the link spans, with the
  // terminating NUL kept as its last byte, as the article window expects.
  std::optional<QByteArray> getText(int32_t article, int32_t moduleRow) override;

  std::optional<int32_t> picReturn();
  std::optional<int32_t> getPicPos(int32_t slot);
  std::optional<QByteArray> getPicList();

  const QString& libraryFile() const { return libraryFile_; }
  // Why the last failed call failed; empty after a call that worked.
  const QString& errorMessage() const { return error_; }

  static QString defaultLibraryFile();

 private:
  void* function(const char* name);

  QString libraryFile_;
  void* handle_ = nullptr;
  QString error_;
};

}  // namespace core
