#pragma once

#include "name/codecells.h"
#include "platform/messages.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct ConfigPlace;
struct GameStart;
struct GameInstall;

// The name that one config leaves when the engine runs it from nothing, read the way the engine's command
// buffer and tokenizer read the file (one byte a character, Latin-1). Nothing when it sets none.
[[nodiscard]] std::optional<QString> nameInConfig(const QByteArray& config);

struct LoadedName {
    DecodedCode decoded;
    QString source; // "Loaded from autoexec.cfg, line 3." when another file than q3config.cfg set it
};

// The name the game starts with (the plain game, no mod), from every config its start executes, cut into
// at most `cells` cells; tells the player and gives nothing when there is no such name or nothing of it to
// show. Never writes.
[[nodiscard]] std::optional<LoadedName> loadNameFromGame(const GameInstall& install, qsizetype cells,
                                                         MessageBoxes& messages);

// What Load says once the cells hold the name: where it came from and what was left out; nothing when it
// came whole from q3config.cfg.
[[nodiscard]] std::optional<Message> loadedMessage(const LoadedName& loaded);

// Says that the configs run for ever, and where.
[[nodiscard]] QString endlessConfigsText(const GameInstall& install, const ConfigPlace& place);

// Says that a config is too large for the engine's command buffer.
[[nodiscard]] QString tooLargeText(const QString& path);
// Says why the game does not run a config of its start: too large, or too large beside what waits.
[[nodiscard]] QString notRunText(const GameStart& start, const QString& path);

// Says how many characters fitted and how many were left out, and which characters no cell could hold; of
// a text that was cut short (a paste or a drop past the characters looked at), that more than 10,000 were
// left out.
[[nodiscard]] Message leftOutMessage(const QString& title, qsizetype kept, qsizetype leftOut,
                                     const LeftOutCharacters& refused = {}, bool cut = false);
[[nodiscard]] QString manyLeftOutText();

[[nodiscard]] QString loadNameTitle();
