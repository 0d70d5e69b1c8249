#include "core/bib_access_module.h"

#include "core/app_state.h"
#include "core/global_fe_functions.h"
#include "platform/cp1252_text.h"

#include "common/lines.h"

namespace core {
namespace {

// The file holds a few kilobytes; anything far larger is not a book table.
constexpr size_t kMaxFileBytes = size_t{4} << 20;

QString comparable(const QString& text) {
  return core::GlobalFEFunctions::TrimBlanks(text).toLower();
}

}  // namespace

void BibAccessModule::LoadBibInfo(const QString& contentPath) {
  ClearBibInfo();
  ReadBibInfFile(contentPath);
}

void BibAccessModule::ClearBibInfo() {
  for (Row& row : table_) row.fill(kUnfilled);
}

bool BibAccessModule::ReadBibInfFile(const QString& contentPath) {
  if (contentPath.isEmpty()) return false;
  const auto bytes = common::readFileBytes(
      core::joinPath(contentPath, QStringLiteral("bib_inf.cbs")).toStdString(), kMaxFileBytes);
  if (!bytes) return false;
  ReadBibInf(*bytes);
  return true;
}

void BibAccessModule::ReadBibInf(std::string_view bytes) {
  common::LineReader reader(bytes);
  for (size_t r = 0; r < table_.size(); ++r) {
    const auto line = reader.next();
    if (!line) break;
    if (line->empty()) continue;
    size_t start = 0;
    for (size_t j = 0; j < table_[r].size(); ++j) {
      const size_t bar = line->find('|', start);
      table_[r][j] = platform::fromCp1252(line->substr(start, bar - start));
      if (bar == std::string_view::npos) break;
      start = bar + 1;
    }
  }
}

QString BibAccessModule::NormalizeBookName(const QString& name) const {
  const QString key = comparable(name);
  for (const Row& row : table_) {
    for (const QString& cell : row) {
      if (cell == kUnfilled) continue;
      if (comparable(cell) == key) return row[0];
    }
  }
  return {};
}

}  // namespace core
