#include "testkit/display_settings.h"

#include "common/lines.h"
#include "common/paths.h"
#include "testkit/temp_dir.h"

namespace testkit {

std::vector<std::string> standardDisplaySettings() {
  std::vector<std::string> lines;
  lines.emplace_back("fswiss Verdana");
  for (int k = 1; k <= 9; ++k) lines.emplace_back("fcharset0 Verdana");
  for (int k = 0; k <= 9; ++k) lines.emplace_back("plain");
  const int colours[10][3] = {{0, 0, 0},   {128, 0, 0},   {0, 0, 128}, {128, 0, 0}, {0, 0, 0},
                              {0, 0, 128}, {128, 128, 0}, {0, 0, 155}, {0, 0, 0},   {128, 0, 0}};
  for (const auto& rgb : colours)
    for (int c : rgb) lines.push_back(std::to_string(c));
  for (const char* size : {"0", "40", "28", "26", "20", "20", "20", "20", "16", "22"})
    lines.emplace_back(size);
  return lines;
}

void writeDisplaySettings(const std::string& userFolder, const std::vector<std::string>& lines) {
  writeFile(common::joinPath(userFolder, "settings.dat"), common::joinLinesCrLf(lines));
}

}  // namespace testkit
