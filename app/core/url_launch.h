#pragma once

#include <QString>

class QWidget;

namespace core {
struct AppState;
}

namespace core::URL_Launch {

// Opens a web address or a document with the user's registered program.
// Empty text does nothing. A target that nothing can open (no web browser,
// no program for the document) is reported to the user in a message over
// `owner`; the result says whether it opened.
bool OpenURL(AppState& state, const QString& target, QWidget* owner = nullptr);

}  // namespace core::URL_Launch
