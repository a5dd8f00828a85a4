/*
 * Tests a model of how the engine runs config files at start: which file and line set the player's
 * name, which files run in what order, how commands are cut, how self-running loops end, how exec
 * paths are limited, and how config paths are shown. Most tests write a StartCase's files under a
 * temporary root with writeStartRoot, build a GameInstall from it and call gameStart or
 * modelAnswer. The cache tests run the same start through a shared StartCache and through a fresh
 * run, and expect every compared field to match. A ConfigFileReader can be swapped in to feed
 * changed file bytes without touching the disk.
 */
#include "settings/gameinstall.h"
#include "settings/gamestart.h"
#include "settings/startroots.h"

#include <QTemporaryDir>
#include <QTest>

// Needed for the optional name column, where an empty value marks configs that never end.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TestGameStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsAsTheEngineDoes_data();
    void startsAsTheEngineDoes();
    void homeFolderBeforeBaseFolder();
    void commandsAreCutAsTheEngineCutsThem_data();
    void commandsAreCutAsTheEngineCutsThem();
    void loopsEndAsTheEngineEndsThem_data();
    void loopsEndAsTheEngineEndsThem();
    void execStaysInsideTheGameFolders();
    void sharedStartsAreTheStartsRun_data();
    void sharedStartsAreTheStartsRun();
    void aChangedFileIsRunAgain();
    void shownNames_data();
    void shownNames();
};

void TestGameStart::startsAsTheEngineDoes_data()
{
    QTest::addColumn<int>("row");
    const QList<StartCase> cases = startCases();
    // Rows carry only an index; the test reads the case again by that index, so startCases must
    // return the same list on every call.
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << i;
}

void TestGameStart::startsAsTheEngineDoes()
{
    QFETCH(int, row);
    const StartCase start = startCases()[row];
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    QVERIFY(writeStartRoot(start, root));
    const StartAnswer answer = modelAnswer(start, root);
    QCOMPARE(answer.startName, start.startName);
    // setBy is held in the case as a Latin-1 character string.
    QCOMPARE(answer.setBy, QString::fromLatin1(start.setBy));
    QCOMPARE(answer.executed, start.executed);
}

void TestGameStart::homeFolderBeforeBaseFolder()
{
    // The mod's folder comes first, then the base game's; each file is the first found.
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    const StartCase row{
        "",     {{"baseq3/q3config.cfg", "seta name Base\n"}, {"cpma/q3config.cfg", "seta name Mod\n"}},
        "cpma", "Mod",
        "",     {}};
    QVERIFY(writeStartRoot(row, root));
    const GameInstall install = gameInstall(root);
    // With a mod, its folder is searched before "baseq3"; without one, only "baseq3".
    QCOMPARE(configSearchPath(install, "cpma"), (QStringList{root + "cpma/", root + "baseq3/"}));
    QCOMPARE(configSearchPath(install), QStringList{root + "baseq3/"});
    const GameStart start = gameStart(install, "cpma");
    // The base "q3config.cfg" is not in the list because the mod's copy of that name is found
    // first.
    QCOMPARE(start.executedInOrder(), (QStringList{root + "baseq3/default.cfg", root + "cpma/q3config.cfg"}));
    QCOMPARE(start.startName(), QStringLiteral("Mod"));
    QCOMPARE(gameStart(install).startName(), QStringLiteral("Base"));
}

void TestGameStart::commandsAreCutAsTheEngineCutsThem_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("line");

    QTest::newRow("line numbers count line feeds")
        << QByteArray("seta x 1\r\n\r\nseta name \"A\"; seta name \"B\"\r\n") << "B" << 3;
    QTest::newRow("a block comment over lines")
        << QByteArray("/*\nseta name X\n*/seta name \"K\"\n") << "K" << 3;
    // The first 1023 bytes hold the 11 bytes of "seta name" plus space and quote, leaving 1023 -
    // 11 = 1012 n's as the name.
    QTest::newRow("a command longer than 1023 bytes runs its first 1023")
        << "seta name \"" + QByteArray(1100, 'n') + "\"\n"
        << QString(1012, u'n') << 1;
    // The explicit length 29 keeps the bytes after the embedded NUL: 14 bytes of the first line,
    // the NUL, then 14 more.
    QTest::newRow("nothing after a NUL")
        << QByteArray("seta name \"K\"\n\0seta name \"N\"\n", 29) << "K" << 1;
}

