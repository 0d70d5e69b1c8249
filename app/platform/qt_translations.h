#pragma once

namespace platform {

// Installs Qt's own German texts (dialog buttons, the key names "Strg+" and
// "Umschalt+" in shortcut labels) once per process. False when the
// translation file is not installed; Qt then shows its English texts.
bool installGermanQtTranslations();

}  // namespace platform
