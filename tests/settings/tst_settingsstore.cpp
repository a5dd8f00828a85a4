/*
 * Tests a settings store that keeps each application's values in one file under a temporary
 * folder. It checks that missing entries give the caller's default, that awkward values round-trip
 * exactly, that keys keep their case and that writes reach the disk at once. It also checks failed
 * writes, which are reported and never read back. A damaged file is copied aside before the first
 * write, and an oversized store or one that is not a plain file is moved aside unread. Reports go
 * through reportSettingsWrite into FakeMessageBoxes, whose recorded messages are compared word for
 * word.
 */
#include "settings/settingsstore.h"

#include "support/fakes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The temporary folder is made once with the test object and shared by every test function;
    // init only checks that it could be made.
    void init() { QVERIFY(dir_.isValid()); }
    // Removes only the application's settings file between tests. Files a test leaves beside it
    // (.damaged copies, blocking files or folders) are cleared by that test's own scope guard.
    void cleanup() { QFile::remove(SettingsStore(dir_.path()).fileOf(AppName)); }

    void missingEntryGivesDefaultButEmptyValueStaysEmpty();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void keysKeepTheirCase();
    void writeReachesDiskAtOnce();
    void livesInTheApplicationsOwnFile();
    void unsavedWriteIsReportedAndNotReadBack_data();
    void unsavedWriteIsReportedAndNotReadBack();
    void damagedStoreIsKeptBeforeTheFirstWriteAndToldOnce();
    void recognisesDamage_data();
    void recognisesDamage();
    void storeThatIsNoSettingsFileIsMovedAsideUnread_data();
    void storeThatIsNoSettingsFileIsMovedAsideUnread();

private:
    QTemporaryDir dir_;
};

// The store tells absent from empty: a missing key gives the caller's default, but a key written
// with an empty value reads back empty, not as the default.
void TestSettingsStore::missingEntryGivesDefaultButEmptyValueStaysEmpty()
{
    SettingsStore store(dir_.path());
    QCOMPARE(store.ReadSetting(AppName, "Favourites", "Fav1col", "Favourite 1"),
             QStringLiteral("Favourite 1"));
    store.WriteSetting(AppName, "Favourites", "Fav1str", "");
    QCOMPARE(store.ReadSetting(AppName, "Favourites", "Fav1str", "default"), QString(""));
}

// Values chosen to trip a settings file format: spaces a parser may trim, commas that may split a
// value into a list, a leading @ that a format may read as a type marker, quotes, backslashes,
// equals signs and semicolons, non-Latin text, a leading U+FEFF that a reader may drop as a byte
// order mark, and characters beyond 16 bits and in the private-use area.
void TestSettingsStore::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("stored code with trailing space") << "^1A  b^7c^2 ";
    QTest::newRow("leading and trailing spaces") << "  padded  ";
    QTest::newRow("only a space") << " ";
    QTest::newRow("comma") << "a, b";
    QTest::newRow("at sign first") << "@Variant(x)";
    QTest::newRow("quotes, semicolon, backslash, equals") << "a\"b;c\\d=e";
    QTest::newRow("ampersand and non-Latin") << "R&D \u00e9\u4e2d";
    QTest::newRow("folder") << "/home/player/.q3a/";
    QTest::newRow("byte order mark first") << QChar(0xFEFF) + QString("^1a");
    QTest::newRow("beyond 16 bits and private use") << QString::fromUtf8("\xF0\x9F\x98\x80\xEE\x80\x80");
}

void TestSettingsStore::valuesRoundTrip()
{
    QFETCH(QString, value);
    SettingsStore(dir_.path()).WriteSetting(AppName, "Favourites", "Fav2col", value);
    // A new store object reads what an earlier one wrote, as a later run would.
    QCOMPARE(SettingsStore(dir_.path()).ReadSetting(AppName, "Favourites", "Fav2col", "x"), value);
}

