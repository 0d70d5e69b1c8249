#pragma once

#include <QByteArray>

namespace platform {

// The bookmark sign of an article is the character "2" in the font
// "Wingdings", which Linux lacks. This registers a small font of our own under
// that family name, once per process, whose "2" is a bookmark ribbon; the sign
// stays that one character in the text, in the selection and in saved files.
// False when the font could not be registered (then Qt shows a plain "2").
bool registerBookmarkSymbolFont();

// The font file itself (TrueType), built in memory.
QByteArray bookmarkSymbolFontData();

}  // namespace platform
