#include "settings/settingsstore.h"

#include <QSettings>
#include <QStandardPaths>

SettingsStore::SettingsStore()
    : SettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
{
}

SettingsStore::SettingsStore(QString folder) : folder_(std::move(folder)) {}

QString SettingsStore::fileOf(const QString& application) const
{
    return folder_ + u'/' + application + u'/' + application + QStringLiteral(".conf");
}

QString SettingsStore::ReadSetting(const QString& application, const QString& section, const QString& key,
                                   const QString& defaultValue) const
{
    const QSettings settings(fileOf(application), QSettings::IniFormat);
    return settings.value(section + u'/' + key, defaultValue).toString();
}

void SettingsStore::WriteSetting(const QString& application, const QString& section, const QString& key,
                                 const QString& value)
{
    QSettings settings(fileOf(application), QSettings::IniFormat);
    settings.setValue(section + u'/' + key, value);
    settings.sync();
}
