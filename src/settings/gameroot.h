#pragma once

#include "platform/folderpicker.h"

#include <QString>

class MessageBoxes;
class SettingsStore;
class QWidget;

inline const QString LocationsSection = QStringLiteral("Locations");
inline const QString Q3RootKey = QStringLiteral("Q3Root");

// The game root folder when nothing is stored: the first of the engines' per-user folders that exists
// (current ioquake3's, Debian's ioquake3's, Debian's OpenArena's), else Debian's ioquake3's. Always ends
// with "/".
[[nodiscard]] QString defaultGameRoot(const QString& homeFolder);
[[nodiscard]] QString defaultGameRoot();

[[nodiscard]] QString readGameRoot(const SettingsStore& store);

// An existing folder passes, a dot-folder and an empty one too; a path ending in "/" passes only when
// it holds an entry whose name does not start with a dot.
[[nodiscard]] bool folderExists(const QString& path);

// Lets the player pick the game root folder, starting at startFolder, until it passes the check or the
// player cancels; stores it with a trailing "/" and hands the value read back from the store to showRoot.
void browseForGameRoot(const FolderPickerFactory& makePicker, QWidget* owner, const QString& startFolder,
                       SettingsStore& store, MessageBoxes& messages,
                       const std::function<void(const QString&)>& showRoot);
