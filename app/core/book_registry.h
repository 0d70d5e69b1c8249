#pragma once

#include <QString>

#include <array>
#include <vector>

namespace core {

// The book list "cbs.dat" of the content root as read at start-up, the first
// lines of each listed book's "text.cbs", and the folder lists of the issue
// groups the book list names. Filled by Module_Def::InitModules.
struct BookRegistry {
  static constexpr int kMaxRows = 101;
  static constexpr int kColumns = 6;
  static constexpr int kGroupLists = 11;  // list 0 stays unused
  static constexpr int kGroupEntries = 10;

  // Column 0 the book's name, 1 its picture, 2 its module folder ("b" and a
  // number), 3 to 5 further fields; a column without its "|" stays empty.
  using Row = std::array<QString, kColumns>;
  // Line 1 (the module's number of articles) and line 2 of "text.cbs".
  using TextInfo = std::array<QString, 2>;
  // A list is free while its entry 0 is empty.
  using FolderList = std::array<QString, kGroupEntries>;

  std::vector<Row> rows;
  std::vector<TextInfo> BookTextInfo;  // parallel to rows
  std::array<FolderList, kGroupLists> GroupFolderLists;
  QString GroupFolderCount = QStringLiteral("0");

  int BookRegistryCount() const { return static_cast<int>(rows.size()); }

  void clear() {
    rows.clear();
    BookTextInfo.clear();
    GroupFolderLists = {};
  }
};

}  // namespace core
