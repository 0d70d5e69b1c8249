#include "platform/bookmark_symbol_font.h"

namespace platform {
bool registerBookmarkSymbolFont() { return false; }
QByteArray bookmarkSymbolFontData() { return {}; }
}  // namespace platform
