/*
 * Tests the game-root helpers against a fresh temporary folder tree that init builds before each
 * test row: folder checks, the default root chosen from a home folder, the stored root read from a
 * settings store, the game detected from the root's subfolders, and the Browse loop. Data rows
 * name paths relative to that tree, so they do not depend on where the temporary folder lands. The
 * stored-root test also applies a name code and checks, through fake message boxes, which file
 * received bytes and which message was shown. The Browse test drives a scripted picker whose
 * shared log records prompts, start folders, shows and releases.
 */
#include "settings/gameroot.h"

#include "output/configwriter.h"
#include "settings/gameinstall.h"
#include "settings/settingsstore.h"
#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Needed so Game can be a QTest data column, as in gameIsWhatTheRootHolds_data.
Q_DECLARE_METATYPE(Game)

namespace
{

// QVERIFY inside a void helper returns only from the helper, so a failed open is recorded but the
// calling test keeps running.
void makeFile(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestGameRoot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void folderCheck_data();
    void folderCheck();
    void defaultFollowsTheEnginesFolders();
    void storedFolderIsCheckedBeforeUse_data();
    void storedFolderIsCheckedBeforeUse();
    void gameIsWhatTheRootHolds_data();
    void gameIsWhatTheRootHolds();
    void browse_data();
    void browse();

private:
    // QTest calls init before every test function and every data row, so each row gets its own
    // tree.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestGameRoot::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder, so no
    // row sees files left by another.
    dir_ = std::make_unique<QTemporaryDir>();
    const QDir root(dir_->path());
    QVERIFY(root.mkpath("quake3/baseq3"));
    QVERIFY(root.mkpath("empty"));
    // ".q3a" is found by defaultGameRoot, while "dotsonly" holds only a hidden folder and a hidden
    // file, the case a trailing slash must reject.
    QVERIFY(root.mkpath(".q3a"));
    QVERIFY(root.mkpath("dotsonly/.hidden"));
    makeFile(root.filePath("dotsonly/.rc"));
    makeFile(root.filePath("afile"));
}

void TestGameRoot::folderCheck_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("passes");

    QTest::newRow("existing") << "quake3" << true;
    QTest::newRow("empty") << "empty" << true;
    QTest::newRow("dot-folder") << ".q3a" << true;
    QTest::newRow("missing") << "nothere" << false;
    QTest::newRow("a file") << "afile" << false;
    // Per these rows, without a trailing slash any existing folder passes, even an empty or
    // dot-named one; with it the folder must also hold at least one entry not starting with a dot.
    QTest::newRow("/-ended with only dot-entries") << "dotsonly/" << false;
    QTest::newRow("/-ended and empty") << "empty/" << false;
    QTest::newRow("/-ended with a visible entry") << "quake3/" << true;
    QTest::newRow("/-ended missing") << "nothere/" << false;
}

void TestGameRoot::folderCheck()
{
    QFETCH(QString, relative);
    QFETCH(bool, passes);
    QCOMPARE(folderExists(dir_->path() + '/' + relative), passes);
    // An empty path fails on every row.
    QVERIFY(!folderExists(QString()));
}

void TestGameRoot::defaultFollowsTheEnginesFolders()
{
    const QString home = dir_->path();
    // init created ".q3a", so the first call finds it; after the wipe below none of the candidates
    // exist and ".q3a/" is still the answer.
    QCOMPARE(defaultGameRoot(home), home + "/.q3a/");
    QVERIFY(QDir(home).removeRecursively() && QDir().mkpath(home));
    QCOMPARE(defaultGameRoot(home), home + "/.q3a/"); // none exists
    // The rows give the order of preference: ".config/Quake3" over ".q3a" over ".openarena".
    QVERIFY(QDir(home).mkpath(".openarena"));
    QCOMPARE(defaultGameRoot(home), home + "/.openarena/");
    QVERIFY(QDir(home).mkpath(".q3a"));
    QCOMPARE(defaultGameRoot(home), home + "/.q3a/");
    QVERIFY(QDir(home).mkpath(".config/Quake3"));
    QCOMPARE(defaultGameRoot(home), home + "/.config/Quake3/");
}

