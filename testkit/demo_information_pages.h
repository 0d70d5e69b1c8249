#pragma once

#include <string>

namespace testkit {

// Gives the demo's first CD volume information pages that show what the
// module information window does with them: contributors spelled with a
// title ("Dr.", "Sr.") as the pages of real issues have them, which the
// window finds in the author register through "eauthor.lst" or without the
// title, and title links in the form "-> Titel".
void writeDemoInformationPages(const std::string& programFolder);

}  // namespace testkit
