/*
 * Tests the config reader in three ways. nameInConfig is run on every row of the shared table.
 * leftOutMessage is checked for how it words the kept and dropped counts. loadNameFromGame is run
 * on configs at and past the engine's size limit, on sparse or NUL-holding files, behind a large
 * default.cfg, and on FIFOs and links to special files. Each load row builds its own temporary
 * baseq3 folder. It then expects either a silent load or exactly one box titled Load Name from
 * Game.
 */
#include "output/configreader.h"

#include "output/configcases.h"
#include "platform/messages.h"
#include "settings/gameinstall.h"
#include "settings/gamestart.h"
#include "support/fakes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestConfigReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheNameAsTheEngineDoes_data();
    void readsTheNameAsTheEngineDoes();
    void leftOutMessages_data();
    void leftOutMessages();
    void loadsNoMoreThanTheEngineRuns_data();
    void loadsNoMoreThanTheEngineRuns();
};

void TestConfigReader::readsTheNameAsTheEngineDoes_data()
{
    QTest::addColumn<QByteArray>("config");
    // Kept apart from value because the table also expects an empty name. An empty string alone
    // could not tell "set to nothing" from "never set".
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("value");
    for (const ConfigNameCase& row : configNameCases())
        QTest::newRow(row.name) << row.config << row.value.has_value()
                                << QString::fromLatin1(row.value.value_or(QByteArray()));
}

void TestConfigReader::readsTheNameAsTheEngineDoes()
{
    QFETCH(QByteArray, config);
    QFETCH(bool, named);
    QFETCH(QString, value);
    const std::optional<QString> name = nameInConfig(config);
    QCOMPARE(name.has_value(), named);
    // The text is compared only when a name is expected, since an empty optional has no value to
    // compare.
    if (named)
        QCOMPARE(*name, value);
}

void TestConfigReader::leftOutMessages_data()
{
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<QString>("text");
    QTest::newRow("many") << 16 << 4 << "Only the first 16 characters fit in the name; 4 more were left out.";
    // Covers the singular wording on both sides: "character fits" and "1 more was".
    QTest::newRow("one of each") << 1 << 1
                                 << "Only the first character fits in the name; 1 more was left out.";
    // A paste cut short: leftOut -1 stands for the cut.
    QTest::newRow("a paste cut short")
        << 16 << -1
        << "Only the first 16 characters fit in the name; more than 10,000 characters were left out.";
}

void TestConfigReader::leftOutMessages()
{
    QFETCH(int, kept);
    QFETCH(int, leftOut);
    QFETCH(QString, text);
    const Message message =
        leftOutMessage(QStringLiteral("Paste"), kept, std::max(leftOut, 0), {}, leftOut < 0);
    QCOMPARE(message.text, text);
    QCOMPARE(message.title, QStringLiteral("Paste"));
    QCOMPARE(message.icon, MessageIcon::Information);
}

