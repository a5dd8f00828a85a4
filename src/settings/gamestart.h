#pragma once

#include "platform/files.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct GameInstall;

// The engine's command buffer: a command keeps at most 1023 bytes, and a text that would not fit into
// the buffer beside what is still waiting there is not run at all.
inline constexpr qsizetype CommandLineLimit = 1023;
inline constexpr qsizetype CommandBufferSize = 131072;
// The longest file name that exec takes; the engine cuts a longer one.
inline constexpr qsizetype ExecNameLimit = 63;

// One command into its words, as the engine's tokenizer reads it: a quoted word runs to the next quote or
// the end; a plain word stops at a quote or a comment; "//" ends the command and "/*" skips to "*/".
[[nodiscard]] QByteArrayList commandWords(const QByteArray& command);

// The file that "exec <word>" looks for, relative to a search folder, as the engine makes it: cut to 63
// bytes, ".cfg" added (as far as it fits) to a name without an extension, "\\" read as "/", a leading
// slash dropped. Nothing for a name the engine refuses (one that climbs out with ".." or holds "::").
[[nodiscard]] std::optional<QByteArray> execFileName(const QByteArray& word);

// A line of a config file (counted from 1).
struct ConfigPlace {
    QString path;
    int line = 0;

    friend bool operator==(const ConfigPlace&, const ConfigPlace&) = default;
};

// Files executed one after another, the whole list `times` times over: a loop's rounds are one entry.
struct ExecutedFiles {
    QStringList files;
    qsizetype times = 1;

    friend bool operator==(const ExecutedFiles&, const ExecutedFiles&) = default;
};

// What the game's start does to the player's name.
struct GameStart {
    QList<ExecutedFiles> executed; // every file executed, in order, as often as it is executed
    QStringList tooLarge;          // files found but not run: they do not fit into the command buffer
    // For each of tooLarge: the bytes that waited in the buffer when it did not fit (0: the file alone
    // is too large).
    QList<qsizetype> waitingBeside;
    // The value of the cvar "name" once the configs are done; nothing when none is left (the game then
    // starts as UnnamedPlayer).
    std::optional<QByteArray> name;
    // The command that last set or removed the name; no path when none did.
    ConfigPlace lastChange;
    // Set when the configs never end (an exec of itself as its last bytes, a loop that comes back to the
    // same state, a loop whose rounds start it afresh): where the model stopped. A loop that grows ends
    // where the buffer overflows, as the engine's does.
    std::optional<ConfigPlace> endless;

    [[nodiscard]] QString startName() const;
    // The executed files one by one, each round of a loop on its own.
    [[nodiscard]] QStringList executedInOrder() const;
    [[nodiscard]] bool executedFile(const QString& path) const;
};

// How the model reads a config file; Missing and Unreadable both count as not there, as for the engine.
using ConfigFileReader = std::function<FileRead(const QString& path)>;

// The one way the model reads a file from the disk.
[[nodiscard]] FileRead readConfigFile(const QString& path);

// What one start found for a file that an exec looked for: the first path along the search path that
// reads (empty when none does) and what it held.
struct ConfigLookup {
    QByteArray file;
    QString path;
    FileRead read;
};

// Starts already run, given again without running while every file that one looked for reads the same
// along the search path: a mod without configs of its own starts as the base game does, and a start
// asked about again before anything changed is not run twice. Meant for one piece of work, whose files
// do not change meanwhile except through its own writes.
class StartCache
{
public:
    [[nodiscard]] std::optional<GameStart> find(const QStringList& folders,
                                                const ConfigFileReader& read) const;
    void add(QList<ConfigLookup> lookups, const GameStart& start);

private:
    struct Entry {
        QList<ConfigLookup> lookups;
        GameStart start;
    };
    QList<Entry> entries_;
};

// The folders the engine looks for a config in, first first: the mod's (when one is played), then the
// base game's, each inside the root folder the player chose.
[[nodiscard]] QStringList configSearchPath(const GameInstall& install, const QString& mod = {});

// Runs the game's start as the engine does: default.cfg, q3config.cfg and autoexec.cfg, each the first
// found along the search path, with every exec and vstr they hold. Reads files only.
[[nodiscard]] GameStart gameStart(const GameInstall& install, const QString& mod = {},
                                  const ConfigFileReader& read = readConfigFile, StartCache* cache = nullptr);

// Runs the commands of one config text, from nothing, as the engine does; exec finds no file.
[[nodiscard]] GameStart runConfigText(const QByteArray& text, const QString& path = {});

// The path of a config relative to the root folder, without the base folder for the base game's own
// ("autoexec.cfg", "cpma/autoexec.cfg"); a path outside the root stays whole.
[[nodiscard]] QString shownConfigName(const GameInstall& install, const QString& path);
