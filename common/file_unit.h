#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// One file of a unit: its new bytes, its removal, or a copy made beforehand
// under a temporary name of its own (stageFileCopy) that takes its place.
struct FileChange {
  std::string name;                  // below the unit's folder: "bookmark.cbs", "anm/b1_2.rtf"
  std::optional<std::string> bytes;  // nothing: the file is removed (unless movedFrom)
  // Below the unit's folder, a temporary name of `name` in its folder
  // ("anm/b1_2.rtf.tmp-a1B2c3"): renamed to `name`; `bytes` is unused.
  std::string movedFrom{};
  bool operator==(const FileChange&) const = default;
};

// How a unit reads, replaces and removes files. The default ones are
// readFileBytes, replaceFileAtomically and removeFile; tests put in
// failing ones.
struct FileUnitOps {
  std::function<std::optional<std::string>(const std::string& path)> read;
  std::function<bool(const std::string& path, std::string_view bytes)> write;
  std::function<bool(const std::string& path)> remove;
  std::function<bool(const std::string& from, const std::string& to)> rename;
  static FileUnitOps standard();
};

// The commit record a unit leaves in its folder while it replaces its files.
inline constexpr std::string_view kCommitRecordName = "KQ_Corvana.commit";

// Replaces several files of `folder` so that after a crash they are found
// all old or all new. The new bytes (of a staged copy: its temporary name)
// are first written whole into the commit record; once it stands, the files
// are replaced one by one and the record is removed. A staged copy must be
// flushed to disk (syncFile) before; it is never read into memory. A crash before the record stands leaves the old files; a crash
// after it is finished by recoverFiles at the next start. A write that fails
// puts the files already replaced back. True when every file is new.
bool commitFiles(const std::string& folder, const std::vector<FileChange>& changes,
                 const FileUnitOps& ops = FileUnitOps::standard());

// The commit record's bytes: a header line, each change as its kind, the
// lengths of name and bytes (of a staged copy: its temporary name) and then
// both, and a last line with a check sum
// of everything before it.
std::string encodeCommitRecord(const std::vector<FileChange>& changes);
// Nothing for bytes that are not a whole record, and for a record naming a
// path outside its folder (absolute, "..", "\", empty parts, control bytes).
std::optional<std::vector<FileChange>> decodeCommitRecord(std::string_view bytes);

enum class Recovery {
  None,       // no record
  Completed,  // a unit a crash interrupted was finished
  Discarded,  // the record was damaged or named a file not allowed: it was removed, nothing else
};
// At start, before any file of the folder is read: finishes the unit of a
// commit record left by a crash. Only names `allowed` answers true for are
// written or removed; a record naming any other is discarded whole.
Recovery recoverFiles(const std::string& folder,
                      const std::function<bool(const std::string& name)>& allowed);

}  // namespace common
