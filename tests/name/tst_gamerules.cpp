#include "name/gamerules.h"
#include "name/palette.h"

#include "name/servernamecases.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<DrawnCharacter>)

namespace
{

const QString FourRuns = QStringLiteral("^1A^1b^1c^1d^2e^2f^2g^2h^3i^3j^3k^3l^4m^4n^4o^4p");

} // namespace

class TestGameRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void draws_data();
    void draws();
    void gameColoursAreTheSwatches();
    void serverKeeps_data();
    void serverKeeps();
    void shortest_data();
    void shortest();
    void gameCodeShortensOnlyWhatServersWouldCut_data();
    void gameCodeShortensOnlyWhatServersWouldCut();
    void fourRunsOfColourReachServersWhole();
};

void TestGameRules::draws_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<DrawnCharacter>>("drawn");

    QTest::newRow("white start") << "Ab" << QList<DrawnCharacter>{{"A", 7}, {"b", 7}};
    QTest::newRow("colour carried on")
        << "^1Ab^2c d" << QList<DrawnCharacter>{{"A", 1}, {"b", 1}, {"c", 2}, {" ", 2}, {"d", 2}};
    QTest::newRow("letters are codes too")
        << "^aA^HB^zC" << QList<DrawnCharacter>{{"A", 1}, {"B", 0}, {"C", 2}};
    QTest::newRow("black") << "^8X" << QList<DrawnCharacter>{{"X", 0}};
    QTest::newRow("two carets") << "^^1A" << QList<DrawnCharacter>{{"^", 7}, {"A", 1}};
    QTest::newRow("caret before another character")
        << "^3^!^ x" << QList<DrawnCharacter>{{"^", 3}, {"!", 3}, {"^", 3}, {" ", 3}, {"x", 3}};
    QTest::newRow("caret at the end") << "^2A^" << QList<DrawnCharacter>{{"A", 2}, {"^", 2}};
    QTest::newRow("code at the end") << "A^5" << QList<DrawnCharacter>{{"A", 7}};
    QTest::newRow("caret before an accented letter")
        << QStringLiteral("^\u00e9") << QList<DrawnCharacter>{{"^", 7}, {QStringLiteral("\u00e9"), 7}};
    QTest::newRow("character beyond 16 bits is one")
        << QStringLiteral("^4\U0001F600") << QList<DrawnCharacter>{{QStringLiteral("\U0001F600"), 4}};
    QTest::newRow("empty") << "" << QList<DrawnCharacter>{};
}

void TestGameRules::draws()
{
    QFETCH(QString, code);
    QFETCH(QList<DrawnCharacter>, drawn);

    QCOMPARE(drawnCharacters(code), drawn);
}

void TestGameRules::gameColoursAreTheSwatches()
{
    // The game view draws a swatch's code in the colour the swatch shows.
    for (int number = 1; number <= PaletteSize; ++number)
        QCOMPARE(gameColour(colourIndex(caretCode(number).at(1).unicode())), Palette[number - 1].value);
}

void TestGameRules::serverKeeps_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("serverCode");
    QTest::addColumn<int>("sentBytes");
    QTest::addColumn<QStringList>("reasons");

    for (const ServerNameCase& row : serverNameCases())
        QTest::newRow(row.name) << row.code << row.serverCode << row.sentBytes << row.reasons;
}

void TestGameRules::serverKeeps()
{
    QFETCH(QString, code);
    QFETCH(QString, serverCode);
    QFETCH(int, sentBytes);
    QFETCH(QStringList, reasons);

    const ServerName name = serverName(code);
    QCOMPARE(name.code, serverCode);
    QCOMPARE(name.sentBytes, sentBytes);
    QCOMPARE(name.reasons, reasons);
}

void TestGameRules::shortest_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shortest");

    QTest::newRow("repeated code") << "^1A^1b"
                                   << "^1Ab";
    QTest::newRow("repeated after a space") << "^1A b^1c"
                                            << "^1A bc";
    QTest::newRow("four runs of colour") << FourRuns << "^1Abcd^2efgh^3ijkl^4mnop";
    QTest::newRow("other codes kept") << "^1A^2b^1c"
                                      << "^1A^2b^1c";
    QTest::newRow("same colour, other code kept") << "^1A^9b"
                                                  << "^1A^9b";
    QTest::newRow("first code kept though white") << "^7A^7b"
                                                  << "^7Ab";
    QTest::newRow("repeated black") << "^8A^8b"
                                    << "^8Ab";
    QTest::newRow("repeated codes in a row") << "^2^2^2A"
                                             << "^2A";
    QTest::newRow("coloured spaces") << "^3 ^3 ^3 ^3x"
                                     << "^3   x";
    QTest::newRow("code that keeps a run of spaces short") << "^1A  ^1  b"
                                                           << "^1A  ^1  b";
    QTest::newRow("code after a drawn caret") << "^1A^^1b"
                                              << "^1A^^1b";
    QTest::newRow("drawn caret between repeats") << "^1A^!^1b"
                                                 << "^1A^!b";
    QTest::newRow("non-Latin-1 kept")
        << QStringLiteral("^5\U0001F600^5\u00e9") << QStringLiteral("^5\U0001F600\u00e9");
    QTest::newRow("no codes") << "plain"
                              << "plain";
}

void TestGameRules::shortest()
{
    QFETCH(QString, code);
    QFETCH(QString, shortest);

    QCOMPARE(shortestCode(code), shortest);
    QCOMPARE(drawnCharacters(shortestCode(code)), drawnCharacters(code));
}

void TestGameRules::gameCodeShortensOnlyWhatServersWouldCut_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("game");

    const QString thirtyFive =
        everyCharacterCoded(QStringLiteral("^1"), QStringLiteral("Abcdefghijk")) + "xy";
    QTest::newRow("short with repeats") << "^1A^1b"
                                        << "^1A^1b";
    QTest::newRow("35 bytes with repeats") << thirtyFive << thirtyFive;
    QTest::newRow("36 bytes") << thirtyFive + "z"
                              << "^1Abcdefghijkxyz";
    QTest::newRow("four runs of colour") << FourRuns << "^1Abcd^2efgh^3ijkl^4mnop";
    QTest::newRow("fully coloured, nothing to leave out") << rainbowName(16) << rainbowName(16);
}

void TestGameRules::gameCodeShortensOnlyWhatServersWouldCut()
{
    QFETCH(QString, plain);
    QFETCH(QString, game);

    QCOMPARE(gameCode(plain), game);
}

void TestGameRules::fourRunsOfColourReachServersWhole()
{
    const ServerName name = serverName(gameCode(FourRuns));
    QCOMPARE(serverName(FourRuns).sentBytes, 48);
    QCOMPARE(name.sentBytes, 24);
    QCOMPARE(name.code, gameCode(FourRuns));
    QVERIFY(name.reasons.isEmpty());
}

QTEST_GUILESS_MAIN(TestGameRules)
#include "tst_gamerules.moc"
