#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace core {

// One installed module: its description file's seven lines plus the sort
// key made of the group title and the label.
struct ModuleRow {
  enum Column { SortKey, Label, Picture, Folder, Product, Group, Kind, Key, ColumnCount };
  std::array<QString, ColumnCount> columns;

  const QString& sortKey() const { return columns[SortKey]; }
  const QString& label() const { return columns[Label]; }
  const QString& picture() const { return columns[Picture]; }
  const QString& folder() const { return columns[Folder]; }
  const QString& product() const { return columns[Product]; }
  const QString& group() const { return columns[Group]; }
  const QString& kind() const { return columns[Kind]; }
  const QString& key() const { return columns[Key]; }
};

// The text comparison of the program's list sorts: German, case-insensitive,
// text order (issue 10 before issue 3). 1 when a sorts after b, 0 when equal,
// -1 when before.
int compareText(const QString& a, const QString& b);

// Every installed module, one row each, sorted on the sort key. Every other
// part of the program addresses a module by its row.
class ModuleTable {
 public:
  static constexpr int kMaxRows = 301;

  // -1 when no module is installed.
  int ModuleLastRow() const { return static_cast<int>(rows_.size()) - 1; }
  int size() const { return static_cast<int>(rows_.size()); }
  bool empty() const { return rows_.empty(); }
  bool isFull() const { return size() >= kMaxRows; }

  // The row, or nullptr for a row that is not in use.
  const ModuleRow* rowAt(int row) const;

  // Adds a row at the end; false (and nothing added) when the table is full.
  bool append(const ModuleRow& row);
  void clear() { rows_.clear(); }

  // Stable sort of the rows in use on column 0 under compareText.
  void SortModuleTable();

  // The module folder "<contentPath>/<folder>/", nothing for a row not in use
  // (an unused row must not point the readers at the content root).
  std::optional<QString> GetModulePath(const QString& contentPath, int row) const;
  std::optional<QString> GetModuleLabel(int row) const;

  // The first row whose label / folder name equals the text exactly.
  std::optional<int> FindModuleByLabel(const QString& label) const;
  std::optional<int> FindModuleByFolder(const QString& folder) const;

 private:
  std::vector<ModuleRow> rows_;
};

// Module-family facts of the last scan.
struct FamilyFound {
  bool KGLFound = false;
  bool TiSFound = false;
  bool MrOFound = false;
  bool CDFound = false;
  int16_t KGLCount = 0;
  int16_t TiSCount = 0;
  int16_t MrOCount = 0;
  int16_t CDCount = 0;
};

}  // namespace core
