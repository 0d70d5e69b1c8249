#include "core/mhistory.h"

namespace core {

void MHistory::AddEntry(const QString& caption, const QString& ref) {
  for (int slot = 0; slot < count(); ++slot) {
    if (entries_[static_cast<size_t>(slot)].ref == ref) {
      RemoveAt(slot);
      break;
    }
  }
  if (count() >= kSlots) RemoveAt(0);
  entries_.push_back({caption, ref});
}

void MHistory::RemoveAt(int slot) {
  if (slot < 0 || slot >= count()) return;
  entries_.erase(entries_.begin() + slot);
}

void MHistory::RemoveSelected(int position) {
  if (position < 0) return;
  RemoveAt(count() - 1 - position);
}

QStringList MHistory::FillList() const {
  QStringList captions;
  captions.reserve(count());
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) captions << it->caption;
  return captions;
}

std::optional<QString> MHistory::RefAtPosition(int position) const {
  if (position < 0 || position >= count()) return std::nullopt;
  return entries_[static_cast<size_t>(count() - 1 - position)].ref;
}

}  // namespace core
