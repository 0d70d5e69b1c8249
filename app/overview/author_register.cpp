#include "overview/author_register.h"

#include "common/lines.h"
#include "common/little_endian.h"
#include "common/paths.h"
#include "platform/cp1252_text.h"

#include <QFile>

#include <unordered_map>

namespace overview {
namespace {

bool contains(std::string_view line, std::string_view code) {
  return line.find(code) != std::string_view::npos;
}

// The "/"-parts of an author line's payload, untrimmed, empty parts included.
std::vector<std::string_view> authorParts(std::string_view line) {
  std::vector<std::string_view> parts;
  std::string_view payload = line.size() > 2 ? line.substr(2) : std::string_view();
  for (;;) {
    const size_t slash = payload.find('/');
    parts.push_back(payload.substr(0, slash));
    if (slash == std::string_view::npos) break;
    payload.remove_prefix(slash + 1);
  }
  return parts;
}

void appendRecord(std::string& out, std::string_view text) {
  const size_t n = std::min<size_t>(text.size(), AuthorRegister::kRecordSize);
  out.append(text.substr(0, n));
  out.append(AuthorRegister::kRecordSize - n, ' ');
}

}  // namespace

std::optional<AuthorRegister::Files> AuthorRegister::build(
    const std::vector<std::string>& contentsByRow) {
  struct Name {
    std::string_view text;
    std::vector<std::string> entries;
  };
  std::vector<Name> names;
  std::unordered_map<std::string_view, size_t> index;  // views into contentsByRow
  std::string currentTitle;                            // carries over between modules

  for (size_t row = 0; row < contentsByRow.size(); ++row) {
    // The names are views into the caller's contents, which outlive the
    // build, so the name index needs no copies.
    std::vector<std::string_view> lineViews;
    {
      common::LineReader reader(contentsByRow[row]);
      while (auto line = reader.next()) lineViews.push_back(*line);
    }
    for (std::string_view line : lineViews) {
      if (!contains(line, "|A")) continue;
      for (std::string_view part : authorParts(line)) {
        if (part.empty() || index.count(part)) continue;
        if (names.size() >= static_cast<size_t>(kMaxNames)) return std::nullopt;
        index.emplace(part, names.size());
        names.push_back({part, {}});
      }
    }
    const std::string rowText = std::to_string(row) + "|";
    for (std::string_view line : lineViews) {
      // An article line of either kind names the article whose authors follow.
      if (contains(line, "|T") || contains(line, "|C")) currentTitle = std::string(line.substr(2));
      if (!contains(line, "|A")) continue;
      for (std::string_view part : authorParts(line)) {
        if (part.empty()) continue;
        auto& entries = names[index.at(part)].entries;
        if (entries.size() < static_cast<size_t>(kMaxEntriesPerName))
          entries.push_back(rowText + currentTitle);
      }
    }
  }

  Files files;
  int32_t count = 0;
  for (const Name& n : names) {
    common::appendInt32LE(files.starts, ++count);
    appendRecord(files.records, n.text);
    for (const std::string& e : n.entries) {
      ++count;
      appendRecord(files.records, e);
    }
  }
  common::appendInt32LE(files.starts, count + 1);
  return files;
}

AuthorRegister::AuthorRegister() = default;
AuthorRegister::~AuthorRegister() = default;
AuthorRegister::AuthorRegister(AuthorRegister&&) noexcept = default;
AuthorRegister& AuthorRegister::operator=(AuthorRegister&&) noexcept = default;

AuthorRegister::AuthorRegister(std::string records, std::string starts)
    : records_(std::move(records)), recordBytesTotal_(static_cast<int64_t>(records_.size())) {
  for (size_t off = 0; starts_.size() < static_cast<size_t>(kMaxStarts); off += 4) {
    const auto n = common::readInt32LE(starts, off);
    if (!n) break;
    starts_.push_back(*n);
  }
}

AuthorRegister AuthorRegister::load(const QString& contentPath) {
  const std::string xrk = common::joinPath(contentPath.toStdString(), "xrk");
  // A lookup reads a few hundred of the register's records: they are read
  // where they lie rather than the whole file.
  AuthorRegister reg({}, common::readFileBytes(common::joinPath(xrk, "author.cbs")).value_or(""));
  auto file = std::make_unique<QFile>(QString::fromStdString(common::joinPath(xrk, "author.lst")));
  if (file->open(QIODevice::ReadOnly)) {
    reg.recordBytesTotal_ = file->size();
    reg.file_ = std::move(file);
  }
  return reg;
}

std::optional<std::string> AuthorRegister::recordBytes(int k) const {
  if (k < 1) return std::nullopt;
  const int64_t offset = static_cast<int64_t>(k - 1) * kRecordSize;
  if (offset + kRecordSize > recordBytesTotal_) return std::nullopt;
  if (!file_) return records_.substr(static_cast<size_t>(offset), kRecordSize);
  if (!file_->seek(offset)) return std::nullopt;
  const QByteArray bytes = file_->read(kRecordSize);
  if (bytes.size() != kRecordSize) return std::nullopt;
  return std::string(bytes.constData(), kRecordSize);
}

int AuthorRegister::authorCount() const {
  return starts_.empty() ? 0 : static_cast<int>(starts_.size()) - 1;
}

int AuthorRegister::startOf(int k) const {
  if (k < 1 || k > static_cast<int>(starts_.size())) return 0;
  return starts_[static_cast<size_t>(k - 1)];
}

std::optional<QString> AuthorRegister::record(int k) const {
  const auto bytes = recordBytes(k);
  if (!bytes) return std::nullopt;
  QString text = platform::fromCp1252(*bytes);
  qsizetype first = 0, last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

std::optional<QString> AuthorRegister::name(int k) const {
  if (k < 1 || k > authorCount()) return std::nullopt;
  return record(startOf(k));
}

std::vector<QString> AuthorRegister::block(int k) const {
  std::vector<QString> out;
  if (k < 1 || k > authorCount()) return out;
  const int first = startOf(k);
  const int end = startOf(k + 1);
  for (int r = first; r >= 1 && r < end; ++r) {
    auto text = record(r);
    if (!text) break;  // the block reaches beyond the file
    out.push_back(std::move(*text));
  }
  return out;
}

std::optional<int> AuthorRegister::find(const QString& wanted) const {
  if (wanted.isEmpty()) return std::nullopt;
  const int count = authorCount();
  std::vector<QString> names(static_cast<size_t>(count));
  for (int k = 1; k <= count; ++k) {
    names[static_cast<size_t>(k - 1)] = name(k).value_or(QString());
    if (names[static_cast<size_t>(k - 1)] == wanted) return k;
  }
  for (int k = 1; k <= count; ++k)
    if (names[static_cast<size_t>(k - 1)].contains(wanted)) return k;
  return std::nullopt;
}

bool AuthorRegister::consistent(std::string_view records, std::string_view starts) {
  if (starts.empty() || starts.size() % 4 != 0 || records.size() % kRecordSize != 0) return false;
  int32_t previous = 0;
  for (size_t off = 0; off < starts.size(); off += 4) {
    const int32_t n = *common::readInt32LE(starts, off);
    if (off == 0 ? n != 1 : n <= previous) return false;
    previous = n;
  }
  return static_cast<size_t>(previous - 1) * kRecordSize == records.size();
}

}  // namespace overview
