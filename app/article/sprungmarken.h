#pragma once

#include <QByteArray>
#include <QString>

namespace article::Sprungmarken {

// The heading position at which an article opens for the pending jump mark
// `mark` (from 1): piece mark - 1 of the answer's text after "#||#||#",
// split at "|". "1" when nothing follows the marker; "0" (the article's
// start) when the mark lies beyond the pieces.
QString GetJumpMarks(const QByteArray& answer, int mark);

enum Direction { Next = 0, Previous = 1 };

// The next (Next) or previous (Previous) heading of `list` from `position`,
// the pieces taken in list order. 0 for an empty list, -1 when none
// qualifies. A first entry of one digit counts as the article's start.
double FindJumpMark(double position, int direction, const QString& list);

// The heading positions of the library count corrected for the characters
// the answer shows before a heading that the heading count leaves out (the
// arrow of a picture link, the paragraph end that opens an author line, the
// fixed blank of a letter skip), so that a jump lands in its heading line.
// `rtf` is the shown document, `list` the window's JumpPosList.
QString AlignJumpPositions(const QByteArray& rtf, const QString& list);

}  // namespace article::Sprungmarken
