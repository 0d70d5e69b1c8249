// The content registry read at every start: the book list "cbs.dat", the
// issue group files it names (their lines become module folder paths) and
// each book's "text.cbs". A folder name from these files must never lead
// outside the content root.
#include "core/module_def.h"
#include "core/mro_functions.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

char folderName[] = "/tmp/fuzz_module_registry_XXXXXX";

const std::string& root() {
  static const std::string path = [] {
    if (mkdtemp(folderName) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folderName, ec);
    });
    const std::string dir = std::string(folderName) + "/";
    for (const char* folder : {"b0", "b3"}) {
      std::filesystem::create_directories(dir + folder);
      std::ofstream(dir + folder + "/inhalt.cbs", std::ios::binary)
          << (std::string(folder) == "b0" ? "|OKGL 3/2005" : "|OMrO 12/2004")
          << "\r\n|OAdvent\r\n|TEins\r\n";
    }
    return dir;
  }();
  return path;
}

void write(const std::string& name, const std::string& bytes) {
  std::ofstream out(root() + name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  write("cbs.dat", input.ConsumeRandomLengthString(1024));
  write("mro1.dat", input.ConsumeRandomLengthString(512));
  write("b0/text.cbs", input.ConsumeRandomLengthString(256));
  write("b3/text.cbs", input.ConsumeRemainingBytesAsString());

  const QString contentRoot = QString::fromStdString(root());
  core::Module_Def def(contentRoot);
  def.setWriteDescriptionFiles(false);
  def.setLjInfoInstaller([&contentRoot](const QString& folder) {
    // A group's folder is a plain folder of the content root.
    const QString name = folder.mid(contentRoot.size()).chopped(1);
    if (!folder.startsWith(contentRoot) || !folder.endsWith(u'/') || name.isEmpty() ||
        name.contains(u'/') || name == QStringLiteral("..") || name == QStringLiteral("."))
      __builtin_trap();
  });
  (void)def.InitModules();
  core::BookRegistry& registry = def.bookRegistry();
  (void)core::MrOFunctions::CountFolderLists(registry);
  if (registry.BookRegistryCount() < 0) __builtin_trap();
  return 0;
}
