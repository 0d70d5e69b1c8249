#pragma once

#include <QString>

namespace platform {

// The program folder: the installation with its module folders. It is the
// folder named by the environment variable CORVANA_HOME, else the folder of
// the executable. Always ends with "/".
QString programFolder();

// The folder of the executable, where the two libraries lie. Ends with "/".
QString executableFolder();

}  // namespace platform
