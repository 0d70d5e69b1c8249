#include "common/file_unit.h"

#include "common/atomic_file.h"
#include "common/lines.h"
#include "common/paths.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace common {
namespace {

constexpr std::string_view kHeader = "KQ_Corvana commit 1\n";
constexpr std::string_view kTrailer = "end ";
// A record holds the files of one unit, the notes of an import included.
constexpr size_t kLongestRecord = size_t{1} << 30;

uint64_t checkSum(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

std::string hex(uint64_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, v >>= 4) out[static_cast<size_t>(i)] = kDigits[v & 15];
  return out;
}

// A name below the folder: parts separated by "/", each a plain name of
// printable bytes.
bool isNameBelow(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  size_t from = 0;
  while (from <= name.size()) {
    const size_t slash = std::min(name.find('/', from), name.size());
    const std::string_view part = name.substr(from, slash - from);
    if (!isPlainFileName(part)) return false;
    for (const char c : part)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    from = slash + 1;
  }
  return true;
}

// Reads a decimal number ended by `end` at `at`; moves `at` past the end.
std::optional<size_t> number(std::string_view bytes, size_t& at, char end) {
  const size_t stop = bytes.find(end, at);
  if (stop == std::string_view::npos || stop == at || stop - at > 12) return std::nullopt;
  size_t value = 0;
  const auto [ptr, ec] = std::from_chars(bytes.data() + at, bytes.data() + stop, value);
  if (ec != std::errc() || ptr != bytes.data() + stop) return std::nullopt;
  at = stop + 1;
  return value;
}

// Whether `from` is a temporary name of `name` in the same folder.
bool isStagedNameOf(std::string_view from, std::string_view name) {
  const size_t slash = name.rfind('/');
  const size_t cut = slash == std::string_view::npos ? 0 : slash + 1;
  return from.substr(0, cut) == name.substr(0, cut) &&
         isTemporaryNameOf(from.substr(std::min(cut, from.size())), name.substr(cut));
}

bool exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool apply(const std::string& folder, const FileChange& change, const FileUnitOps& ops) {
  const std::string path = joinPath(folder, change.name);
  if (!change.movedFrom.empty()) {
    const std::string from = joinPath(folder, change.movedFrom);
    if (ops.rename(from, path)) return true;
    // Renamed before a crash: the copy is in place already.
    return !exists(from) && exists(path);
  }
  if (change.bytes) return ops.write(path, *change.bytes);
  // A file already gone is what the removal wants.
  return ops.remove(path) || !ops.read(path);
}

}  // namespace

FileUnitOps FileUnitOps::standard() {
  return {[](const std::string& path) { return readFileBytes(path, kLongestRecord); },
          [](const std::string& path, std::string_view bytes) {
            return replaceFileAtomically(path, bytes);
          },
          [](const std::string& path) { return removeFile(path); },
          [](const std::string& from, const std::string& to) { return renameFile(from, to); }};
}

std::string encodeCommitRecord(const std::vector<FileChange>& changes) {
  std::string out(kHeader);
  for (const FileChange& c : changes) {
    const bool moved = !c.movedFrom.empty();
    const std::string* payload = moved ? &c.movedFrom : c.bytes ? &*c.bytes : nullptr;
    out += moved ? 'M' : c.bytes ? 'W' : 'R';
    out += ' ' + std::to_string(c.name.size()) + ' ' +
           std::to_string(payload ? payload->size() : 0) + '\n';
    out += c.name;
    if (payload) out += *payload;
    out += '\n';
  }
  out += std::string(kTrailer) + hex(checkSum(out)) + '\n';
  return out;
}

