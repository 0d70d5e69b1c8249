#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace core {

// The navigation history: every article shown while the program runs, as
// its window caption and its ArticleRef, oldest first. Each ref occurs at
// most once; showing an article again moves it to the newest place. Lists
// show the entries newest first, so list position k is slot count - 1 - k.
// Kept in memory only.
class MHistory {
 public:
  // The number of slots. When all are in use, the oldest entry makes room
  // for the new one.
  static constexpr int kSlots = 301;

  struct Entry {
    QString caption;
    QString ref;
    bool operator==(const Entry&) const = default;
  };

  // Records that the article `ref` was shown with the caption `caption`.
  void AddEntry(const QString& caption, const QString& ref);
  // Removes the entry in `slot`; later entries move one slot towards the
  // start. A slot that holds no entry changes nothing.
  void RemoveAt(int slot);
  // Removes the entry shown at list position `position`; -1 (nothing
  // selected) or a position beyond the list changes nothing.
  void RemoveSelected(int position);
  // The captions as a list shows them, newest first.
  QStringList FillList() const;
  // The ref shown at list position `position`; nothing for -1 or a position
  // beyond the list.
  std::optional<QString> RefAtPosition(int position) const;

  // Forgets every entry (the modules were scanned anew, so the rows in the
  // refs may name other modules now).
  void Clear() { entries_.clear(); }

  int count() const { return static_cast<int>(entries_.size()); }
  // Oldest first.
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace core
