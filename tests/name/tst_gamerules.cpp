#include "name/gamerules.h"
#include "name/palette.h"

#include "name/servernamecases.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(QList<DrawnCharacter>)
Q_DECLARE_METATYPE(Game)

namespace
{

const QString FourRuns = QStringLiteral("^1A^1b^1c^1d^2e^2f^2g^2h^3i^3j^3k^3l^4m^4n^4o^4p");

// One cell of a name: its character and its palette number, 0 for none.
struct Cell {
    QString character;
    int colour;
};

QString composed(const QList<Cell>& cells)
{
    QString code;
    for (const Cell& cell : cells)
        code += (cell.colour ? caretCode(cell.colour) : QString()) + cell.character;
    return code;
}

// The least length of a code that is the same name in the game, found by trying every code made of the
// name's drawn characters with none or one of ^1 to ^8 before each (those that draw a character in the
// wrong colour are left out early); the name's own length when none is shorter.
int leastLengthBySearch(const QString& code, const ServerRule& rule)
{
    const QList<DrawnCharacter> drawn = drawnCharacters(code);
    // From each character on: how many codes a change of colour between characters that are not spaces
    // needs at the least, after the first of them.
    QList<int> changesFrom(drawn.size() + 1, 0);
    int nextColour = -1;
    for (qsizetype i = drawn.size() - 1; i >= 0; --i) {
        const bool space = drawn[i].character == QStringLiteral(" ");
        changesFrom[i] =
            changesFrom[i + 1] + (!space && nextColour >= 0 && drawn[i].colourIndex != nextColour);
        if (!space)
            nextColour = drawn[i].colourIndex;
    }
    const auto firstColourFrom = [&](qsizetype i) {
        for (; i < drawn.size(); ++i) {
            if (drawn[i].character != QStringLiteral(" "))
                return drawn[i].colourIndex;
        }
        return -1;
    };
    int least = int(code.toUcs4().size());
    QString candidate;
    const std::function<void(qsizetype, int)> tryFrom = [&](qsizetype i, int colour) {
        const int length = int(candidate.toUcs4().size());
        const int first = firstColourFrom(i);
        const int codesNeeded = changesFrom[i] + (first >= 0 && first != colour);
        if (length + (drawn.size() - i) + 2 * codesNeeded >= least)
            return;
        if (i == drawn.size()) {
            if (sameNameInGame(candidate, code, rule))
                least = length;
            return;
        }
        const bool space = drawn[i].character == QStringLiteral(" ");
        for (int number = 0; number <= 8; ++number) {
            const int next = number ? colourIndex(char32_t(caretCode(number).at(1).unicode())) : colour;
            if (!space && next != drawn[i].colourIndex)
                continue;
            const QString piece = (number ? caretCode(number) : QString()) + drawn[i].character;
            candidate += piece;
            tryFrom(i + 1, next);
            candidate.chop(piece.size());
        }
    };
    tryFrom(0, WhiteIndex);
    return least;
}

void checkShortest(const QString& code, const ServerRule& rule)
{
    const QString shortest = shortestCode(code, rule);
    QVERIFY2(sameNameInGame(shortest, code, rule), qPrintable(code + " -> " + shortest));
    QVERIFY2(shortest.toUcs4().size() == leastLengthBySearch(code, rule),
             qPrintable(code + " -> " + shortest));
}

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
    void shortestIsTheLeastOfAllCodes_data();
    void shortestIsTheLeastOfAllCodes();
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
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("serverCode");
    QTest::addColumn<int>("sentBytes");
    QTest::addColumn<QStringList>("reasons");

    for (const ServerNameCase& row : serverNameCases())
        QTest::addRow("Quake 3: %s", row.name)
            << Game::Quake3 << row.code << row.serverCode << row.sentBytes << row.reasons;
    for (const ServerNameCase& row : openArenaNameCases())
        QTest::addRow("OpenArena: %s", row.name)
            << Game::OpenArena << row.code << row.serverCode << row.sentBytes << row.reasons;
}

void TestGameRules::serverKeeps()
{
    QFETCH(Game, game);
    QFETCH(QString, code);
    QFETCH(QString, serverCode);
    QFETCH(int, sentBytes);
    QFETCH(QStringList, reasons);

    const ServerName name = serverName(code, serverRule(game));
    QCOMPARE(name.code, serverCode);
    QCOMPARE(name.sentBytes, sentBytes);
    QCOMPARE(name.reasons, reasons);
}

