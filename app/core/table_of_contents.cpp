#include "core/table_of_contents.h"
#include "platform/cp1252_text.h"

#include <filesystem>
#include <fstream>

#include "common/cp1252.h"
#include "common/lines.h"
#include "common/paths.h"

namespace core {
using platform::fromCp1252;
using platform::toCp1252;

namespace {

std::optional<std::string> contentsPath(const QString& moduleFolder) {
  return common::resolveCaseInsensitive(moduleFolder.toStdString(), TableOfContents::kFileName);
}

}  // namespace

std::optional<TableOfContents> TableOfContents::load(const QString& moduleFolder) {
  const auto path = contentsPath(moduleFolder);
  if (!path) return std::nullopt;
  const auto bytes = common::readFileBytes(*path);
  if (!bytes) return std::nullopt;
  return fromBytes(*bytes);
}

TableOfContents TableOfContents::fromBytes(std::string_view bytes) {
  TableOfContents toc;
  common::LineReader reader(bytes);
  while (auto line = reader.next()) toc.lines_.append(fromCp1252(*line));
  return toc;
}

std::optional<QString> TableOfContents::readFirstLine(const QString& moduleFolder) {
  const auto path = contentsPath(moduleFolder);
  if (!path) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  // Line 1 is short; a damaged file without line ends is cut off rather than
  // read whole.
  constexpr size_t kMaxFirstLine = 64 * 1024;
  std::string line;
  char c;
  while (line.size() < kMaxFirstLine && in.get(c) && c != '\n') line += c;
  if (in.bad()) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return fromCp1252(line);
}

int TableOfContents::articleCount() const {
  int count = 0;
  for (const QString& line : lines_)
    if (isArticleLine(line)) ++count;
  return count;
}

std::optional<int> TableOfContents::articleLineIndex(int n) const {
  if (n < 1) return std::nullopt;
  int count = 0;
  for (int i = 0; i < lines_.size(); ++i)
    if (isArticleLine(lines_[i]) && ++count == n) return i;
  return std::nullopt;
}

bool TableOfContents::hasCode(const QString& line, QChar letter) {
  const QChar code[2] = {u'|', letter};
  return line.contains(QStringView(code, 2));
}

bool TableOfContents::isArticleLine(const QString& line) {
  return hasCode(line, u'T') || hasCode(line, u'C');
}

TableOfContents::Code TableOfContents::firstCode(const QString& line) {
  static constexpr struct {
    char16_t letter;
    Code code;
  } kOrder[] = {{u'-', Code::EndSubHeading}, {u'O', Code::Heading},    {u'Q', Code::SubHeading},
                {u'T', Code::Article},       {u'C', Code::TopArticle}, {u'U', Code::ArticleHeading},
                {u'A', Code::Author}};
  for (const auto& entry : kOrder)
    if (hasCode(line, QChar(entry.letter))) return entry.code;
  return Code::None;
}

ModuleFamily TableOfContents::familyOf(const QString& firstLine) {
  const QString start = firstLine.left(5).toLower();
  if (start == u"|okgl") return ModuleFamily::KGL;
  if (start == u"|otis") return ModuleFamily::TiS;
  if (start == u"|omro") return ModuleFamily::MrO;
  return ModuleFamily::CdVolume;
}

}  // namespace core