void TestGameRoot::storedFolderIsCheckedBeforeUse_data()
{
    // "<game>" stands for a real game folder with a config, "<victim>" for a file beside it.
    QTest::addColumn<QString>("stored"); // "-" when nothing is stored
    QTest::addColumn<QString>("store");  // what stands where the settings file should be
    QTest::addColumn<bool>("usable");

    QTest::newRow("a normal folder") << "<game>"
                                     << "file" << true;
    QTest::newRow("nothing stored") << "-"
                                    << "file" << true;
    // Cut at the NUL, this path would name the plain file beside the game folder; the row expects
    // it refused and, further down, that file to stay empty.
    QTest::newRow("NUL cutting the path at a file") << "<victim>" + QString(QChar(0)) << "file" << false;
    QTest::newRow("NUL inside the folder") << "<game>" + QString(QChar(0)) + "x/"
                                           << "file" << false;
    QTest::newRow("empty") << ""
                           << "file" << false;
    QTest::newRow("relative") << "game/"
                              << "file" << false;
    QTest::newRow("dot") << "./"
                         << "file" << false;
    QTest::newRow("line break") << "<game>\n"
                                << "file" << false;
    QTest::newRow("tab") << "/tmp/\tgame/"
                         << "file" << false;
    QTest::newRow("DEL") << "<game>\x7f/"
                         << "file" << false;
    QTest::newRow("C1 control") << "<game>\u0085/"
                                << "file" << false;
    QTest::newRow("lone half of a pair") << "<game>" + QString(QChar(0xD800)) + "/"
                                         << "file" << false;
    QTest::newRow("longer than any path") << "/" + QString(70'000, u'a') + "/"
                                          << "file" << false;
    // The settings file is replaced by a folder of the same name, so even a valid stored value
    // cannot be read.
    QTest::newRow("a folder in place of the store") << "<game>"
                                                    << "folder" << false;
}

void TestGameRoot::storedFolderIsCheckedBeforeUse()
{
    QFETCH(QString, stored);
    QFETCH(QString, store);
    QFETCH(bool, usable);

    const QString game = dir_->path() + "/quake3/";
    const QString victim = dir_->path() + "/afile";
    const QString config = game + "baseq3/q3config.cfg";
    // The config starts empty, so after applying, its whole content is exactly what was written.
    makeFile(config);
    QTemporaryDir settingsDir;
    SettingsStore settings(settingsDir.path());
    QString value = stored;
    // "-" holds neither placeholder, so value stays "-" and is used only to pick the expected
    // default.
    value.replace("<game>", game).replace("<victim>", victim);
    if (stored != "-")
        QVERIFY(settings.WriteSetting(AppName, LocationsSection, Q3RootKey, value).saved);
    if (store == "folder") {
        // Depends on the write above having created the settings file; it is removed and a folder
        // made at its path.
        QVERIFY(QFile::remove(settings.fileOf(AppName)));
        QVERIFY(QDir().mkpath(settings.fileOf(AppName)));
    }

    const std::optional<QString> root = storedGameRoot(settings);
    QCOMPARE(root.has_value(), usable);
    const QString expectedRoot = stored == "-" ? defaultGameRoot() : value;
    if (usable)
        QCOMPARE(*root, expectedRoot);
    // What the window shows: the default in place of a value that cannot be used, as for a missing one.
    QCOMPARE(readGameRoot(settings), usable ? expectedRoot : defaultGameRoot());
    if (stored == "-")
        return; // Apply with nothing stored writes to the default folder, which is the player's own

    FakeMessageBoxes messages;
    // For unusable rows root is empty, so gameInstall gets an empty string; the checks below
    // expect nothing written anywhere and the error message instead.
    applyNameCode("^1A", gameInstall(root.value_or(QString())), messages);
    QFile written(config);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A usable apply appends a leading line feed and a CRLF-ended seta line to the empty config.
    QCOMPARE(written.readAll(), usable ? QByteArray("\nseta Name \"^1A\"\r\n") : QByteArray());
    QFile other(victim);
    QVERIFY(other.open(QIODevice::ReadOnly));
    // The file beside the game folder stays empty, so a path cut at a NUL never reaches it.
    QCOMPARE(other.size(), 0);
    const Message told =
        usable ? Message{"Name code was ^1A. This was written successfully to file " + config + ".",
                         "Written to file", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok}
               : errorMessage("No game folder is chosen: the settings hold none that can be "
                              "used. Please choose the game's folder with Browse... and try "
                              "again.");
    QCOMPARE(messages.shown, QList<Message>{told});
}

void TestGameRoot::gameIsWhatTheRootHolds_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("config"); // below the root

    // Only "baseoa" without "baseq3" selects OpenArena; a root with both, with neither, or with a
    // plain file named "baseoa" is Quake3.
    QTest::newRow("baseq3") << QStringList{"baseq3"} << Game::Quake3 << "baseq3/q3config.cfg";
    QTest::newRow("baseoa") << QStringList{"baseoa"} << Game::OpenArena << "baseoa/q3config.cfg";
    QTest::newRow("both") << QStringList{"baseoa", "baseq3"} << Game::Quake3 << "baseq3/q3config.cfg";
    QTest::newRow("neither") << QStringList{"cpma"} << Game::Quake3 << "baseq3/q3config.cfg";
    QTest::newRow("a file named baseoa") << QStringList{} << Game::Quake3 << "baseq3/q3config.cfg";
}

