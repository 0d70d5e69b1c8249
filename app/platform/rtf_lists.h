#pragma once

#include <QString>
#include <QTextFormat>

#include <optional>

namespace platform {

// Numbered and bulleted lists as the reader and the writer share them. A
// list's look is its QTextListFormat: the style, the text before and after
// the number and the number of its first item.
namespace rtf_lists {

// The number of a list's first item; Qt's own list format of this version
// has no place for it.
inline constexpr int kStartProperty = QTextFormat::UserProperty + 0x5101;

// Numbers beyond this are taken as this; roman numerals end below 5000.
inline constexpr int kMaxStart = 4999;

int start(const QTextListFormat& format);
void setStart(QTextListFormat& format, int first);

// The style of a list level's number format (\levelnfcN); nothing for a
// level that shows no number (255).
std::optional<QTextListFormat::Style> styleOfLevelFormat(int nfc);
// The number format (\levelnfcN) of a style.
int levelFormatOfStyle(QTextListFormat::Style style);

// The label of item `number` (1-based) as the list shows it, with the text
// before and after the number; "\u2022" for a bullet.
QString label(const QTextListFormat& format, int number);

}  // namespace rtf_lists
}  // namespace platform