std::optional<std::vector<FileChange>> decodeCommitRecord(std::string_view bytes) {
  const size_t trailerLength = kTrailer.size() + 16 + 1;
  if (bytes.size() < kHeader.size() + trailerLength || !bytes.starts_with(kHeader))
    return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - trailerLength);
  if (bytes.substr(body.size()) != std::string(kTrailer) + hex(checkSum(body)) + '\n')
    return std::nullopt;
  std::vector<FileChange> changes;
  size_t at = kHeader.size();
  while (at < body.size()) {
    const char kind = body[at];
    if ((kind != 'W' && kind != 'R' && kind != 'M') || at + 2 > body.size() ||
        body[at + 1] != ' ')
      return std::nullopt;
    at += 2;
    const auto nameLength = number(body, at, ' ');
    const auto byteLength = nameLength ? number(body, at, '\n') : std::nullopt;
    if (!byteLength || *nameLength > body.size() - at ||
        *byteLength > body.size() - at - *nameLength ||
        body.size() - at - *nameLength - *byteLength < 1)
      return std::nullopt;
    FileChange change;
    change.name = std::string(body.substr(at, *nameLength));
    at += *nameLength;
    if (kind == 'W') {
      change.bytes = std::string(body.substr(at, *byteLength));
      at += *byteLength;
    } else if (kind == 'M') {
      change.movedFrom = std::string(body.substr(at, *byteLength));
      at += *byteLength;
      if (!isStagedNameOf(change.movedFrom, change.name)) return std::nullopt;
    } else if (*byteLength != 0) {
      return std::nullopt;
    }
    if (body[at++] != '\n' || !isNameBelow(change.name)) return std::nullopt;
    changes.push_back(std::move(change));
  }
  return changes;
}

bool commitFiles(const std::string& folder, const std::vector<FileChange>& changes,
                 const FileUnitOps& ops) {
  if (changes.empty()) return true;
  for (const FileChange& c : changes)
    if (!isNameBelow(c.name) || (!c.movedFrom.empty() && !isStagedNameOf(c.movedFrom, c.name)))
      return false;
  if (changes.size() == 1) return apply(folder, changes.front(), ops);

  // What each file held, to put back when a later one fails. A staged copy
  // takes the place of a file that is not there (the unit's maker sees to
  // it): it is removed again.
  std::vector<std::optional<std::string>> old;
  for (const FileChange& c : changes)
    old.push_back(c.movedFrom.empty() ? ops.read(joinPath(folder, c.name)) : std::nullopt);
  const std::string record = joinPath(folder, kCommitRecordName);
  if (!ops.write(record, encodeCommitRecord(changes))) return false;

  for (size_t i = 0; i < changes.size(); ++i) {
    if (apply(folder, changes[i], ops)) continue;
    bool restored = true;
    for (size_t j = 0; j < i; ++j)
      restored = apply(folder, FileChange{changes[j].name, old[j]}, ops) && restored;
    // Restored: the record must not make the next start redo the unit.
    // Not restored: it does, and the files agree again.
    if (restored && !ops.remove(record)) (void)ops.write(record, {});
    return false;
  }
  // A record that cannot be removed is emptied: an empty one is discarded.
  if (!ops.remove(record)) (void)ops.write(record, {});
  return true;
}

Recovery recoverFiles(const std::string& folder,
                      const std::function<bool(const std::string& name)>& allowed) {
  const std::string record = joinPath(folder, kCommitRecordName);
  const auto bytes = readFileBytes(record, kLongestRecord);
  if (!bytes) return Recovery::None;
  auto changes = decodeCommitRecord(*bytes);
  bool fit = changes.has_value();
  if (fit)
    for (const FileChange& c : *changes) fit = fit && allowed && allowed(c.name);
  if (!fit) {
    removeFile(record);
    return Recovery::Discarded;
  }
  const FileUnitOps ops = FileUnitOps::standard();
  bool done = true;
  for (const FileChange& c : *changes) done = apply(folder, c, ops) && done;
  // Kept when a file could not be replaced: the next start tries again.
  if (done) removeFile(record);
  return Recovery::Completed;
}

}  // namespace common
