#include "core/module_table.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

#include "common/paths.h"

namespace core {

int compareText(const QString& a, const QString& b) {
  // Building a collator is costly; the program compares on one thread only.
  static const QCollator collator = [] {
    QCollator c{QLocale(QLocale::German, QLocale::Germany)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(false);
    return c;
  }();
  const int result = collator.compare(a, b);
  return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

const ModuleRow* ModuleTable::rowAt(int row) const {
  if (row < 0 || row >= size()) return nullptr;
  return &rows_[static_cast<size_t>(row)];
}

bool ModuleTable::append(const ModuleRow& row) {
  if (isFull()) return false;
  rows_.push_back(row);
  return true;
}

void ModuleTable::SortModuleTable() {
  // Rows with equal keys keep their scan order.
  std::stable_sort(rows_.begin(), rows_.end(), [](const ModuleRow& a, const ModuleRow& b) {
    return compareText(a.sortKey(), b.sortKey()) < 0;
  });
}

std::optional<QString> ModuleTable::GetModulePath(const QString& contentPath, int row) const {
  const ModuleRow* r = rowAt(row);
  if (!r || r->folder().isEmpty()) return std::nullopt;
  return QString::fromStdString(common::withTrailingSlash(
      common::joinPath(contentPath.toStdString(), r->folder().toStdString())));
}

std::optional<QString> ModuleTable::GetModuleLabel(int row) const {
  const ModuleRow* r = rowAt(row);
  if (!r) return std::nullopt;
  return r->label();
}

std::optional<int> ModuleTable::FindModuleByLabel(const QString& label) const {
  for (int r = 0; r < size(); ++r)
    if (rows_[static_cast<size_t>(r)].label() == label) return r;
  return std::nullopt;
}

std::optional<int> ModuleTable::FindModuleByFolder(const QString& folder) const {
  for (int r = 0; r < size(); ++r)
    if (rows_[static_cast<size_t>(r)].folder() == folder) return r;
  return std::nullopt;
}

}  // namespace core