// Neither group nor key is matched without regard to case: a lower-case key or group finds nothing
// and falls back to the default.
void TestSettingsStore::keysKeepTheirCase()
{
    SettingsStore store(dir_.path());
    store.WriteSetting(AppName, "Locations", "Q3Root", "/a/");
    QCOMPARE(store.ReadSetting(AppName, "Locations", "q3root", "none"), QStringLiteral("none"));
    QCOMPARE(store.ReadSetting(AppName, "locations", "Q3Root", "none"), QStringLiteral("none"));
    QCOMPARE(store.ReadSetting(AppName, "Locations", "Q3Root", "none"), QStringLiteral("/a/"));
}

// The raw file is read while the store object is still alive, so the value must be on disk without
// waiting for destruction or a later sync.
void TestSettingsStore::writeReachesDiskAtOnce()
{
    SettingsStore store(dir_.path());
    store.WriteSetting(AppName, "Locations", "Q3Root", "/games/q3/");
    QFile file(store.fileOf(AppName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Only substrings are checked, so the exact layout and quoting stay free; on failure the whole
    // content is printed.
    QVERIFY2(content.contains("[Locations]") && content.contains("Q3Root=/games/q3/"), content.constData());
}

void TestSettingsStore::livesInTheApplicationsOwnFile()
{
    // The file sits in a folder named after the application, inside the base folder given to the
    // store, and carries the .conf suffix.
    QCOMPARE(SettingsStore(dir_.path()).fileOf(AppName), dir_.path() + "/Hueweave/Hueweave.conf");
}

// Four ways to make the write fail: a plain file where the application's folder must go, a folder
// at the file's own path, a store file made immutable with chattr, and the same with a broken
// section header appended first.
void TestSettingsStore::unsavedWriteIsReportedAndNotReadBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a file where the folder should be") << "file for folder";
    QTest::newRow("a folder where the file should be") << "folder for file";
    QTest::newRow("immutable store file") << "immutable";
    // The read error met on opening must not hide the failed write.
    QTest::newRow("damaged and immutable") << "damaged immutable";
}

void TestSettingsStore::unsavedWriteIsReportedAndNotReadBack()
{
    QFETCH(QString, how);
    // The store is made before the obstacle is built, so it has to notice the failure when it
    // writes, not when it is constructed.
    SettingsStore store(dir_.path());
    const QString file = store.fileOf(AppName);
    // Starts each row with no application folder, so each row builds only its own obstacle.
    QDir(dir_.path() + "/Hueweave").removeRecursively();
    if (how == "file for folder") {
        // An empty file under the folder's name, so neither the folder nor the settings file in it
        // can be created.
        QFile blocker(dir_.path() + "/Hueweave");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (how == "folder for file") {
        // Neither readable nor writable as a file, whoever runs the test (root reads any plain file).
        QVERIFY(QDir().mkpath(file));
    } else {
        // A successful write leaves /old/ on disk; the immutable rows expect it to survive the
        // failed write.
        store.WriteSetting(AppName, "Locations", "Q3Root", "/old/");
        if (how == "damaged immutable") {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::Append));
            // An unterminated section header, which storeLooksDamaged counts as damage, so the
            // store meets a read error as well as the write failure.
            damaged.write("[Broken\n");
        }
        // Root ignores file modes, so make the file immutable instead.
        if (QProcess::execute("chattr", {"+i", file}) != 0)
            QSKIP("chattr +i is not possible here (needs root on a file system that supports it)");
    }
    // Runs even when a check below returns early. It clears the immutable flag before removing
    // anything, since a file with the flag set cannot be removed. The exit codes of these calls
    // are not checked.
    const auto undo = qScopeGuard([&] {
        QProcess::execute("chattr", {"-i", file});
        QDir(dir_.path() + "/Hueweave").removeRecursively();
        QFile::remove(dir_.path() + "/Hueweave");
    });

    // Both keys go into the same file in one call, so neither may be kept.
    const SettingsWrite write =
        store.WriteSettings(AppName, "Locations", {{"Q3Root", "/new/"}, {"Other", "x"}});
    QVERIFY(!write.saved);
    // Not even this run's reads see the value that never reached the disk.
    const QString stored = how.contains("immutable") ? "/old/" : "default";
    QCOMPARE(store.ReadSetting(AppName, "Locations", "Q3Root", "default"), stored);
    // A fresh store, as a later run would make, also finds nothing of the failed write.
    QCOMPARE(SettingsStore(dir_.path()).ReadSetting(AppName, "Locations", "Other", "default"),
             QStringLiteral("default"));

    FakeMessageBoxes messages;
    // An unsaved write reports false, and the description passed here is put into the error text.
    QVERIFY(!reportSettingsWrite(write, "the game folder /new/", file, messages));
    // When the store kept a copy of a damaged file (keptCopy set), the first box is that warning
    // and mid(1) skips it. Exactly one box must remain: the error for the failed write, naming the
    // description and the file.
    QCOMPARE(messages.shown.mid(write.keptCopy.isEmpty() ? 0 : 1),
             (QList<Message>{errorMessage(
                 "Could not save the game folder /new/ to " + file +
                 ". It will be forgotten when the program ends. Please check that the "
                 "file and its folder can be read and written and that the disk is not full.")}));
}