void TestGameStart::commandsAreCutAsTheEngineCutsThem()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, name);
    QFETCH(int, line);
    const GameStart start = runConfigText(config, "x.cfg");
    QCOMPARE(start.startName(), name);
    // lastChange names the file as given and the 1-based line of the last name change.
    QCOMPARE(start.lastChange, (ConfigPlace{"x.cfg", line}));
}

void TestGameStart::loopsEndAsTheEngineEndsThem_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<std::optional<QByteArray>>("name"); // nothing: the configs never end
    QTest::addColumn<int>("line");                       // of the last change, or where it never ends

    const std::optional<QByteArray> never;
    QTest::newRow("a vstr of itself grows the buffer until it overflows")
        << QByteArray("seta name A\nset loop \"vstr loop\"\nvstr loop\n") << std::optional<QByteArray>("A")
        << 1;
    QTest::newRow("a vstr of itself as the last bytes grows too")
        << QByteArray("seta name A\nset loop \"vstr loop\"\nvstr loop") << std::optional<QByteArray>("A")
        << 1;
    QTest::newRow("an exec of itself as the last bytes") << QByteArray("seta name A\nexec x") << never << 2;
    QTest::newRow("10,900 names, then an exec of itself as the last bytes")
        << QByteArray("seta name x;").repeated(10900) + "exec x" << never << 1;
    QTest::newRow("131,000 bytes without a separator, then an exec of itself as the last bytes")
        << QByteArray(131000, 'x') + "\nexec x" << never << 2;
    QTest::newRow("a toggle that comes back every second round")
        << QByteArray("toggle name A B\nexec x") << never << 2;
    // The buffer stays full while each text run puts in two execs for the one that ran it: the engine runs
    // for minutes and more. The model stops at the second exec of a round left waiting once it has started
    // the loop afresh. The second was found by a fuzzer.
    QTest::newRow("two execs of itself") << QByteArray("exec x\nexec x\nseta name Two\n") << never << 2;
    QTest::newRow("a line of 230 bytes, then two execs of itself")
        << QByteArray(230, 'x') + "ame Loop\nexec x\nexec x\n"
        << never << 3;
    QTest::newRow("a toggle that comes back while the buffer grows")
        << QByteArray("toggle name A B\nexec x\n") << std::optional<QByteArray>("B") << 1;
}

void TestGameStart::loopsEndAsTheEngineEndsThem()
{
    QFETCH(QByteArray, config);
    QFETCH(std::optional<QByteArray>, name);
    QFETCH(int, line);
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    // autoexec.cfg execs x, so x.cfg runs during the start.
    const StartCase row{"", {{"baseq3/x.cfg", config}, {"baseq3/autoexec.cfg", "exec x\n"}}, "", {}, "", {}};
    QVERIFY(writeStartRoot(row, root));
    const GameStart start = gameStart(gameInstall(root));
    // endless is set exactly when the row expects no name.
    QCOMPARE(start.endless.has_value(), !name.has_value());
    if (name)
        QCOMPARE(start.name, name);
    // value_or compares the endless place when there is one, else the last change, both in x.cfg
    // under the root.
    QCOMPARE(start.endless.value_or(start.lastChange), (ConfigPlace{root + "baseq3/x.cfg", line}));
}

void TestGameStart::execStaysInsideTheGameFolders()
{
    // As the engine does: a path with ".." is not executed, a leading slash is dropped.
    QTemporaryDir dir;
    const QString root = dir.path() + "/game/";
    // Only y.cfg should run: the exec with ".." is skipped, so "Climbed" is never set.
    const StartCase row{"",
                        {{"baseq3/autoexec.cfg", "exec ../other/x\nexec /y\n"},
                         {"other/x.cfg", "seta name Climbed\n"},
                         {"baseq3/y.cfg", "seta name Slash\n"}},
                        "",
                        "Slash",
                        "",
                        {}};
    QVERIFY(writeStartRoot(row, root));
    const GameStart start = gameStart(gameInstall(root));
    QCOMPARE(start.startName(), QStringLiteral("Slash"));
    // The last file run is y.cfg inside "baseq3", so "/y" resolved inside the base folder.
    QCOMPARE(start.executedInOrder().last(), root + "baseq3/y.cfg");
}

