#pragma once

#include <QString>

#include <array>
#include <bitset>
#include <vector>

namespace overview {

// The articles of the author shown in the register window, one row each,
// eight text columns. Holds at most kMaxRows rows; further entries are
// refused, so an author with more articles shows the first kMaxRows.
class AuthorEntryTable {
 public:
  static constexpr int kMaxRows = 512;
  enum Column {
    Title,         // the article title of the register entry
    Subtitle,      // CD series: the subtitle; else the reading-year caption
    Label,         // module label
    Product,       // product name
    Group,         // group title
    Kind,          // kind key, also an image of the tree
    Row,           // module row, as the decimal text of the register entry
    GroupCaption,  // CD series: the group title; else the reading-year caption
    ColumnCount
  };
  using Entry = std::array<QString, ColumnCount>;

  // False, and nothing added, when the table is full.
  bool add(Entry entry);
  // Every cell emptied, every group flag cleared.
  void ClearEntries();
  // Stable sort on the title under the program's text comparison: entries
  // with equal titles keep their register order.
  void sortByTitle();

  int size() const { return static_cast<int>(rows_.size()); }
  const Entry& row(int i) const { return rows_[static_cast<size_t>(i)]; }
  const std::vector<Entry>& rows() const { return rows_; }

  // One flag per group caption (0 to 7): at least one entry has it.
  std::bitset<8>& groupFlags() { return flags_; }
  const std::bitset<8>& groupFlags() const { return flags_; }

 private:
  std::vector<Entry> rows_;
  std::bitset<8> flags_;
};

}  // namespace overview
