#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QFile;

namespace overview {

// The author register of the shared folder "xrk": "author.lst", records of
// 128 bytes (code page 1252, filled with blanks), and "author.cbs", the
// record number (32-bit little-endian) at which each author's block begins,
// followed by the number of records plus 1.
class AuthorRegister {
 public:
  static constexpr int kRecordSize = 128;
  // What the build can hold: names, and articles of one name.
  static constexpr int kMaxNames = 3001;
  static constexpr int kMaxEntriesPerName = 600;
  // What a lookup reads of the start table: 1000 numbers, so 999 authors.
  static constexpr int kMaxStarts = 1000;

  struct Files {
    std::string records;  // "author.lst"
    std::string starts;   // "author.cbs"
  };

  // The build over the tables of contents of the modules, by module row.
  // Register order is the order of first appearance; a line holding "|T"
  // or "|C" sets the current title, which carries over from one module to
  // the next; an author line ("|A") names its authors separated by "/",
  // untrimmed. Nothing when more names appear than the register can hold.
  static std::optional<Files> build(const std::vector<std::string>& contentsByRow);

  // The two files as they lie on disk (either may be empty or damaged).
  AuthorRegister();
  AuthorRegister(std::string records, std::string starts);
  // Reads "<contentPath>xrk/author.cbs" and opens "author.lst", whose
  // records are read as they are asked for; a missing file reads as empty,
  // which holds no author.
  static AuthorRegister load(const QString& contentPath);
  ~AuthorRegister();
  AuthorRegister(AuthorRegister&&) noexcept;
  AuthorRegister& operator=(AuthorRegister&&) noexcept;

  // Number of authors the start table names (at most kMaxStarts - 1).
  int authorCount() const;
  // Record k (from 1) without leading and trailing blanks; nothing for a
  // record the file does not hold.
  std::optional<QString> record(int k) const;
  // The name of author k (from 1).
  std::optional<QString> name(int k) const;
  // The records of author k: its name first, then its entries "row|title".
  // A block that reaches beyond the file ends with the file.
  std::vector<QString> block(int k) const;

  // The author shown for a name: the first whose name equals it exactly,
  // else the first whose name contains it (both case-sensitive). The empty
  // name finds nobody.
  std::optional<int> find(const QString& name) const;

  // True when the two files belong together: the start table is not empty,
  // starts at 1, rises, and its last number is the record count plus 1.
  static bool consistent(std::string_view records, std::string_view starts);

 private:
  int startOf(int k) const;  // 0 when the table has no such number
  std::optional<std::string> recordBytes(int k) const;
  std::string records_;
  std::unique_ptr<QFile> file_;  // the records on disk, when not in records_
  int64_t recordBytesTotal_ = 0;
  std::vector<int32_t> starts_;
};

}  // namespace overview
