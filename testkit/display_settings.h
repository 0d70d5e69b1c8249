#pragma once

#include <string>
#include <vector>

namespace testkit {

// The sixty lines of "settings.dat" with the standard display values:
// font entries (elements 0-9), styles, thirty colour values (red, green,
// blue of each element in turn) and font sizes in half points.
std::vector<std::string> standardDisplaySettings();

// Writes "settings.dat" into the user folder, every line ended by CR LF.
// Throws when the folder cannot be written.
void writeDisplaySettings(const std::string& userFolder, const std::vector<std::string>& lines);

}  // namespace testkit
