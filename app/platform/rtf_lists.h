#pragma once

#include <QString>
#include <QTextFormat>

class QTextBlock;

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

// The text a list shows before every item in place of a number, such as a
// dash or "Hinweis:" (a list level whose text has no place for a number);
// empty for lists of numbers and bullets.
inline constexpr int kFixedLabelProperty = QTextFormat::UserProperty + 0x5103;
QString fixedLabel(const QTextListFormat& format);
// A list of a fixed label is one of bullets (what Qt's layout would draw in
// its place) that carries its text.
void setFixedLabel(QTextListFormat& format, const QString& text);

// The style of a list level's number format (\levelnfcN); nothing for a
// level that shows no number (255).
std::optional<QTextListFormat::Style> styleOfLevelFormat(int nfc);
// The number format (\levelnfcN) of a style.
int levelFormatOfStyle(QTextListFormat::Style style);

// The label of item `number` (1-based) as the list shows it, with the text
// before and after the number; "\u2022" for a bullet, the fixed label of a
// list that has one. A paragraph written from right to left shows the text
// after the number on its left.
QString label(const QTextListFormat& format, int number,
              Qt::LayoutDirection direction = Qt::LeftToRight);

// Labels that Qt's layout cannot draw: of lists that count from a number
// other than 1 (the layout numbers every list from 1) and of lists with a
// fixed label. The items of such a list say on their paragraph's format that
// the layout leaves their label out (QTextFormat::ListStyle, by which a
// paragraph overrides its list's style, set to none); the control and the
// printout draw it with ListLabelPainter. Editing keeps the mark: a new item
// takes the format of the one it is split from.
bool hasLabelsOfItsOwn(const QTextListFormat& format);
void markOwnLabel(QTextBlockFormat& format);
// True when the layout leaves the paragraph's label to us.
bool hasOwnLabel(const QTextBlock& block);
// What is drawn before the paragraph: its list label, "\u2022" for a
// bullet; empty for a paragraph of no list.
QString shownLabel(const QTextBlock& block);

}  // namespace rtf_lists
}  // namespace platform
