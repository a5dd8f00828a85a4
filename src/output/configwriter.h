#pragma once

#include "platform/files.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Clipboard;
class MessageBoxes;
class ProcessList;

// Whether a process name (as the system keeps it) is a game client that rewrites q3config.cfg while it
// runs. A dedicated server keeps its own config and does not count.
[[nodiscard]] bool isGameClient(const QString& processName);

// Where Apply looks for a running game, and where it puts the console command instead of writing.
struct RunningGameCheck {
    const ProcessList* processes = nullptr;
    Clipboard* clipboard = nullptr;
};

// The first character of the code that the game's config cannot hold, whole: the one that ends a quoted
// value ("), those the game will not send in a name (; and \), any control character (the game ends a
// command at a line break even inside quotes and stops reading at a NUL) or format character, and any
// character outside Latin-1, since the config is one byte a character.
[[nodiscard]] std::optional<QString> characterRefusedByGame(const QString& code);

// The bytes that one Apply appends: LF, seta Name "code", CR LF.
[[nodiscard]] QByteArray nameLine(const QString& code);

inline const QString NoGameFolderText = QStringLiteral(
    "No game folder is chosen: the settings hold none that can be used. Please choose the game's folder "
    "with Browse... and try again.");

// Appends the name line to <root>baseq3/q3config.cfg and tells the player how it went; writes nothing
// when root cannot be a game folder (see canBeGameRoot). Asks first when
// servers would show another name, and when a running game would erase the line.
void applyNameCode(const QString& code, const QString& root, MessageBoxes& messages,
                   const RunningGameCheck& running = {}, const AppendCalls& calls = systemAppendCalls());
