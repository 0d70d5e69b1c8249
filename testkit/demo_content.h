#pragma once

#include <string>

namespace testkit {

// Writes a small program folder with German content of our own: modules of
// every product family, their tables of contents, articles and pictures, the
// shared folders and the seed folder.
void writeDemoProgramFolder(const std::string& folder);

}  // namespace testkit
