#include "overview/author_entry_table.h"

#include "overview/author_node_map.h"

#include "core/module_table.h"

#include <algorithm>

namespace overview {

bool AuthorEntryTable::add(Entry entry) {
  if (size() >= kMaxRows) return false;
  rows_.push_back(std::move(entry));
  return true;
}

void AuthorEntryTable::ClearEntries() {
  rows_.clear();
  flags_.reset();
}

void AuthorEntryTable::sortByTitle() {
  std::stable_sort(rows_.begin(), rows_.end(), [](const Entry& a, const Entry& b) {
    return core::compareText(a[Title], b[Title]) < 0;
  });
}

void AuthorNodeMap::set(int n, QString row, QString title) {
  if (n < 1) return;
  if (nodes_.size() < static_cast<size_t>(n)) nodes_.resize(static_cast<size_t>(n));
  nodes_[static_cast<size_t>(n - 1)] = Node{std::move(row), std::move(title)};
}

std::optional<AuthorNodeMap::Node> AuthorNodeMap::at(int n) const {
  if (n < 1 || static_cast<size_t>(n) > nodes_.size()) return std::nullopt;
  return nodes_[static_cast<size_t>(n - 1)];
}

}  // namespace overview
