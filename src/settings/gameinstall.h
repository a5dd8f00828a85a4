#pragma once

#include "name/gamerules.h"

#include <QList>
#include <QString>
#include <QStringList>

struct RunningProgram;

// A game as the root folder holds it: which game, and the folder whose q3config.cfg it reads.
struct GameInstall {
    Game game = Game::Quake3;
    QString root; // as the player chose it, ending with "/"
    QString baseFolder;

    [[nodiscard]] const ServerRule& rule() const { return serverRule(game); }
    [[nodiscard]] QString gameName() const { return QString::fromLatin1(rule().gameName); }
    // The file that Apply writes to.
    [[nodiscard]] QString configPath() const;
};

// A folder beside the base folder that holds its own q3config.cfg: a mod that the game reads instead of
// the base config while the mod is played.
struct ModConfig {
    QString folder;
    QString path;

    friend bool operator==(const ModConfig&, const ModConfig&) = default;
};

// baseq3 means Quake 3; baseoa without baseq3 means OpenArena. A root holding neither is taken for
// Quake 3, so that Apply names the file it could not find.
[[nodiscard]] GameInstall gameInstall(const QString& root);

// The config file that Apply writes to for the game in this root folder.
[[nodiscard]] QString gameConfigPath(const QString& root);

// The mods beside the base folder, by folder name.
[[nodiscard]] QList<ModConfig> modConfigs(const GameInstall& install);

// The folders where the engines keep their per-user game folders, in the order they are looked for:
// current ioquake3's and Debian's for Quake 3, then Debian's OpenArena.
[[nodiscard]] QStringList defaultGameRoots(const QString& homeFolder);

// Whether a process name (as the system keeps it) is a game client that rewrites q3config.cfg while it
// runs. A dedicated server keeps its own config and does not count.
[[nodiscard]] bool isGameClient(const QString& processName);

// Whether an engine that runs is playing this install: a game client whose command line does not point
// it at another game (com_basegame) or another home folder (fs_homepath, com_homepath).
[[nodiscard]] bool isPlaying(const RunningProgram& program, const GameInstall& install,
                             const QString& homeFolder);