void TestGameRoot::gameIsWhatTheRootHolds()
{
    QFETCH(QStringList, folders);
    QFETCH(Game, game);
    QFETCH(QString, config);
    const QString root = dir_->path() + "/game/";
    QVERIFY(QDir().mkpath(root));
    for (const QString& folder : folders)
        QVERIFY(QDir().mkpath(root + folder));
    if (folders.isEmpty())
        makeFile(root + "baseoa");
    const GameInstall install = gameInstall(root);
    QCOMPARE(install.game, game);
    QCOMPARE(install.configPath(), root + config);
    QCOMPARE(gameConfigPath(root), root + config);
    // Compared by address: the install's rule must be the very object serverRule returns for that
    // game.
    QCOMPARE(&install.rule(), &serverRule(game));
}

void TestGameRoot::browse_data()
{
    QTest::addColumn<QStringList>("answers"); // relative to the temporary folder; "" is a cancel
    QTest::addColumn<QString>("stored");      // relative; "-" when nothing is stored
    QTest::addColumn<int>("warnings");

    QTest::newRow("cancel") << QStringList{""} << "-" << 0;
    QTest::newRow("good folder") << QStringList{"quake3"} << "quake3/" << 0;
    QTest::newRow("bad then good") << QStringList{"nothere", "quake3"} << "quake3/" << 1;
    // Two rejected answers give one warning each, then the cancel leaves the earlier stored folder
    // in place.
    QTest::newRow("bad then cancel") << QStringList{"afile", "dotsonly/", ""} << "-" << 2;
    QTest::newRow("already ends in /") << QStringList{"quake3/"} << "quake3/" << 0;
    // Picking the folder already stored still counts as a choice: it is written and shown again.
    QTest::newRow("the stored folder again") << QStringList{"empty"} << "empty/" << 0;
}

void TestGameRoot::browse()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, stored);
    QFETCH(int, warnings);

    const QString base = dir_->path() + '/';
    QTemporaryDir settingsDir;
    SettingsStore store(settingsDir.path());
    const QString earlier = base + "empty/";
    // The earlier value is stored first so a cancel can be seen to leave it unchanged.
    store.WriteSetting(AppName, LocationsSection, Q3RootKey, earlier);
    FakeMessageBoxes messages;
    auto log = std::make_shared<ScriptedPicker::Log>();
    for (const QString& answer : answers)
        log->answers.append(answer.isEmpty() ? QString() : base + answer);
    QStringList shownRoots;

    browseForGameRoot(scriptedPickerFactory(log), nullptr, earlier, store, messages,
                      [&](const QString& root) { shownRoots.append(root); });

    const QString expected = stored == "-" ? earlier : base + stored;
    QCOMPARE(store.ReadSetting(AppName, LocationsSection, Q3RootKey, "none"), expected);
    // The callback runs only when a folder is accepted, once, with the slash-ended root.
    QCOMPARE(shownRoots, stored == "-" ? QStringList{} : QStringList{expected});
    QCOMPARE(log->shown, answers.size());
    // One prompt and one start folder are recorded however many times the picker is shown, and it
    // is released once.
    QCOMPARE(log->prompts, QStringList{"Please select your Quake 3 Root Folder."});
    QCOMPARE(log->startFolders, QStringList{earlier});
    QCOMPARE(log->released, 1);
    QCOMPARE(messages.shown.size(), warnings);
    for (const Message& warning : messages.shown) {
        QCOMPARE(warning,
                 (Message{"The specified directory does not exist; please try again.", "Verification Error",
                          MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok}));
    }
}

QTEST_GUILESS_MAIN(TestGameRoot)
#include "tst_gameroot.moc"
