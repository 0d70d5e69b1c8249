#pragma once

#include "core/outcome.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// The lines of a code page 1252 text file (CR LF, LF, a last line without
// an end); nothing when the file cannot be read.
std::optional<QStringList> readTextLines(const QString& path);

// Replaces the file with `lines`, each ended by CR LF, in code page 1252.
// Written beside the file and renamed over it, so a failed write leaves the
// old file as it was; the failure names the file. A character outside the
// code page is a failure too, before anything is written.
Outcome writeTextLines(const QString& path, const QStringList& lines);

// Blanks (" ", not tabs) removed at both ends / at the start, as the
// options and settings readers of the program do.
QString trimBlanks(const QString& text);
QString trimLeadingBlanks(const QString& text);

}  // namespace core
