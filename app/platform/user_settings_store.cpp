#include "platform/user_settings_store.h"

#include <QSettings>

namespace platform {

UserSettingsStore::UserSettingsStore()
    : settings_(
          std::make_unique<QSettings>(QStringLiteral("Tamrisoft"), QStringLiteral("KQ_Corvana"))) {}

UserSettingsStore::UserSettingsStore(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

UserSettingsStore::~UserSettingsStore() = default;

QString UserSettingsStore::value(const QString& section, const QString& key,
                                 const QString& defaultValue) const {
  return settings_->value(section + u'/' + key, defaultValue).toString();
}

bool UserSettingsStore::setValue(const QString& section, const QString& key, const QString& value) {
  settings_->setValue(section + u'/' + key, value);
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

}  // namespace platform
