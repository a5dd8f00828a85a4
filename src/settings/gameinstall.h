#pragma once

#include "name/gamerules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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

// A folder as the program uses it: ending with "/", so that a stored folder without one is never glued to
// the name of what it holds. An empty one stays empty.
[[nodiscard]] QString withFinalSlash(const QString& folder);

// baseq3 means Quake 3; baseoa without baseq3 means OpenArena. A root holding neither is taken for
// Quake 3, so that Apply names the file it could not find. The root gets its final "/".
[[nodiscard]] GameInstall gameInstall(const QString& root);

// Why Load and Apply refuse a root that is there but is no game's: a file, or a folder that holds neither
// baseq3 nor baseoa (where a player's other folders would be taken for mods). Nothing when the root is a
// game's or is not there at all (the game may not have made it yet).
[[nodiscard]] std::optional<QString> notAGameFolderText(const QString& root);

// The config file that Apply writes to for the game in this root folder.
[[nodiscard]] QString gameConfigPath(const QString& root);

// Whether the engine takes this folder name as a mod (fs_game): one plain folder name of fewer than 64
// bytes that a console command can hold (no ", ; or \\), and not a backup copy (a name beginning with a dot
// or ending in .bak, .old or ~).
[[nodiscard]] bool isModFolderName(const QString& folder);

// The mods beside the base folder, by folder name: only where the root holds the base folder, only its
// own folders (no link to a folder elsewhere, nothing in /proc), each with a mod's name and something named
// q3config.cfg that is not a folder (one that cannot be written is still named, and Apply says so). A
// config that is really the base config or an earlier mod's (a link) is left out, so that no file is
// written twice.
[[nodiscard]] QList<ModConfig> modConfigs(const GameInstall& install);

// The mods, by folder name, whose start differs from the plain game's: those with a q3config.cfg or an
// autoexec.cfg of their own (the same folders as for modConfigs).
[[nodiscard]] QStringList modsWithConfigs(const GameInstall& install);

// The folders where the engines keep their per-user game folders, in the order they are looked for:
// current ioquake3's and Debian's for Quake 3, then Debian's OpenArena.
[[nodiscard]] QStringList defaultGameRoots(const QString& homeFolder);

// The game that an engine program starts when its command line names none: nothing for a program that
// is not a game client (a dedicated server keeps its own config and does not count). Knows ioquake3,
// Quake3e, id's quake3 and quake3-smp, and OpenArena's own builds, by the name of the program file with
// or without its ending (".x86_64", ".x64", ".i386", ".exe", ...).
[[nodiscard]] std::optional<Game> clientDefaultGame(const QString& programName);

// Whether a program (by its file's name) is a game client that rewrites q3config.cfg while it runs.
[[nodiscard]] bool isGameClient(const QString& programName);

// Whether an engine that runs is playing this install: a game client whose command line does not point
// it at another game (com_basegame) or another home folder (fs_homepath, com_homepath).
[[nodiscard]] bool isPlaying(const RunningProgram& program, const GameInstall& install,
                             const QString& homeFolder);
