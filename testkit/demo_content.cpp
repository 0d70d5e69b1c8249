#include "testkit/demo_content.h"

#include <filesystem>

namespace testkit {

void writeDemoProgramFolder(const std::string& folder) {
  std::filesystem::create_directories(folder);
}

}  // namespace testkit