void TestSettingsStore::damagedStoreIsKeptBeforeTheFirstWriteAndToldOnce()
{
    SettingsStore store(dir_.path());
    const QString file = store.fileOf(AppName);
    QVERIFY(QDir().mkpath(dir_.path() + "/Hueweave"));
    // The quote opened after Fav1col= never closes, which is what makes this content damaged.
    const QByteArray damaged("[Favourites]\nFav1col=\"oops\nFav1str=^1a\n\n[Locations]\nQ3Root=/games/\n");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    // Removes only the copy; cleanup() removes the settings file itself.
    const auto cleanup = qScopeGuard([&] { QFile::remove(file + ".damaged"); });

    // The first write succeeds despite the damage and names the copy it made beforehand.
    const SettingsWrite first = store.WriteSetting(AppName, "Favourites", "Fav2col", "Zap");
    QVERIFY(first.saved);
    QCOMPARE(first.keptCopy, file + ".damaged");
    QFile copy(first.keptCopy);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The copy must hold exactly the bytes written above, so it was taken before the store rewrote
    // the file.
    QCOMPARE(copy.readAll(), damaged);
    // The second write makes no copy and leaves keptCopy empty, so a later report cannot warn
    // again.
    QCOMPARE(store.WriteSetting(AppName, "Favourites", "Fav3col", "Zip").keptCopy, QString());

    FakeMessageBoxes messages;
    // A saved write reports true; its only box is the warning about the kept copy, with no error.
    QVERIFY(reportSettingsWrite(first, "the favourite \"Zap\"", file, messages));
    QCOMPARE(
        messages.shown,
        (QList<Message>{{"The settings file " + file +
                             " could not be read completely. A copy of it as it was has been "
                             "kept as " +
                             file + ".damaged before saving the new setting.",
                         "Damaged settings", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok}}));
}

// Three rows must not count as damage: what the store itself writes (a quoted value with inner
// spaces), an escaped quote inside quotes, and comments with blank lines. Three must count: an
// unclosed quote, an unclosed section bracket, and a line with no equals sign.
void TestSettingsStore::recognisesDamage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("as written") << QByteArray("[Favourites]\nFav1col=Ab\nFav1str=\"^1A  b\"\n") << false;
    QTest::newRow("escaped quote") << QByteArray("[A]\nk=\"a\\\"b\"\n") << false;
    QTest::newRow("comment and blank lines") << QByteArray("; note\n\n[A]\nk=1\n") << false;
    QTest::newRow("unterminated quote") << QByteArray("[A]\nk=\"oops\nj=1\n") << true;
    QTest::newRow("unterminated section") << QByteArray("[A\nk=1\n") << true;
    QTest::newRow("line without a key") << QByteArray("[A]\ngarbage\n") << true;
}

void TestSettingsStore::recognisesDamage()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, damaged);
    // storeLooksDamaged judges bytes alone, without any file.
    QCOMPARE(storeLooksDamaged(content), damaged);
}

// File size, measured against SettingsFileBytes, and file kind decide whether the store is read at
// all. A FIFO with no writer would block a reader, and /dev/zero never ends, so both must be set
// aside without being read.
void TestSettingsStore::storeThatIsNoSettingsFileIsMovedAsideUnread_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read"); // whether its values are read and kept
    QTest::newRow("well below the limit") << "100 KiB" << true;
    QTest::newRow("one byte more") << "1 MiB and a byte" << false;
    QTest::newRow("a stored value of 50 MB, sparse") << "50 MB" << false;
    QTest::newRow("a FIFO") << "fifo" << false;
    QTest::newRow("a link to /dev/zero") << "/dev/zero" << false;
}

