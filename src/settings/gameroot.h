#pragma once

#include "platform/folderpicker.h"

#include <QString>

#include <optional>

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

// Whether a text can name the game folder at all: an absolute path without any control character that
// the system takes as it is. An empty or relative one would put the config wherever the program was
// started, and the system would cut a path at a NUL.
[[nodiscard]] bool canBeGameRoot(const QString& value);

// The game folder that the store names: the default when it names none, nothing when what it holds
// cannot be a folder (an edited or damaged store) or the store cannot be read. Shown as stored; the
// game install adds a missing final "/" before it is used.
[[nodiscard]] std::optional<QString> storedGameRoot(const SettingsStore& store);

// What the window shows: the stored folder, or the default one in place of a missing or unusable value.
[[nodiscard]] QString readGameRoot(const SettingsStore& store);

// An existing folder passes, a dot-folder and an empty one too; a path ending in "/" passes only when
// it holds an entry whose name does not start with a dot.
[[nodiscard]] bool folderExists(const QString& path);

// Lets the player pick the game root folder, starting at startFolder, until it passes the check or the
// player cancels; stores it with a trailing "/" and hands the value read back from the store to showRoot.
void browseForGameRoot(const FolderPickerFactory& makePicker, QWidget* owner, const QString& startFolder,
                       SettingsStore& store, MessageBoxes& messages,
                       const std::function<void(const QString&)>& showRoot);
