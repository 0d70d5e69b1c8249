#include "core/text_library.h"

#include <QFile>

#include <dlfcn.h>

#include <cstring>

#include "platform/program_folder.h"

namespace core {
namespace {

using FolderFunction = int32_t (*)(const char*);
using VoidFunction = int32_t (*)();
using GetTextFunction = const char* (*)(int32_t, int32_t);
using SlotFunction = int32_t (*)(int32_t);
using TextFunction = const char* (*)();

// The library hands out a text it keeps; the copy keeps its NUL.
QByteArray copyWithNul(const char* text) {
  if (text == nullptr) return QByteArray(1, '\0');
  return QByteArray(text, static_cast<qsizetype>(std::strlen(text)) + 1);
}

}  // namespace

TextLibrary::TextLibrary() : TextLibrary(defaultLibraryFile()) {}

TextLibrary::TextLibrary(QString libraryFile) : libraryFile_(std::move(libraryFile)) {}

TextLibrary::~TextLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

QString TextLibrary::defaultLibraryFile() {
  return platform::executableFolder() + QStringLiteral("libcorvana_txt.so");
}

void* TextLibrary::function(const char* name) {
  error_.clear();
  if (handle_ == nullptr) {
    handle_ = dlopen(QFile::encodeName(libraryFile_).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
      const char* reason = dlerror();
      error_ = QStringLiteral("Die Textbibliothek \u201E%1\u201C konnte nicht geladen werden: %2")
                   .arg(libraryFile_, QString::fromLocal8Bit(reason ? reason : ""));
      return nullptr;
    }
  }
  dlerror();
  void* symbol = dlsym(handle_, name);
  if (symbol == nullptr) {
    error_ = QStringLiteral("Der Textbibliothek \u201E%1\u201C fehlt die Funktion \u201E%2\u201C.")
                 .arg(libraryFile_, QString::fromLatin1(name));
  }
  return symbol;
}

bool TextLibrary::setAppPath(const QString& userFolder) {
  auto f = reinterpret_cast<FolderFunction>(function("SetAppPath"));
  if (f == nullptr) return false;
  f(QFile::encodeName(userFolder).constData());
  return true;
}

bool TextLibrary::readSetting() {
  auto f = reinterpret_cast<VoidFunction>(function("ReadSetting"));
  if (f == nullptr) return false;
  f();
  return true;
}

Outcome TextLibrary::SetAppPath(const QString& userFolder) {
  return setAppPath(userFolder) ? Outcome::success() : Outcome::failure(error_);
}

Outcome TextLibrary::ReadSetting() {
  return readSetting() ? Outcome::success() : Outcome::failure(error_);
}

bool TextLibrary::setMPath(const QString& moduleFolder) {
  auto f = reinterpret_cast<FolderFunction>(function("SetMPath"));
  if (f == nullptr) return false;
  f(QFile::encodeName(moduleFolder).constData());
  return true;
}

std::optional<QByteArray> TextLibrary::getText(int32_t article, int32_t moduleRow) {
  auto f = reinterpret_cast<GetTextFunction>(function("GetText"));
  if (f == nullptr) return std::nullopt;
  return copyWithNul(f(article, moduleRow));
}

std::optional<int32_t> TextLibrary::picReturn() {
  auto f = reinterpret_cast<VoidFunction>(function("PicReturn"));
  if (f == nullptr) return std::nullopt;
  return f();
}

std::optional<int32_t> TextLibrary::getPicPos(int32_t slot) {
  auto f = reinterpret_cast<SlotFunction>(function("GetPicPos"));
  if (f == nullptr) return std::nullopt;
  return f(slot);
}

std::optional<QByteArray> TextLibrary::getPicList() {
  auto f = reinterpret_cast<TextFunction>(function("GetPicList"));
  if (f == nullptr) return std::nullopt;
  return copyWithNul(f());
}

}  // namespace core
