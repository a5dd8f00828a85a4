/*
 * Chooses, stores and reads back the game's root folder. readGameRoot uses the root from the
 * settings store when it passes canBeGameRoot, and otherwise falls back to the first default
 * folder that exists. browseForGameRoot shows a folder picker until an existing folder is chosen
 * or the picker is cancelled, writes that folder with a final slash, and then shows whatever
 * readGameRoot returns.
 */
#include "settings/gameroot.h"

#include "name/characters.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "settings/gameinstall.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>

QString defaultGameRoot(const QString& homeFolder)
{
    const QStringList folders = defaultGameRoots(homeFolder);
    const auto existing = std::find_if(folders.begin(), folders.end(),
                                       [](const QString& folder) { return QFileInfo(folder).isDir(); });
    // When none of the default folders exists, the ".q3a" folder is returned anyway, so a root is
    // always given.
    return existing != folders.end() ? *existing : homeFolder + QStringLiteral("/.q3a/");
}

QString defaultGameRoot()
{
    return defaultGameRoot(QDir::homePath());
}

bool canBeGameRoot(const QString& value)
{
    const QList<char32_t> points = toCodePoints(value);
    // A value counts only if it is absolute, is accepted by systemPath, and has no control
    // character in any of its code points.
    return QDir::isAbsolutePath(value) && systemPath(value) &&
           std::none_of(points.begin(), points.end(), isControlCharacter);
}

std::optional<QString> storedGameRoot(const SettingsStore& store)
{
    const SettingsRead read = store.ReadSettings(AppName, LocationsSection, {{Q3RootKey, defaultGameRoot()}});
    // A store that cannot be read, or a stored value that fails canBeGameRoot, gives nothing, so
    // readGameRoot falls back to the defaults.
    if (!read.readable || !canBeGameRoot(read.values.first()))
        return std::nullopt;
    return read.values.first();
}

QString readGameRoot(const SettingsStore& store)
{
    // The default folders are looked for only when the store has no root to give.
    const std::optional<QString> stored = storedGameRoot(store);
    return stored ? *stored : defaultGameRoot();
}

bool folderExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    // A path without a final slash only has to be a folder; one with a final slash must list at
    // least one entry, so an empty folder given that way counts as missing.
    if (!path.endsWith(u'/'))
        return QFileInfo(path).isDir();
    // Without QDir::Hidden the listing leaves out every name that starts with a dot.
    return !QDir(path).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

void browseForGameRoot(const FolderPickerFactory& makePicker, QWidget* owner, const QString& startFolder,
                       SettingsStore& store, MessageBoxes& messages,
                       const std::function<void(const QString&)>& showRoot)
{
    // Called after each dialog and once more at the end, so focus returns to the owner window even
    // when the picker throws.
    const auto refocusOwner = [owner] {
        if (owner)
            owner->activateWindow();
    };
    try {
        const std::unique_ptr<FolderPicker> picker = makePicker();
        picker->ParentHWnd(owner);
        picker->Prompt(QCoreApplication::translate("GameRoot", "Please select your Quake 3 Root Folder."));
        picker->setStartFolder(startFolder);
        for (;;) {
            // Each pass shows the picker again after a refused folder; an empty path means the
            // picker was cancelled.
            QString path = picker->ShowBrowseDlg();
            refocusOwner();
            if (path.isEmpty())
                break;
            if (!folderExists(path)) {
                messages.show({QCoreApplication::translate(
                                   "GameRoot", "The specified directory does not exist; please try again."),
                               QCoreApplication::translate("GameRoot", "Verification Error"),
                               MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
                continue;
            }
            // The slash is added only after the existence check, because folderExists treats a
            // final slash differently.
            if (!path.endsWith(u'/'))
                path += u'/';
            reportSettingsWrite(store.WriteSetting(AppName, LocationsSection, Q3RootKey, path),
                                QCoreApplication::translate("GameRoot", "the game folder %1").arg(path),
                                store.fileOf(AppName), messages);
            // Read back: a folder that could not be saved is not shown as if it were.
            showRoot(readGameRoot(store));
            break;
        }
    } catch (...) {
        // Choosing a folder is never worth a crash; whatever was stored so far stays stored.
    }
    refocusOwner();
}
