// The files of one module folder: the description file "config.tqx", the
// table of contents "inhalt.cbs" (its readers, the description derived from
// its first line and the position of a title) and the contributors' page
// that the description's label names in the shared folder. The label must
// never make a path outside the shared folder or write anything but the
// module's own page.
#include "core/module_config.h"
#include "core/module_def.h"
#include "core/mro_functions.h"
#include "core/table_of_contents.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

char folderName[] = "/tmp/fuzz_module_files_XXXXXX";

const std::string& root() {
  static const std::string path = [] {
    if (mkdtemp(folderName) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folderName, ec);
    });
    const std::string dir = std::string(folderName) + "/";
    std::filesystem::create_directories(dir + "b0");
    std::filesystem::create_directories(dir + "xrk/kgl_cnt");
    std::filesystem::create_directories(dir + "xrk/mro_cnt");
    std::ofstream(dir + "xrk/kgl_cnt/KGL_3_2005.rtf", std::ios::binary) << "neu kgl";
    std::ofstream(dir + "xrk/mro_cnt/MrO_1_2004.rtf", std::ios::binary) << "neu mro";
    std::ofstream(dir + "geheim.rtf", std::ios::binary) << "nicht kopieren";
    return dir;
  }();
  return path;
}

void write(const std::string& name, const std::string& bytes) {
  std::ofstream out(root() + name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::set<std::string> filesUnder(const std::string& dir) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) files.insert(entry.path().string());
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string config = input.ConsumeRandomLengthString(512);
  const std::string title = input.ConsumeRandomLengthString(64);
  const std::string contents = input.ConsumeRemainingBytesAsString();
  write("b0/config.tqx", config);
  write("b0/inhalt.cbs", contents);
  write("b0/com_mit.rtf", "eigen");

  const QString folder = QString::fromStdString(root() + "b0/");
  (void)core::ReadModuleConfig(folder);
  const auto toc = core::TableOfContents::load(folder);
  const auto firstLine = core::TableOfContents::readFirstLine(folder);
  if (toc) {
    for (int n = 0; n <= toc->articleCount() + 1; ++n) (void)toc->articleLineIndex(n);
    const core::ModuleFamily family = core::TableOfContents::familyOf(toc->firstLine());
    (void)core::buildPeriodicalConfig(family, folder, toc->firstLine());
  }
  (void)firstLine;

  const std::set<std::string> before = filesUnder(root());
  core::Module_Def def(QString::fromStdString(root()));
  def.setWriteDescriptionFiles(false);
  def.ScanModules();
  (void)core::MrOFunctions::TitlePosition(def.contentPath(), def.moduleTable(),
                                          QString::fromLatin1(title.data(), title.size()), 0);
  def.ReplaceContributorPages();
  // The module's page is replaced by a page of the shared folder, or kept.
  std::ifstream page(root() + "b0/com_mit.rtf", std::ios::binary);
  const std::string pageBytes((std::istreambuf_iterator<char>(page)), {});
  if (pageBytes != "eigen" && pageBytes != "neu kgl" && pageBytes != "neu mro") __builtin_trap();
  if (filesUnder(root()) != before) __builtin_trap();
  return 0;
}
