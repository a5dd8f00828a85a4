#include "settings/settingsstore.h"

#include "name/gamerules.h"

#include "platform/files.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <optional>

namespace
{

// Another window holds the lock only while it reads and writes a few values; a huge store takes longer.
constexpr int LockWaitMs = 10'000;

// The first free name beside the file for a copy of it.
QString copyName(const QString& file)
{
    QString name = file + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = file + QStringLiteral(".damaged-") + QString::number(n);
    return name;
}

// A store that the settings library must not open: it would read all of a huge one, and wait for ever
// on a FIFO or read without end from a device. A folder in the file's place it reports as an error.
bool mustNotBeOpened(const FileRead& file, const QString& path)
{
    return (file.status == FileRead::NotAFile && !QFileInfo(path).isDir()) ||
           (file.status == FileRead::Read && file.pastLimit);
}

} // namespace

bool storeLooksDamaged(const QByteArray& content)
{
    for (const QByteArray& raw : content.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return true;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            return true;
        bool quoted = false;
        for (qsizetype i = equals + 1; i < line.size(); ++i) {
            if (line[i] == '\\')
                ++i;
            else if (line[i] == '"')
                quoted = !quoted;
        }
        if (quoted)
            return true;
    }
    return false;
}

SettingsStore::SettingsStore()
    : SettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
{
}

SettingsStore::SettingsStore(QString folder) : folder_(std::move(folder)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::fileOf(const QString& application) const
{
    return folder_ + u'/' + application + u'/' + application + QStringLiteral(".conf");
}

QString SettingsStore::ReadSetting(const QString& application, const QString& section, const QString& key,
                                   const QString& defaultValue) const
{
    return ReadSettings(application, section, {{key, defaultValue}}).values.first();
}

SettingsRead SettingsStore::ReadSettings(const QString& application, const QString& section,
                                         const Values& keysAndDefaults) const
{
    SettingsRead read;
    if (mustNotBeOpened(readRegularFile(fileOf(application), SettingsFileBytes), fileOf(application))) {
        for (const auto& entry : keysAndDefaults)
            read.values.append(entry.second);
        return read;
    }
    const QSettings settings(fileOf(application), QSettings::IniFormat);
    read.readable = settings.status() != QSettings::AccessError;
    for (const auto& [key, defaultValue] : keysAndDefaults)
        read.values.append(settings.value(section + u'/' + key, defaultValue).toString());
    return read;
}

bool SettingsStore::whileLocked(const QString& application, const std::function<void()>& step)
{
    if (heldLock_) {
        step();
        return true;
    }
    heldLock_ = FolderLock::acquire(QFileInfo(fileOf(application)).path(), LockWaitMs);
    if (!heldLock_)
        return false;
    const auto release = qScopeGuard([this] { heldLock_.reset(); });
    step();
    return true;
}

SettingsWrite SettingsStore::WriteSetting(const QString& application, const QString& section,
                                          const QString& key, const QString& value)
{
    return WriteSettings(application, section, {{key, value}});
}

SettingsWrite SettingsStore::WriteSettings(const QString& application, const QString& section,
                                           const Values& values)
{
    SettingsWrite result{false, {}};
    whileLocked(application, [&] { result = writeLocked(application, section, values); });
    return result;
}

SettingsWrite SettingsStore::writeLocked(const QString& application, const QString& section,
                                         const Values& values)
{
    const QString file = fileOf(application);
    SettingsWrite result;
    // A store that cannot be read whole would lose what could not be read at this write: keep it first.
    // Looked at before the settings object exists, since making one may already write to the file.
    const bool firstLook = !checkedFiles_.contains(file);
    checkedFiles_.insert(file);
    const auto keepCopy = [&] {
        const QString copy = copyName(file);
        if (QFile::copy(file, copy))
            result.keptCopy = copy;
    };
    const FileRead existing = readRegularFile(file, SettingsFileBytes);
    if (mustNotBeOpened(existing, file)) {
        // Moved, not read or copied: the player keeps it exactly, and the new store starts empty.
        const QString aside = copyName(file);
        // Not QFile::rename, which copies the content when renaming fails.
        if (std::rename(QFile::encodeName(file).constData(), QFile::encodeName(aside).constData()) != 0)
            return {false, {}};
        result.movedAside = aside;
    } else if (firstLook && existing.status == FileRead::Read && storeLooksDamaged(existing.bytes)) {
        keepCopy();
    }
    QSettings settings(file, QSettings::IniFormat);
    if (firstLook && settings.status() == QSettings::FormatError && result.keptCopy.isEmpty())
        keepCopy();

    QList<std::optional<QVariant>> previous;
    for (const auto& [key, value] : values) {
        const QString path = section + u'/' + key;
        previous.append(settings.contains(path) ? std::optional(settings.value(path)) : std::nullopt);
        settings.setValue(path, value);
    }
    const auto before = fileIdentity(file);
    settings.sync();
    // The settings library keeps the first error it met, so a read error at opening would hide a failed
    // write; a saved store is always a new file in the old one's place.
    const auto after = fileIdentity(file);
    if (after && after != before && QFileInfo(file).isFile() && settings.status() != QSettings::AccessError)
        return result;

    result.saved = false;
    // The settings library keeps unsaved values in a cache that every later read in this run would see;
    // put back what the file holds, so that the window shows what is really stored.
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString path = section + u'/' + values[i].first;
        if (previous[i])
            settings.setValue(path, *previous[i]);
        else
            settings.remove(path);
    }
    return result;
}

bool reportSettingsWrite(const SettingsWrite& write, const QString& what, const QString& file,
                         MessageBoxes& messages)
{
    if (!write.movedAside.isEmpty())
        messages.show(
            {QCoreApplication::translate(
                 "SettingsStore",
                 "The settings file %1 was not read: it is larger than %2 bytes, or not a file at all, and "
                 "no settings of this program are that large. It has been moved, as it was, to %3, and a new "
                 "settings file was started.")
                 .arg(file, localNumber(SettingsFileBytes), write.movedAside),
             QCoreApplication::translate("SettingsStore", "Damaged settings"), MessageIcon::Warning,
             MessageButtons::Ok, MessageAnswer::Ok});
    if (!write.keptCopy.isEmpty())
        messages.show(
            {QCoreApplication::translate(
                 "SettingsStore",
                 "The settings file %1 could not be read completely. A copy of it as it was has been kept as "
                 "%2 before saving the new setting.")
                 .arg(file, write.keptCopy),
             QCoreApplication::translate("SettingsStore", "Damaged settings"), MessageIcon::Warning,
             MessageButtons::Ok, MessageAnswer::Ok});
    if (!write.saved)
        messages.show(errorMessage(
            QCoreApplication::translate(
                "SettingsStore",
                "Could not save %1 to %2. It will be forgotten when the program ends. Please check "
                "that the file and its folder can be read and written and that the disk is not full.")
                .arg(what, file)));
    return write.saved;
}
