#pragma once

#include <QString>

namespace core::ImportInformation {

// "b" and n - 1 for the first n from 0 to 1024 whose folder "b" n does not
// exist in `root` ("b-1" when "b0" is missing); empty text when all 1025
// exist. Only the unbroken run from b0 counts.
QString GetLastModuleFolder(const QString& root);

// Rewrites the book list "cbs.dat" of `root` as the one line
// "NULL|NULL.bmp|" + GetLastModuleFolder(root) + "|NULL|NULL|" and deletes
// the issue group lists "kgl1.dat".."kgl6.dat" and "mro1.dat".."mro8.dat".
// Runs at every start; each step ignores its own failure. The book list is
// replaced whole or not at all: a failed write keeps the old list. Returns
// whether the list was written (the start-up does not look).
bool ResetModuleRegistry(const QString& root);

}  // namespace core::ImportInformation