void TestConfigReader::loadsNoMoreThanTheEngineRuns_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size");  // of a config that sets ^3Before first and is padded to this size
    QTest::addColumn<QString>("told"); // "" when the name loads; %1 is the config's path

    const QString tooLarge(
        "The game config %1 is <size> bytes. The game runs no config of 131,072 bytes or more: it "
        "starts without any of its settings, so it takes no name from this file. Remove old "
        "lines from the file before the game starts again; otherwise, when it exits, it "
        "writes the file anew without any of your settings.");
    // One byte below 131,072, the size that the error text names as the limit the game refuses.
    QTest::newRow("the largest the engine runs") << "file" << qint64(131071) << "";
    QTest::newRow("one byte more") << "file" << qint64(131072)
                                   << QString(tooLarge).replace("<size>", "131,072");
    // 1 << 30 is 1,073,741,824, which is the grouped number the message must show. The file is
    // made by resize, so almost none of it is written to disk.
    QTest::newRow("a gigabyte, sparse")
        << "file" << (qint64(1) << 30) << QString(tooLarge).replace("<size>", "1,073,741,824");
    // The same gigabyte size, but a NUL right after the name line. The load must take ^3Before and
    // give no size error, which shows the NUL, not the file size, bounds what counts.
    QTest::newRow("a NUL before the limit ends what runs") << "nul" << (qint64(1) << 30) << "";
    // default.cfg waits a frame with 100,001 bytes behind it, and q3config.cfg goes in front of them.
    QTest::newRow("too large beside what waits")
        << "beside" << qint64(40000)
        << "The game config %1 is 40000 bytes. When the game runs it, 100001 bytes of other configs wait "
           "in its command buffer of 131072 bytes, so it does not fit and the game runs none of it.";
    const QString unreadable("The game config %1 could not be read.");
    // Nothing ever writes to this FIFO. An open or read that blocks on it would run into the
    // five-second check below.
    QTest::newRow("a FIFO") << "fifo" << qint64(0) << unreadable;
    QTest::newRow("a link to /dev/zero") << "/dev/zero" << qint64(0) << unreadable;
    QTest::newRow("a link to a folder") << "/" << qint64(0) << unreadable;
    QTest::newRow("a link to /proc/self/pagemap")
        << "/proc/self/pagemap" << qint64(0) << "The game config %1 does not set a name.";
}

void TestConfigReader::loadsNoMoreThanTheEngineRuns()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(QString, told);
    // Byte counts as the locale groups digits.
    const QLocale before;
    // The default locale is fixed so that sizes group as 131,072. The guard restores it even when
    // a check returns early from the function.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("baseq3"));
    const QString path = dir.path() + "/baseq3/q3config.cfg";
    const QByteArray head("seta name \"^3Before\"\n");
    if (kind == "beside") {
        QFile defaults(dir.path() + "/baseq3/default.cfg");
        QVERIFY(defaults.open(QIODevice::WriteOnly));
        defaults.write("wait\n" + QByteArray(100000, '\n'));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name line followed by line feeds up to exactly the row's size, so the config has no
        // NUL and every byte counts.
        file.write(head + QByteArray(size - head.size(), '\n'));
    } else if (kind == "file" || kind == "nul") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(head);
        if (kind == "nul")
            file.write(QByteArray(1, '\0'));
        // The rest sparse: NULs where it is a real file, which the engine would stop at.
        QVERIFY(file.resize(size));
        if (kind == "file") {
            // Ends in bytes the engine reads, so that its size counts whole.
            QVERIFY(file.seek(head.size()));
            // Real bytes from the name line up to the row's size, but no further than one byte
            // past the buffer. For 131,071 this is 131,050 bytes after the 21-byte head, so the
            // whole file is real. For the gigabyte it ends at byte 131,073 and the rest stays
            // zeros.
            QByteArray filler(std::min<qint64>(size, CommandBufferSize + 1) - head.size(), 'x');
            filler[0] = '\n';
            QCOMPARE(file.write(filler), filler.size());
        }
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        // Any other kind is a path to link to. The config is then a symlink to a device, a folder
        // or a /proc file.
        QVERIFY(QFile::link(kind, path));
    }
    FakeMessageBoxes messages;
    QElapsedTimer timer;
    timer.start();
    // The root ends in '/' as gameInstall expects. The 16 passed here is given to the load
    // unchanged.
    const auto loaded = loadNameFromGame(gameInstall(dir.path() + '/'), 16, messages);
    QVERIFY2(timer.elapsed() < 5000, "the load waited or read on");
    if (told.isEmpty()) {
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(loaded);
        // Six cells, matching the six letters of Before behind its one colour code.
        QCOMPARE(loaded->decoded.cells.size(), 6);
        return;
    }
    QVERIFY(!loaded);
    QCOMPARE(messages.shown.size(), 1);
    // %1 in the expected text is filled with the config's full path, the same way the code under
    // test names the file.
    QCOMPARE(messages.shown.first().text, told.arg(path));
    QCOMPARE(messages.shown.first().title, QStringLiteral("Load Name from Game"));
}

QTEST_GUILESS_MAIN(TestConfigReader)
#include "tst_configreader.moc"
