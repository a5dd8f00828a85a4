#pragma once

#include "platform/files.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Clipboard;
class MessageBoxes;
class ProcessList;
struct GameInstall;

// Where Apply looks for a running game, and where it puts the console command instead of writing.
struct RunningGameCheck {
    const ProcessList* processes = nullptr;
    Clipboard* clipboard = nullptr;
    QString homeFolder = {}; // the user's; empty for the real one
};

// The first character of the code that the game's config cannot hold, whole: the one that ends a quoted
// value ("), those the game will not send in a name (; and \), any control character (the game ends a
// command at a line break even inside quotes and stops reading at a NUL) or format character, and any
// character outside Latin-1, since the config is one byte a character.
[[nodiscard]] std::optional<QString> characterRefusedByGame(const QString& code);

// The bytes that one Apply appends: LF, seta Name "code", CR LF.
[[nodiscard]] QByteArray nameLine(const QString& code);

// Nothing when every one of these configs stays below the engine's command buffer with the bytes appended;
// else what Apply says instead of writing, naming each file that would not and its size.
[[nodiscard]] std::optional<QString> configsTooLargeText(const QStringList& paths, qsizetype appendedBytes);

// Appends to a config only while the file stays small enough for the engine to run it (checked under the
// file's lock); every file that Apply writes goes through here.
[[nodiscard]] AppendResult appendToConfig(const QString& path, const QByteArray& bytes,
                                          const AppendCalls& calls, const QDeadlineTimer& lockDeadline);

// What Apply says when the settings hold no usable game folder.
[[nodiscard]] QString noGameFolderText();
// Why Load and Apply cannot use this root folder (none usable, a file, no game in it); nothing when they can.
[[nodiscard]] std::optional<QString> gameRootRefusedText(const QString& root);

// How Apply ended: done (written or not), or the player wants the name fitted to the servers first.
enum class ApplyEnd { Done, FitWanted };

// Appends the name line, with the code the game's servers are sent for this plain code, to the game's
// config, and to the configs of its mods if the player wants, and tells the player how it went. Asks first
// when the game's servers would show another name (offering to fit a name they would cut), and when a
// running game would erase the line. Writes nothing when the root cannot be a game folder (see
// canBeGameRoot).
ApplyEnd applyNameCode(const QString& plainCode, const GameInstall& install, MessageBoxes& messages,
                       const RunningGameCheck& running = {}, const AppendCalls& calls = systemAppendCalls());