void TestGameRules::shortest_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shortest");

    const Game q3 = Game::Quake3;
    const Game oa = Game::OpenArena;
    QTest::newRow("repeated code") << q3 << "^1A^1b"
                                   << "^1Ab";
    QTest::newRow("repeated after a space") << q3 << "^1A b^1c"
                                            << "^1A bc";
    QTest::newRow("four runs of colour") << q3 << FourRuns << "^1Abcd^2efgh^3ijkl^4mnop";
    QTest::newRow("other codes kept") << q3 << "^1A^2b^1c"
                                      << "^1A^2b^1c";
    QTest::newRow("white at the start") << q3 << "^7A^7b"
                                        << "Ab";
    QTest::newRow("white after white") << q3 << "A^7b"
                                       << "Ab";
    QTest::newRow("code on a space") << q3 << "^1A^2 ^1b"
                                     << "^1A b";
    QTest::newRow("code the next one overrides") << q3 << "^1A^2^3b"
                                                 << "^1A^3b";
    QTest::newRow("code at the end") << q3 << "^1Ab^2"
                                     << "^1Ab";
    QTest::newRow("repeated black") << q3 << "^8A^8b"
                                    << "^8Ab";
    // Quake 3 shows black in the colour before it, so the code before a space still counts.
    QTest::newRow("Quake 3: colour before black") << q3 << "^1A^2 ^8b"
                                                  << "^1A^2 ^8b";
    QTest::newRow("OpenArena: black kept") << oa << "^1A^2 ^8b"
                                           << "^1A ^8b";
    QTest::newRow("repeated codes in a row") << q3 << "^2^2^2A"
                                             << "^2A";
    QTest::newRow("leading spaces stay dropped") << q3 << "  ^1A^1b"
                                                 << "  ^1Ab";
    QTest::newRow("coloured spaces keep a run short") << q3 << "^1A ^1 ^1 ^1 b"
                                                      << "^1A   ^1 b";
    QTest::newRow("code after a drawn caret") << q3 << "^1A^^1b"
                                              << "^1A^^1b";
    QTest::newRow("drawn caret between repeats") << q3 << "^1A^!^1b"
                                                 << "^1A^!b";
    QTest::newRow("non-Latin-1 kept")
        << q3 << QStringLiteral("^5\U0001F600^5\u00e9") << QStringLiteral("^5\U0001F600\u00e9");
    QTest::newRow("no codes") << q3 << "plain"
                              << "plain";
}

void TestGameRules::shortest()
{
    QFETCH(Game, game);
    QFETCH(QString, code);
    QFETCH(QString, shortest);

    QCOMPARE(shortestCode(code, serverRule(game)), shortest);
    QVERIFY(sameNameInGame(shortest, code, serverRule(game)));
}

void TestGameRules::shortestIsTheLeastOfAllCodes_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<bool>("random");
    for (const Game game : {Game::Quake3, Game::OpenArena}) {
        const char* name = serverRule(game).gameName;
        QTest::addRow("%s: every short name", name) << game << false;
        QTest::addRow("%s: random sixteen-cell names", name) << game << true;
    }
}

void TestGameRules::shortestIsTheLeastOfAllCodes()
{
    QFETCH(Game, game);
    QFETCH(bool, random);
    const ServerRule& rule = serverRule(game);

    if (random) {
        // Letters, spaces, carets, digits and characters a server shows as "." in all colours.
        const QStringList characters{"a", "B", "c", " ", "^", "1", "%", "\u00e9"};
        QRandomGenerator generator(17);
        for (int name = 0; name < 80; ++name) {
            QList<Cell> cells;
            for (int i = 0; i < 16; ++i)
                cells.append({characters[generator.bounded(int(characters.size()))], generator.bounded(9)});
            checkShortest(composed(cells), rule);
            if (QTest::currentTestFailed())
                return;
        }
        return;
    }
    // Every name of up to six cells over a letter, a space, a caret and a digit, uncoloured, red, black,
    // green and white among them.
    const QList<Cell> choices{{"a", 0}, {"a", 1}, {"a", 8}, {" ", 2}, {"^", 0}, {"1", 7}};
    QList<Cell> cells;
    const std::function<void(int)> every = [&](int left) {
        checkShortest(composed(cells), rule);
        if (left == 0 || QTest::currentTestFailed())
            return;
        for (const Cell& cell : choices) {
            cells.append(cell);
            every(left - 1);
            cells.removeLast();
        }
    };
    every(6);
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
    // 36 bytes where white codes and a code on a space can go: 34 bytes reach a server whole.
    QTest::newRow("white and a space") << "^1A^2b^3c^4d^7e^7f^5 ^6g^1h^2i^3j^4k"
                                       << "^1A^2b^3c^4d^7ef ^6g^1h^2i^3j^4k";
}

void TestGameRules::gameCodeShortensOnlyWhatServersWouldCut()
{
    QFETCH(QString, plain);
    QFETCH(QString, game);

    QCOMPARE(gameCode(plain, serverRule(Game::Quake3)), game);
}

void TestGameRules::fourRunsOfColourReachServersWhole()
{
    for (const ServerRule& rule : ServerRules) {
        const ServerName name = serverName(gameCode(FourRuns, rule), rule);
        QCOMPARE(serverName(FourRuns, rule).sentBytes, 48);
        QCOMPARE(name.sentBytes, 24);
        QCOMPARE(name.code, gameCode(FourRuns, rule));
        QVERIFY(name.reasons.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestGameRules)
#include "tst_gamerules.moc"
