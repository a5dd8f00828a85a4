#pragma once

#include <QString>

inline const QString AppName = QStringLiteral("Hueweave");

// Per-user string settings addressed by application, section and key. Each application keeps its own
// file, <folder>/<application>/<application>.conf, which is where QSettings puts a program's native
// settings on Linux. Every write reaches the disk before it returns: the program may end at any moment.
class SettingsStore
{
public:
    // The user's own configuration folder.
    SettingsStore();
    explicit SettingsStore(QString folder);

    [[nodiscard]] QString ReadSetting(const QString& application, const QString& section, const QString& key,
                                      const QString& defaultValue) const;
    void WriteSetting(const QString& application, const QString& section, const QString& key,
                      const QString& value);

    [[nodiscard]] QString fileOf(const QString& application) const;

private:
    QString folder_;
};
