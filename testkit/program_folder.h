#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "testkit/module_writer.h"

// Writers of the program folder (the content root) around its modules: the
// shared folder "xrk", the seed folder "std" and the files of the root.
namespace testkit {

// One line of "bib_inf.cbs": the book code for the concordance program,
// then further spellings under which the book is found.
struct BibleBook {
  std::string code{};
  std::vector<std::string> spellings{};
};
// The 73 books, with our own codes ("101".."146" Old, "201".."227" New
// Testament) and the common German spellings.
std::vector<BibleBook> standardBibleBooks();
std::string bibleBookFile(const std::vector<BibleBook>& books);

// One group of three lines of "zhsh.cbs": abbreviation, explanation, and an
// optional further explanation line.
struct Abbreviation {
  std::string abbreviation{};
  std::string explanation{};
  std::string more{};
};
std::vector<Abbreviation> standardAbbreviations();
std::string abbreviationFile(const std::vector<Abbreviation>& list);

// Module rows as the scan sorts them: a stable sort on group title, " ~ ",
// label, without regard to case. rows[r] is the index in `modules` of the
// module in row r.
std::vector<size_t> moduleRows(const std::vector<ModuleSpec>& modules);

// The author register "author.lst" (128-byte records) and its start table
// "author.cbs" (32-bit little-endian record numbers), built from the tables
// of contents of the modules in row order, as the program's build does it.
struct AuthorRegister {
  std::string records;
  std::string starts;
};
AuthorRegister buildAuthorRegister(const std::vector<std::string>& contentsFilesByRow);

// Where the nine default user files lie.
enum class SeedPlace {
  StdFolder,    // "std\" with "install.inf" (the usual installation)
  ContentRoot,  // the root itself, without "std\install.inf"
  None,
};

// The default user files of the seed folder, as an installation brings
// them: "back.cbs", "bdata.cbs", "bookmark.cbs", "pdata.cbs",
// "settings.cbs", "settings.dat", "tdata.cbs", "textmarker.cbs",
// "tmarker.dat", and the notes folder "anm" with an empty notes index.
void writeSeedFiles(const std::string& seedFolder);

struct ProgramFolderSpec {
  std::vector<ModuleSpec> modules;
  SeedPlace seed = SeedPlace::StdFolder;
  bool authorRegister = true;  // "xrk\author.lst" and "xrk\author.cbs"
  // "xrk\eauthor.lst": spelling on a contributor page, register name.
  std::vector<std::pair<std::string, std::string>> nameMappings;
  std::vector<BibleBook> bibleBooks = standardBibleBooks();
  std::vector<Abbreviation> abbreviations = standardAbbreviations();
  // "cbs.dat" lines; empty: the line the program writes at every start
  // (the last folder of the run b0, b1, ...).
  std::vector<std::string> bookList;
  // Issue group files "<code>.dat": code and module folder names.
  std::vector<std::pair<std::string, std::vector<std::string>>> groupFiles;
};

// Writes the program folder: every module (writeModule), the shared files,
// the default module picture "zh3b02.bmp" and the seed files.
void writeProgramFolder(const std::string& root, const ProgramFolderSpec& spec);

}  // namespace testkit
