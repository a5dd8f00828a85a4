/*
 * Defines the shared table of start cases. Each row gives config files to write below a root
 * folder, the mod to start ("" for the plain game), the player name the game should start with,
 * the file:line of its last change, and the order in which the engine executes files. A row with
 * no name means the configs never end. The rows cover precedence between q3config.cfg,
 * autoexec.cfg and mod folders, exec chains, vstr, unset, reset and cvar_restart. They also cover
 * the command buffer's size limit, lines cut at 1023 bytes and a file that executes itself. The
 * same rows feed the unit test against gameStart() and the probe run against the real engine, so
 * each expectation has to hold for both.
 */
#pragma once

// Root folders and the name the game starts with in each: the rows that tst_gamestart checks against
// gameStart() and that the real engine is asked about through gamestart_probe.

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

struct StartCase {
    // The row's label; the probe prints it last on each line.
    const char* name;
    // Paths start with the search folder, e.g. "baseq3/" or "cpma/"; writeStartRoot adds
    // baseq3/default.cfg to every row.
    QList<std::pair<const char*, QByteArray>> files; // below the root folder
    const char* mod;                                 // "" for the plain game
    std::optional<QByteArray> startName;             // nothing: the configs never end
    const char* setBy;                               // "file:line" of the last change of the name, or ""
    // Each name is relative to its search folder, so baseq3/cfgs/names.cfg is listed as
    // cfgs/names.cfg.
    QStringList executed;                            // the files the engine says it executes, in order
};

inline QByteArray paddedTo(QByteArray text, qsizetype size)
{
    text.append(QByteArray(size - text.size(), '\n'));
    return text;
}

