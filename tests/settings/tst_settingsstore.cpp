#include "settings/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(dir_.isValid()); }
    void cleanup() { QFile::remove(SettingsStore(dir_.path()).fileOf(AppName)); }

    void missingEntryGivesDefaultButEmptyValueStaysEmpty();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void keysKeepTheirCase();
    void writeReachesDiskAtOnce();
    void livesInTheApplicationsOwnFile();

private:
    QTemporaryDir dir_;
};

void TestSettingsStore::missingEntryGivesDefaultButEmptyValueStaysEmpty()
{
    SettingsStore store(dir_.path());
    QCOMPARE(store.ReadSetting(AppName, "Favourites", "Fav1col", "Favourite 1"),
             QStringLiteral("Favourite 1"));
    store.WriteSetting(AppName, "Favourites", "Fav1str", "");
    QCOMPARE(store.ReadSetting(AppName, "Favourites", "Fav1str", "default"), QString(""));
}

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
}

void TestSettingsStore::valuesRoundTrip()
{
    QFETCH(QString, value);
    SettingsStore(dir_.path()).WriteSetting(AppName, "Favourites", "Fav2col", value);
    // A new store object reads what an earlier one wrote, as a later run would.
    QCOMPARE(SettingsStore(dir_.path()).ReadSetting(AppName, "Favourites", "Fav2col", "x"), value);
}

void TestSettingsStore::keysKeepTheirCase()
{
    SettingsStore store(dir_.path());
    store.WriteSetting(AppName, "Locations", "Q3Root", "/a/");
    QCOMPARE(store.ReadSetting(AppName, "Locations", "q3root", "none"), QStringLiteral("none"));
    QCOMPARE(store.ReadSetting(AppName, "locations", "Q3Root", "none"), QStringLiteral("none"));
    QCOMPARE(store.ReadSetting(AppName, "Locations", "Q3Root", "none"), QStringLiteral("/a/"));
}

void TestSettingsStore::writeReachesDiskAtOnce()
{
    SettingsStore store(dir_.path());
    store.WriteSetting(AppName, "Locations", "Q3Root", "/games/q3/");
    QFile file(store.fileOf(AppName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY2(content.contains("[Locations]") && content.contains("Q3Root=/games/q3/"), content.constData());
}

void TestSettingsStore::livesInTheApplicationsOwnFile()
{
    QCOMPARE(SettingsStore(dir_.path()).fileOf(AppName), dir_.path() + "/Hueweave/Hueweave.conf");
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
