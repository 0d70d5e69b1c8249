#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace platform {

// The per-user application settings store, values by section and key under
// the program's name (QSettings: ~/.config/Tamrisoft/KQ_Corvana.conf).
class UserSettingsStore {
 public:
  // The store of the program.
  UserSettingsStore();
  // A store in the given file (tests).
  explicit UserSettingsStore(const QString& filePath);
  ~UserSettingsStore();
  UserSettingsStore(const UserSettingsStore&) = delete;
  UserSettingsStore& operator=(const UserSettingsStore&) = delete;

  QString value(const QString& section, const QString& key, const QString& defaultValue) const;
  // False when the store could not be written.
  bool setValue(const QString& section, const QString& key, const QString& value);

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace platform
