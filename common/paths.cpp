#include "common/paths.h"

#include <filesystem>
#include <system_error>

#include "common/cp1252.h"

namespace common {
namespace {

std::string collapseSeparators(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  return out;
}

std::string foldCase(std::string_view utf8Name) { return cp1252ToLower(utf8ToCp1252(utf8Name)); }

}  // namespace

std::string joinPath(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  if (!joined.empty() && !name.empty()) joined += '/';
  joined += name;
  return collapseSeparators(joined);
}

std::string withTrailingSlash(std::string_view folder) {
  std::string out = collapseSeparators(folder);
  if (out.empty() || out.back() != '/') out += '/';
  return out;
}

std::optional<std::string> resolveCaseInsensitive(const std::string& folder,
                                                  std::string_view name) {
  if (!isPlainFileName(name)) return std::nullopt;
  std::error_code ec;
  const std::string exact = joinPath(folder, name);
  if (std::filesystem::exists(exact, ec)) return exact;

  const std::string wanted = foldCase(name);
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
  if (ec) return std::nullopt;
  for (const auto& entry : it) {
    const std::string entryName = entry.path().filename().string();
    if (foldCase(entryName) == wanted) return joinPath(folder, entryName);
  }
  return std::nullopt;
}

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace common
