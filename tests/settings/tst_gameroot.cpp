#include "settings/gameroot.h"

#include "settings/gameinstall.h"
#include "settings/settingsstore.h"
#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Game)

namespace
{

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
    void gameIsWhatTheRootHolds_data();
    void gameIsWhatTheRootHolds();
    void browse_data();
    void browse();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestGameRoot::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    const QDir root(dir_->path());
    QVERIFY(root.mkpath("quake3/baseq3"));
    QVERIFY(root.mkpath("empty"));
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
    QVERIFY(!folderExists(QString()));
}

void TestGameRoot::defaultFollowsTheEnginesFolders()
{
    const QString home = dir_->path();
    QCOMPARE(defaultGameRoot(home), home + "/.q3a/");
    QVERIFY(QDir(home).removeRecursively() && QDir().mkpath(home));
    QCOMPARE(defaultGameRoot(home), home + "/.q3a/"); // none exists
    QVERIFY(QDir(home).mkpath(".openarena"));
    QCOMPARE(defaultGameRoot(home), home + "/.openarena/");
    QVERIFY(QDir(home).mkpath(".q3a"));
    QCOMPARE(defaultGameRoot(home), home + "/.q3a/");
    QVERIFY(QDir(home).mkpath(".config/Quake3"));
    QCOMPARE(defaultGameRoot(home), home + "/.config/Quake3/");
}

void TestGameRoot::gameIsWhatTheRootHolds_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("config"); // below the root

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
    QTest::newRow("bad then cancel") << QStringList{"afile", "dotsonly/", ""} << "-" << 2;
    QTest::newRow("already ends in /") << QStringList{"quake3/"} << "quake3/" << 0;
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
    QCOMPARE(shownRoots, stored == "-" ? QStringList{} : QStringList{expected});
    QCOMPARE(log->shown, answers.size());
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