namespace
{

// A failing QCOMPARE returns only from this helper, so callers check QTest::currentTestFailed
// themselves.
void compareStarts(const GameStart& shared, const GameStart& run)
{
    QCOMPARE(shared.executed, run.executed);
    QCOMPARE(shared.tooLarge, run.tooLarge);
    QCOMPARE(shared.waitingBeside, run.waitingBeside);
    QCOMPARE(shared.name, run.name);
    QCOMPARE(shared.lastChange, run.lastChange);
    QCOMPARE(shared.endless, run.endless);
}

} // namespace

void TestGameStart::sharedStartsAreTheStartsRun_data()
{
    startsAsTheEngineDoes_data();
}

// Each row's start, asked for first by the mods that do and do not have configs of their own, then by
// the row's own, all through one cache: each is the start run alone.
void TestGameStart::sharedStartsAreTheStartsRun()
{
    QFETCH(int, row);
    const StartCase start = startCases()[row];
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    QVERIFY(writeStartRoot(start, root));
    const GameInstall install = gameInstall(root);
    StartCache cache;
    // Repeating "" and "cpma" makes the later requests meet entries the earlier ones left in the
    // cache.
    for (const QString mod : {"", "cpma", "osp", "", "cpma"}) {
        compareStarts(gameStart(install, mod, readConfigFile, &cache), gameStart(install, mod));
        // Adds which mod failed, since the helper's failure does not stop this loop.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable("for the mod \"" + mod + '"'));
    }
}

void TestGameStart::aChangedFileIsRunAgain()
{
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    const StartCase row{
        "", {{"baseq3/autoexec.cfg", "exec names\n"}, {"baseq3/names.cfg", "seta name A\n"}}, "", {}, "", {}};
    QVERIFY(writeStartRoot(row, root));
    const GameInstall install = gameInstall(root);
    StartCache cache;
    // This first run fills the cache while names.cfg holds only name A.
    QCOMPARE(gameStart(install, {}, readConfigFile, &cache).startName(), QStringLiteral("A"));
    // A file that an exec found, and one found first now in the mod's folder.
    const ConfigFileReader changed = [&](const QString& path) {
        FileRead file = readConfigFile(path);
        if (path.endsWith("names.cfg"))
            file.bytes += "seta name B\n";
        return file;
    };
    QCOMPARE(gameStart(install, {}, changed, &cache).startName(), QStringLiteral("B"));
    QVERIFY(QDir(root).mkpath("cpma"));
    QFile mine(root + "cpma/names.cfg");
    QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("seta name Mod\n") > 0);
    // Closing flushes the bytes before gameStart reads the file.
    mine.close();
    // The mod's names.cfg is now found first by the exec, although the cache was filled before it
    // existed.
    QCOMPARE(gameStart(install, "cpma", readConfigFile, &cache).startName(), QStringLiteral("Mod"));
    // Disk still holds only A, so the cached B from the changed reader must not be reused.
    QCOMPARE(gameStart(install, {}, readConfigFile, &cache).startName(), QStringLiteral("A"));
}

void TestGameStart::shownNames_data()
{
    // Per the rows, with root "/g/" files under "baseq3" lose that prefix, other files under the
    // root lose only the root, and paths outside it stay whole.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");

    QTest::newRow("the base game's") << "/g/baseq3/autoexec.cfg"
                                     << "autoexec.cfg";
    QTest::newRow("below the base folder") << "/g/baseq3/cfgs/mine.cfg"
                                           << "cfgs/mine.cfg";
    QTest::newRow("a mod's") << "/g/cpma/autoexec.cfg"
                             << "cpma/autoexec.cfg";
    QTest::newRow("outside the root") << "/elsewhere/x.cfg"
                                      << "/elsewhere/x.cfg";
}

void TestGameStart::shownNames()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    const GameInstall install{Game::Quake3, "/g/", "baseq3"};
    QCOMPARE(shownConfigName(install, path), shown);
}

QTEST_GUILESS_MAIN(TestGameStart)
#include "tst_gamestart.moc"
