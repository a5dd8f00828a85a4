#pragma once

#include "name/codecells.h"

#include <QByteArray>
#include <QString>

#include <optional>

class MessageBoxes;
struct Message;

// The name the game takes from its config: the value of the last command that sets the cvar "name",
// read the way the engine's command buffer and tokenizer read the file (one byte a character, Latin-1).
// Nothing when no command sets it.
[[nodiscard]] std::optional<QString> nameInConfig(const QByteArray& config);

// Reads the name from the config at this path and cuts it into at most `cells` cells; tells the player
// and gives nothing when there is no config, no name in it or nothing of the name to show. Never writes.
[[nodiscard]] std::optional<DecodedCode> loadNameFromConfig(const QString& path, qsizetype cells,
                                                            MessageBoxes& messages);

// Says how many characters fitted and how many were left out, and which characters no cell could hold.
[[nodiscard]] Message leftOutMessage(const QString& title, qsizetype kept, qsizetype leftOut,
                                     const LeftOutCharacters& refused = {});

[[nodiscard]] QString loadNameTitle();
