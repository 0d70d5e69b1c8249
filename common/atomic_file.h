#pragma once

#include <string>
#include <string_view>

namespace common {

// Replaces the file at `path` with `bytes`: writes a temporary file in the
// same folder, flushes it to disk and renames it over the target, so a
// reader sees the old file or the new one, never half of one. On failure the
// old file is untouched, the temporary file is gone, false is returned and
// `error` (when given) says why.
bool replaceFileAtomically(const std::string& path, std::string_view bytes,
                           std::string* error = nullptr);

}  // namespace common
