#pragma once

#include "platform/files.h"

#include <QByteArray>
#include <QString>

#include <optional>

class MessageBoxes;

// The first character of the code that the game's config cannot hold, whole: the one that ends a quoted
// value ("), those the game will not send in a name (; and \), any control character (the game ends a
// command at a line break even inside quotes and stops reading at a NUL), and any character outside
// Latin-1, since the config is one byte a character.
[[nodiscard]] std::optional<QString> characterRefusedByGame(const QString& code);

// The bytes that one Apply appends: LF, seta Name "code", CR LF.
[[nodiscard]] QByteArray nameLine(const QString& code);

// Appends the name line to <root>baseq3/q3config.cfg and tells the player how it went.
void applyNameCode(const QString& code, const QString& root, MessageBoxes& messages,
                   const AppendCalls& calls = systemAppendCalls());
