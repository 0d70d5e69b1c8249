#include "search/full_text_library.h"

#include <dlfcn.h>

#include <QDebug>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

#include "common/cp1252.h"
#include "platform/cp1252_text.h"
#include "platform/program_folder.h"

namespace search {
using platform::toCp1252;

namespace {

constexpr int32_t kAbsent = -5;
constexpr size_t kWordBlockBytes = 64;

}  // namespace

struct FullTextLibrary::Api {
  int32_t (*SetSearchModulePath)(const char*) = nullptr;
  char* (*StartSearch)(int32_t, int32_t, const char*) = nullptr;
  int32_t (*ReturnPos)(int32_t, int32_t, const char*, const char*, int32_t) = nullptr;
  char* (*GetWord)(int32_t) = nullptr;
  int32_t (*FreeMemSearch)() = nullptr;
};

FullTextLibrary::FullTextLibrary(QString libraryFolder, FailureReport report)
    : libraryFolder_(std::move(libraryFolder)), report_(std::move(report)) {}

FullTextLibrary::~FullTextLibrary() = default;

bool FullTextLibrary::isAvailable() { return api() != nullptr; }

const FullTextLibrary::Api* FullTextLibrary::api() {
  if (tried_) return api_.get();
  tried_ = true;
  QString folder = libraryFolder_.isEmpty() ? platform::executableFolder() : libraryFolder_;
  if (!folder.endsWith(u'/')) folder += u'/';
  const QString path = folder + QStringLiteral("libcorvana_ft.so");

  QString failure;
  // The library's state lives as long as the program: it is never closed.
  void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    failure = QString::fromLocal8Bit(::dlerror());
  } else {
    auto api = std::make_unique<Api>();
    auto bind = [&](auto& function, const char* name) {
      void* symbol = ::dlsym(handle, name);
      if (!symbol && failure.isEmpty()) failure = QString::fromLocal8Bit(::dlerror());
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(symbol);
    };
    bind(api->SetSearchModulePath, "SetSearchModulePath");
    bind(api->StartSearch, "StartSearch");
    bind(api->ReturnPos, "ReturnPos");
    bind(api->GetWord, "GetWord");
    bind(api->FreeMemSearch, "FreeMemSearch");
    if (failure.isEmpty()) {
      api_ = std::move(api);
    } else {
      // A library without all its functions is not used at all.
      ::dlclose(handle);
    }
  }
  if (!api_) {
    const QString message =
        QStringLiteral(
            "Die Bibliothek der Volltextsuche (%1) konnte nicht geladen werden. "
            "Die Suche findet darum in keinem Modul Treffer.\n\n%2")
            .arg(path, failure);
    if (report_) {
      report_(message);
    } else {
      qWarning().noquote() << message;
    }
  }
  return api_.get();
}

int FullTextLibrary::SetSearchModulePath(const QString& folder) {
  const Api* f = api();
  if (!f) return 0;
  return f->SetSearchModulePath(QFile::encodeName(folder).constData());
}

std::optional<std::string> FullTextLibrary::StartSearch(int lastIndex, const QString& word) {
  const Api* f = api();
  if (!f) return std::nullopt;
  char* block = f->StartSearch(0, lastIndex, toCp1252(word).c_str());
  if (!block) return std::nullopt;
  std::string hits(block);
  std::free(block);
  return hits;
}

int FullTextLibrary::ReturnPos(int lastIndex, const QString& prefix, const QString& pattern,
                               int list) {
  const Api* f = api();
  if (!f) return kAbsent;
  return f->ReturnPos(0, lastIndex, toCp1252(prefix).c_str(), toCp1252(pattern).c_str(), list);
}

QString FullTextLibrary::GetWord(int line) {
  const Api* f = api();
  if (!f) return {};
  char* block = f->GetWord(line);
  if (!block) return {};
  const std::string word(block, ::strnlen(block, kWordBlockBytes));
  std::free(block);
  return platform::fromCp1252(word);
}

int FullTextLibrary::FreeMemSearch() {
  const Api* f = api();
  if (!f) return 0;
  return f->FreeMemSearch();
}

}  // namespace search
