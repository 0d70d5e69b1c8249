#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

// folder + "/" + name, with every run of separators collapsed to one.
std::string joinPath(std::string_view folder, std::string_view name);

// The folder path with exactly one "/" at its end.
std::string withTrailingSlash(std::string_view folder);

// The path of the entry of `folder` whose name equals `name` ignoring case
// (an exact match wins); nothing when there is none. Module content files
// are found this way: the two libraries ask for one file as "Sp.tqx" and as
// "sp.tqx".
std::optional<std::string> resolveCaseInsensitive(const std::string& folder, std::string_view name);

// A name taken from a data file may become a file name only when it is not
// empty, names no folder ("/" or "\") and is neither "." nor "..".
bool isPlainFileName(std::string_view name);

}  // namespace common