void TestSettingsStore::storeThatIsNoSettingsFileIsMovedAsideUnread()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    SettingsStore store(dir_.path());
    const QString file = store.fileOf(AppName);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    const auto cleanup = qScopeGuard([&] { QDir(QFileInfo(file).path()).removeRecursively(); });
    if (kind == "fifo") {
        // A FIFO at the settings path, readable and writable by the owner only; mkfifo returns 0
        // on success.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == "/dev/zero") {
        // A symbolic link from the settings path to /dev/zero; the moved entry must still be a
        // link afterwards.
        QVERIFY(QFile::link(kind, file));
    } else {
        // A valid start, so a store that did read the file would find Q3Root=/games/.
        const QByteArray start("[Locations]\nQ3Root=/games/\n[Favourites]\nFav1col=");
        // For "100 KiB" the file is cut back to 102400 bytes, which still keeps the Locations
        // section. For the limit plus one, resize adds one zero byte after the newline. For "50
        // MB", resize extends the file with a zero-filled hole that need not be written out.
        const qint64 size = kind == "100 KiB" ? 100 * 1024
                            : kind == "50 MB" ? 50'000'000
                                              : SettingsFileBytes + 1;
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Exactly SettingsFileBytes bytes: start.size() bytes, then SettingsFileBytes -
        // start.size() - 1 x's, then one newline.
        f.write(start + QByteArray(SettingsFileBytes - start.size() - 1, 'x') + '\n');
        QVERIFY(f.resize(size));
    }
    // Size and link state are recorded now, to show later that the moved entry is the same
    // untouched one.
    const qint64 sizeBefore = QFileInfo(file).size();
    const bool linkBefore = QFileInfo(file).isSymLink();

    // One timer covers the first read and the write; reading 50 MB or blocking on the FIFO would
    // push it past five seconds.
    QElapsedTimer timer;
    timer.start();
    // The decision is already made at the first read: a store over the limit, or one that is not a
    // plain file, yields the default.
    QCOMPARE(store.ReadSetting(AppName, "Locations", "Q3Root", "default"), read ? "/games/" : "default");
    const SettingsWrite write = store.WriteSetting(AppName, "Favourites", "Fav2col", "Zap");
    QVERIFY2(timer.elapsed() < 5000, "the store was read on or waited for");
    // The write must still succeed into a new file and be read back, while the old value stays
    // unknown.
    QVERIFY(write.saved);
    QCOMPARE(store.ReadSetting(AppName, "Favourites", "Fav2col", "default"), QStringLiteral("Zap"));
    QCOMPARE(store.ReadSetting(AppName, "Locations", "Q3Root", "default"), read ? "/games/" : "default");
    // A store within the limit is read normally and nothing is moved.
    if (read) {
        QCOMPARE(write.movedAside, QString());
        return;
    }
    // Moved as it was: never read, copied or rewritten.
    QCOMPARE(write.movedAside, file + ".damaged");
    const QFileInfo moved(write.movedAside);
    QCOMPARE(moved.size(), sizeBefore);
    QCOMPARE(moved.isSymLink(), linkBefore);
    // The new file holds only the one written entry, well under 100 bytes, so nothing of the old
    // content was carried over.
    QVERIFY(QFileInfo(file).size() < 100);

    FakeMessageBoxes messages;
    // The message formats the limit with the default locale's digit grouping; US English fixes it
    // as 1,048,576, and the guard restores the previous default even if a comparison fails.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    QVERIFY(reportSettingsWrite(write, "the favourite \"Zap\"", file, messages));
    QCOMPARE(
        messages.shown,
        (QList<Message>{{"The settings file " + file +
                             " was not read: it is larger than 1,048,576 bytes, or not a file at all, and no "
                             "settings of this program are that large. It has been moved, as it was, to " +
                             file + ".damaged, and a new settings file was started.",
                         "Damaged settings", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok}}));
}

// Runs with a QCoreApplication only; no widgets are made here.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
