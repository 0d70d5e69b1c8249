#pragma once

#include <QString>

#include <array>
#include <string_view>

namespace core {

// The Bible book names: for each book its designation for the concordance
// program (column 0, the book code) and further spellings (columns 1..10),
// read from the content file "bib_inf.cbs". Any cell is a spelling under
// which its book is found. Cells the file did not fill hold kUnfilled.
class BibAccessModule {
 public:
  static constexpr int kBooks = 81;
  static constexpr int kSpellings = 11;
  static inline const QString kUnfilled = QStringLiteral("#-#-");

  using Row = std::array<QString, kSpellings>;
  using Table = std::array<Row, kBooks>;

  BibAccessModule() { ClearBibInfo(); }

  // Empties the table, then fills it from `contentPath` + "bib_inf.cbs". A
  // missing or unreadable file leaves the table empty; nobody is told, and
  // every lookup of a book then gives the empty text.
  void LoadBibInfo(const QString& contentPath);
  // Every cell becomes kUnfilled.
  void ClearBibInfo();
  // Fills the table from the file; false when it cannot be read.
  bool ReadBibInfFile(const QString& contentPath);
  // Fills the table from the bytes of "bib_inf.cbs" (code page 1252): line n
  // fills row n, its fields between "|" the columns. An empty line keeps its
  // row unfilled; lines after the 81st and fields after the 11th are dropped.
  void ReadBibInf(std::string_view bytes);

  // The book code (column 0, as stored) of the first book with a spelling
  // equal to `name`, compared in lower case and without blanks at either end;
  // the empty text when no book has one. Unfilled cells match no name.
  QString NormalizeBookName(const QString& name) const;

  const Table& BibleBookNames() const { return table_; }

 private:
  Table table_;
};

}  // namespace core
