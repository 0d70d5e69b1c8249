#pragma once

#include <QString>

namespace core {
struct AppState;
}

namespace core::URL_Launch {

// Opens a web address or a document with the user's registered program. The
// outcome is not looked at: a target that cannot be opened fails silently,
// and empty text does nothing.
void OpenURL(AppState& state, const QString& target);

}  // namespace core::URL_Launch