inline QList<StartCase> startCases()
{
    const QByteArray main("seta name \"Main\"\r\n");
    // The files executed when a row runs default.cfg, q3config.cfg and autoexec.cfg and nothing
    // else.
    const QStringList plain{"default.cfg", "q3config.cfg", "autoexec.cfg"};
    // A command of exactly 1023 bytes, one more byte that the engine drops, and a command after it.
    const QByteArray longLine = "seta x \"" + QByteArray(1014, 'a') + "\"Zseta name \"Cut\"\n";
    return {
        {"autoexec.cfg after q3config.cfg",
         {{"baseq3/q3config.cfg", main}, {"baseq3/autoexec.cfg", "// mine\nseta name \"FromAutoexec\"\n"}},
         "",
         "FromAutoexec",
         "baseq3/autoexec.cfg:2",
         plain},
        {"q3config.cfg alone",
         {{"baseq3/q3config.cfg", main}},
         "",
         "Main",
         "baseq3/q3config.cfg:1",
         {"default.cfg", "q3config.cfg"}},
        {"no q3config.cfg, a name in autoexec.cfg",
         {{"baseq3/autoexec.cfg", "seta name OnlyAuto\n"}},
         "",
         "OnlyAuto",
         "baseq3/autoexec.cfg:1",
         {"default.cfg", "autoexec.cfg"}},
        {"an exec chain",
         {{"baseq3/q3config.cfg", main},
          {"baseq3/autoexec.cfg", "exec mine\nseta cg_fov 100\n"},
          {"baseq3/mine.cfg", "seta x 1\nexec cfgs/names.cfg\n"},
          {"baseq3/cfgs/names.cfg", "\n\nseta name \"Chained\"\n"}},
         "",
         "Chained",
         "baseq3/cfgs/names.cfg:3",
         {"default.cfg", "q3config.cfg", "autoexec.cfg", "mine.cfg", "cfgs/names.cfg"}},
        {"a missing file and a second argument are skipped",
         {{"baseq3/q3config.cfg", main},
          {"baseq3/autoexec.cfg", "exec missing\nexec two words\nseta name After\n"},
          {"baseq3/two.cfg", "seta name Two\n"}},
         "",
         "After",
         "baseq3/autoexec.cfg:3",
         plain},
        {"vstr",
         {{"baseq3/q3config.cfg", main},
          {"baseq3/autoexec.cfg", "set v \"seta name FromVstr; seta y 2\"\nvstr v\n"}},
         "",
         "FromVstr",
         "baseq3/autoexec.cfg:2",
         plain},
        {"unset name",
         {{"baseq3/q3config.cfg", main}, {"baseq3/autoexec.cfg", "unset name\n"}},
         "",
         "UnnamedPlayer",
         "baseq3/autoexec.cfg:1",
         plain},
        {"reset name goes back to the first value",
         {{"baseq3/q3config.cfg", "seta name \"A\"\nseta name \"B\"\n"},
          {"baseq3/autoexec.cfg", "reset name\n"}},
         "",
         "A",
         "baseq3/autoexec.cfg:1",
         plain},
        {"a cvar's name as a command",
         {{"baseq3/q3config.cfg", "seta name \"First\"\n"}, {"baseq3/autoexec.cfg", "name \"Direct\" two\n"}},
         "",
         "Direct two",
         "baseq3/autoexec.cfg:1",
         plain},
        {"a cvar's name as a command before the cvar exists",
         {{"baseq3/q3config.cfg", "seta sensitivity 5\n"}, {"baseq3/autoexec.cfg", "name \"Direct\"\n"}},
         "",
         "UnnamedPlayer",
         "",
         plain},
        {"cvar_restart",
         {{"baseq3/q3config.cfg", main}, {"baseq3/autoexec.cfg", "seta x 1; cvar_restart\n"}},
         "",
         "UnnamedPlayer",
         "baseq3/autoexec.cfg:1",
         plain},
        {"a mod without autoexec.cfg",
         {{"baseq3/q3config.cfg", main},
          {"baseq3/autoexec.cfg", "seta name \"FromAutoexec\"\n"},
          {"cpma/q3config.cfg", "seta name \"ModName\"\n"}},
         "cpma",
         "FromAutoexec",
         "baseq3/autoexec.cfg:1",
         plain},
        {"a mod with its own autoexec.cfg",
         {{"baseq3/autoexec.cfg", "seta name \"FromAutoexec\"\n"},
          {"cpma/q3config.cfg", "seta name \"ModName\"\n"},
          {"cpma/autoexec.cfg", "seta name \"ModAuto\"\n"}},
         "cpma",
         "ModAuto",
         "cpma/autoexec.cfg:1",
         plain},
        {"a mod without q3config.cfg reads the base one",
         {{"baseq3/q3config.cfg", main},
          {"osp/autoexec.cfg", "exec mine\n"},
          {"baseq3/mine.cfg", "seta x 1\n"}},
         "osp",
         "Main",
         "baseq3/q3config.cfg:1",
         {"default.cfg", "q3config.cfg", "autoexec.cfg", "mine.cfg"}},
        {"a file larger than the command buffer is not run",
         {{"baseq3/q3config.cfg", main}, {"baseq3/autoexec.cfg", paddedTo("seta name \"Big\"\n", 131072)}},
         "",
         "Main",
         "baseq3/q3config.cfg:1",
         plain},
        {"a file that just fits is run",
         {{"baseq3/q3config.cfg", main}, {"baseq3/autoexec.cfg", paddedTo("seta name \"Big\"\n", 131071)}},
         "",
         "Big",
         "baseq3/autoexec.cfg:1",
         plain},
        {"a line longer than 1023 bytes",
         {{"baseq3/q3config.cfg", main}, {"baseq3/autoexec.cfg", longLine}},
         "",
         "Cut",
         "baseq3/autoexec.cfg:1",
         plain},
        {"an exec of itself never ends",
         {{"baseq3/q3config.cfg", main}, {"baseq3/autoexec.cfg", "seta name Loop\nexec autoexec.cfg\n"}},
         "",
         std::nullopt,
         "baseq3/autoexec.cfg:2",
         {}},
    };
}
