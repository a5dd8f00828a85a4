#pragma once

#include "name/codecells.h"

#include <QByteArray>
#include <QString>

#include <optional>

class MessageBoxes;
struct Message;

// The engine's command buffer: it runs a config only while the file, up to its first NUL, is shorter
// than this (ioquake3 and OpenArena log "Cbuf_InsertText overflowed" and start without any of it).
constexpr qsizetype CommandBufferBytes = 131072;

// The name the game takes from its config: the value of the last command that sets the cvar "name",
// read the way the engine's command buffer and tokenizer read the file (one byte a character, Latin-1).
// Nothing when no command sets it.
[[nodiscard]] std::optional<QString> nameInConfig(const QByteArray& config);

// Reads the name from the config at this path and cuts it into at most `cells` cells; tells the player
// and gives nothing when there is no config, one the game does not run (too large), no name in it or
// nothing of the name to show. Reads no more than the game would run, and never writes.
[[nodiscard]] std::optional<DecodedCode> loadNameFromConfig(const QString& path, qsizetype cells,
                                                            MessageBoxes& messages);

// Says how many characters fitted and how many were left out; of a text that was cut short (a paste or a
// drop past the characters looked at), that more than 10,000 were.
[[nodiscard]] Message leftOutMessage(const QString& title, qsizetype kept, qsizetype leftOut,
                                     bool cut = false);
[[nodiscard]] QString manyLeftOutText();

[[nodiscard]] QString loadNameTitle();
