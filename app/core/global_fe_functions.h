#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace core {

struct BookRegistry;
class ModuleTable;

// The small shared routines with which every window takes article references
// apart and cleans texts. A reference of the wrong shape is a failure, given
// as an empty optional: a caller that ignores errors keeps its previous value
// and goes on. Lookups answer "not found" as an empty optional too, never as
// row 0, so a stored key of a module that is not installed is never taken
// for the module in row 0.
namespace GlobalFEFunctions {

// The part before the first "*" (the whole text when it has none); fails on
// the empty text.
std::optional<QString> RefFolderPart(const QString& ref);

// The `ModuleTable` row of an `ArticleRef` ("b", row, "*", article). Cleans
// the tail of the caller's text first: twice, when the last-but-one character
// is a carriage return, the last character goes. Then the first character is
// dropped unseen and the text up to the first "*" is read as a whole number.
std::optional<int32_t> RefModuleNo(QString& ref);

// The folder number of a `FolderArticleKey` or a bare folder name: the part
// before the first "*" with every lower-case "b" removed.
std::optional<int32_t> RefFolderNo(const QString& ref);

// The article number: everything after the first "*" (the whole text when
// there is no "*").
std::optional<int32_t> RefArticleNo(const QString& ref);

// The first row whose label equals `label` exactly.
std::optional<int> FindModuleByTitle(const ModuleTable& table, const QString& label);

// The first row whose folder name equals the key's part before the first
// "*"; empty for the empty key and for a folder that is not installed.
std::optional<int> KeyModuleRow(const ModuleTable& table, const QString& key);

// The folder number of the first book-list row named `name` exactly (its
// folder column without the first character, read as a number).
std::optional<int32_t> RegistryModuleNo(const BookRegistry& registry, const QString& name);

// Decimal text without a leading blank, "-" before a negative number.
QString NumToText(int64_t number);

// Without leading and trailing blanks (the blank only; tabs stay).
QString TrimBlanks(const QString& text);

// Every blank removed.
QString RemoveBlanks(const QString& text);

// Mode 0: without the last n characters; mode 1: without the first n; any
// other mode: the empty text. Fails when n is negative or longer than the text.
std::optional<QString> CutChars(int32_t mode, const QString& text, int16_t n);

// Fixed step sequences (see the source): at most six leading and six trailing
// characters go.
QString TrimCR(const QString& text);
QString TrimLF(const QString& text);
// As TrimCR plus up to three final carriage returns; never leaves less than
// one character.
QString TrimCRAll(const QString& text);

}  // namespace GlobalFEFunctions
}  // namespace core
