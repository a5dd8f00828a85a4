#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class FolderLock;

inline const QString AppName = QStringLiteral("Hueweave");

// No settings file of this program is nearly this large: one that is was not written by it, and is
// neither read nor rewritten.
constexpr qsizetype SettingsFileBytes = 1 << 20;

// How a write went: whether it reached the disk, and where a store that could not be read was copied
// before this write replaced it ("" when there was no such copy), or where a store that is too large or
// no file at all was moved, untouched, so that a new one could hold the setting.
struct SettingsWrite {
    bool saved = true;
    QString keptCopy;
    QString movedAside = {};
};

// Several values read from one version of the store. A store that exists but cannot be read (a folder
// in its place, no permission) gives the defaults and readable false. A store larger than
// SettingsFileBytes, or a FIFO or device in its place, is not read at all and gives the defaults; the
// next write moves it aside.
struct SettingsRead {
    QStringList values;
    bool readable = true;
};

// Per-user string settings addressed by application, section and key. Each application keeps its own
// file, <folder>/<application>/<application>.conf, which is where QSettings puts a program's native
// settings on Linux. Every write reaches the disk before it returns: the program may end at any moment.
class SettingsStore
{
public:
    using Values = QList<std::pair<QString, QString>>; // key, value

    // The user's own configuration folder.
    SettingsStore();
    explicit SettingsStore(QString folder);
    ~SettingsStore();

    [[nodiscard]] QString ReadSetting(const QString& application, const QString& section, const QString& key,
                                      const QString& defaultValue) const;
    // Keys with their defaults; the values come in the same order.
    [[nodiscard]] SettingsRead ReadSettings(const QString& application, const QString& section,
                                            const Values& keysAndDefaults) const;
    SettingsWrite WriteSetting(const QString& application, const QString& section, const QString& key,
                               const QString& value);
    // Several values of one section in one write, so that none of them lands without the others.
    // Every write takes the store's lock, which every user of the store shares.
    SettingsWrite WriteSettings(const QString& application, const QString& section, const Values& values);

    // Runs step while holding the store's lock, so that no other window or program changes the store
    // between what step reads and what it writes. False, without running step, when the lock could not
    // be had.
    bool whileLocked(const QString& application, const std::function<void()>& step);

    [[nodiscard]] QString fileOf(const QString& application) const;

private:
    SettingsWrite writeLocked(const QString& application, const QString& section, const Values& values);

    QString folder_;
    QSet<QString> checkedFiles_;           // files already looked at for damage in this run
    std::unique_ptr<FolderLock> heldLock_; // while whileLocked runs
};

// Whether the text of a store looks damaged in a way the settings library reads past without a word:
// a line that is no section, comment or key=value, or a value whose quotes do not close on its line
// (which swallows every line after it).
[[nodiscard]] bool storeLooksDamaged(const QByteArray& content);

class MessageBoxes;

// Tells the player about a damaged store that was kept as a copy, and about a write that did not reach
// the disk, naming what was not saved (such as "the game folder /games/q3/") and the file. Returns
// whether the write was saved.
bool reportSettingsWrite(const SettingsWrite& write, const QString& what, const QString& file,
                         MessageBoxes& messages);
