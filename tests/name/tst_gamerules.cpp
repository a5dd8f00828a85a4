#include "name/characters.h"
#include "name/codecells.h"
#include "name/codesearch.h"
#include "name/gamerules.h"
#include "name/palette.h"
#include "name/serverbytes.h"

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

// The caret code the program writes for a palette number in the game.
QString gameCaretCode(int paletteNumber, const ServerRule& rule)
{
    return QStringLiteral("^") + fromCodePoints({codeDigit(paletteNumber, rule)});
}

QString composed(const QList<Cell>& cells, const ServerRule& rule)
{
    QString code;
    for (const Cell& cell : cells)
        code += (cell.colour ? gameCaretCode(cell.colour, rule) : QString()) + cell.character;
    return code;
}

// What a server keeps of a code, as the best code weighs it: the visible characters kept whole in the
// colours the game draws them in, the first the highest bit (black in any colour where a server removes
// it), then whether any visible character is kept, then the spaces kept where one is, then the fewest
// bytes. Judged by serverName() and drawnCharacters() alone.
struct Kept {
    quint64 visible = 0;
    bool shown = false; // a visible character is kept, in its colour or not
    int spaces = 0;
    int bytes = 0;

    friend bool operator==(const Kept&, const Kept&) = default;
    [[nodiscard]] bool betterThan(const Kept& other) const
    {
        if (visible != other.visible)
            return visible > other.visible;
        if (shown != other.shown)
            return shown;
        if (spaces != other.spaces)
            return spaces > other.spaces;
        return bytes < other.bytes;
    }
};

QString described(const Kept& kept)
{
    return QStringLiteral("visible %1%2, spaces %3, %4 bytes")
        .arg(QString::number(kept.visible, 2).rightJustified(64, u'0').left(16), kept.shown ? "" : " (none)")
        .arg(kept.spaces)
        .arg(kept.bytes);
}

bool isSpace(const DrawnCharacter& c)
{
    return c.character == QStringLiteral(" ");
}

// Whether the game draws the candidate as the name: the same characters, each but a space in its colour.
bool drawsAs(const QString& candidate, const QList<DrawnCharacter>& name, const ServerRule& rule)
{
    const QList<DrawnCharacter> drawn = drawnCharacters(candidate, rule);
    if (drawn.size() != name.size())
        return false;
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        if (drawn[i].character != name[i].character ||
            (!isSpace(name[i]) && drawn[i].colourIndex != name[i].colourIndex))
            return false;
    }
    return true;
}

// `candidate` draws as `name`: where its characters stand, in code points.
Kept keptOf(const QString& candidate, const QList<DrawnCharacter>& name, const ServerRule& rule, int bytes)
{
    const QList<char32_t> points = toCodePoints(candidate);
    QList<int> nameIndex(points.size(), -1);
    for (qsizetype i = 0, character = 0; i < points.size(); ++i) {
        if (points[i] == U'^' && i + 1 < points.size() && isDrawnCode(points[i + 1], rule))
            ++i;
        else
            nameIndex[i] = int(character++);
    }
    QList<int> visibleIndex(name.size(), -1);
    for (qsizetype i = 0, visible = 0; i < name.size(); ++i) {
        if (!isSpace(name[i]))
            visibleIndex[i] = int(visible++);
    }
    const ServerName server = serverName(candidate, rule, bytes);
    const QList<DrawnCharacter> shown = drawnCharacters(server.code, rule);
    Kept kept;
    kept.bytes = int(points.size());
    for (qsizetype k = 0; k < server.drawnFrom.size(); ++k) {
        const int i = nameIndex[server.drawnFrom[k]];
        if (i < 0)
            continue; // a code's caret that the cut left
        if (isSpace(name[i])) {
            ++kept.spaces;
            continue;
        }
        kept.shown = true;
        if (shown[k].colourIndex == name[i].colourIndex || (rule.removesBlack && name[i].colourIndex == 0))
            kept.visible |= quint64(1) << (63 - visibleIndex[i]);
    }
    // Spaces alone, or around a caret that the cut left, are not the name.
    if (!kept.shown)
        kept.spaces = 0;
    return kept;
}

// The best that any code drawing as the name, or as its first characters, keeps, found by trying every code
// of those characters with up to two palette codes before each (one before a space): more codes in a row
// never change what the game draws, and a server keeps or removes each on its own; but they can fill the
// server before the character, so that is tried too.
Kept bestBySearch(const QString& code, const ServerRule& rule, int bytes)
{
    const QList<DrawnCharacter> name = drawnCharacters(code, rule);
    Kept best;
    bool found = false;
    QString candidate;
    // A code may leave out the end of the name only where the server has no room for the next character in
    // its colour, and never all of it.
    const auto leavesOutOnlyTheCut = [&](qsizetype i) {
        if (i == name.size())
            return true;
        const QString next = candidate +
                             gameCaretCode(paletteNumberForColourIndex(name[i].colourIndex), rule) +
                             name[i].character;
        return i > 0 && serverName(next, rule, bytes).taken < toCodePoints(next).size();
    };
    const std::function<void(qsizetype, int)> tryFrom = [&](qsizetype i, int colour) {
        const bool cut = serverName(candidate, rule, bytes).taken < toCodePoints(candidate).size();
        if (leavesOutOnlyTheCut(i) && drawsAs(candidate, name.first(i), rule)) {
            Kept kept = keptOf(candidate, name, rule, bytes);
            // Bytes weigh only among codes of the whole name that the server takes whole.
            if (i < name.size() || cut)
                kept.bytes = bytes + 1;
            if (!found || kept.betterThan(best))
                best = kept;
            found = true;
        }
        // What the server cuts changes nothing it keeps.
        if (i == name.size() || cut)
            return;
        const bool space = isSpace(name[i]);
        const auto add = [&](const QString& gap, int next) {
            if (!space && next != name[i].colourIndex)
                return;
            candidate += gap + name[i].character;
            tryFrom(i + 1, next);
            candidate.chop(gap.size() + name[i].character.size());
        };
        add(QString(), colour);
        for (int last = 1; last <= PaletteSize; ++last) {
            const int next = last % PaletteSize;
            add(gameCaretCode(last, rule), next);
            for (int first = 1; first <= PaletteSize && !space; ++first)
                add(gameCaretCode(first, rule) + gameCaretCode(last, rule), next);
        }
        if (!space) {
            const QString own = gameCaretCode(paletteNumberForColourIndex(name[i].colourIndex), rule);
            QString fill = own + own + own;
            while (toCodePoints(candidate + fill).size() < bytes)
                fill += own;
            const QString filled = candidate + fill + name[i].character;
            if (serverName(filled, rule, bytes).taken < toCodePoints(filled).size())
                add(fill, name[i].colourIndex);
        }
    };
    tryFrom(0, WhiteIndex);
    return best;
}

void checkBest(const QString& code, const ServerRule& rule, int bytes)
{
    const QString best = bestCode(code, rule, bytes);
    const QList<DrawnCharacter> name = drawnCharacters(code, rule);
    const QString context = code + " (" + QString::number(bytes) + " bytes) -> " + best;
    QVERIFY2(drawsAs(best, name.first(std::min(name.size(), drawnCharacters(best, rule).size())), rule),
             qPrintable(context));
    // Cut clean: the server takes all of it, unless it has no room even for the first character.
    QVERIFY2(serverName(best, rule, bytes).taken == toCodePoints(best).size() ||
                 drawnCharacters(best, rule).size() == 1,
             qPrintable(context));
    Kept kept = keptOf(best, name, rule, bytes);
    Kept searched = bestBySearch(code, rule, bytes);
    // A code the server cuts, or one that leaves out the end, fills what the server takes: its bytes decide
    // nothing, and any code that holds the whole name and is taken whole is shorter.
    if (drawnCharacters(best, rule).size() < name.size() ||
        serverName(best, rule, bytes).taken < toCodePoints(best).size())
        kept.bytes = bytes + 1;
    QVERIFY2(kept == searched,
             qPrintable(context + ": " + described(kept) + " against " + described(searched)));
}

// Every name of `cells` cells, or `names` random ones (0 for every name), of the characters, each in each
// of the colours (palette numbers, 0 for uncoloured); until a check fails.
void forNames(int cells, int names, const QStringList& characters, const QList<int>& colours,
              const ServerRule& rule, const std::function<void(const QString&)>& check)
{
    if (names) {
        QRandomGenerator generator(26 + cells);
        for (int n = 0; n < names && !QTest::currentTestFailed(); ++n) {
            QList<Cell> name;
            for (int i = 0; i < cells; ++i)
                name.append({characters[generator.bounded(int(characters.size()))],
                             colours[generator.bounded(int(colours.size()))]});
            check(composed(name, rule));
        }
        return;
    }
    QList<Cell> name(cells);
    const std::function<void(int)> every = [&](int i) {
        if (i == cells) {
            check(composed(name, rule));
            return;
        }
        for (const QString& character : characters) {
            for (const int colour : colours) {
                if (QTest::currentTestFailed())
                    return;
                name[i] = {character, colour};
                every(i + 1);
            }
        }
    };
    every(0);
}

} // namespace

class TestGameRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void draws_data();
    void draws();
    void gameColoursAreTheSwatches();
    void drawsAsTheGameModuleDoes_data();
    void drawsAsTheGameModuleDoes();
    void blackIsWrittenSoThatItDrawsBlack_data();
    void blackIsWrittenSoThatItDrawsBlack();
    void namesTheGameWillNotSend_data();
    void namesTheGameWillNotSend();
    void serverKeeps_data();
    void serverKeeps();
    void best_data();
    void best();
    void bestIsTheBestOfAllCodes_data();
    void bestIsTheBestOfAllCodes();
    void fittingCodesChangeOnlyToKeepMore_data();
    void fittingCodesChangeOnlyToKeepMore();
    void issueNames_data();
    void issueNames();
    void gameCodeChangesOnlyWhatServersWouldLose_data();
    void gameCodeChangesOnlyWhatServersWouldLose();
    void fourRunsOfColourReachServersWhole();
    void cutNamesAreCutClean_data();
    void cutNamesAreCutClean();
    void gameServerNameSaysTheCut();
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

void TestGameRules::drawsAsTheGameModuleDoes_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<DrawnCharacter>>("drawn");

    QTest::newRow("Quake 3: ^8 is black")
        << Game::Quake3 << "^8X^0Y" << QList<DrawnCharacter>{{"X", 0}, {"Y", 0}};
    QTest::newRow("Quake 3: ^9, ^a and ^Z are codes")
        << Game::Quake3 << "^9a^ab^Zc" << QList<DrawnCharacter>{{"a", 1}, {"b", 1}, {"c", 2}};
    QTest::newRow("OpenArena: ^8 is orange, ^0 black")
        << Game::OpenArena << "^8X^0Y" << QList<DrawnCharacter>{{"X", OrangeIndex}, {"Y", 0}};
    QTest::newRow("OpenArena: ^9, ^a and ^Z are text in the colour before")
        << Game::OpenArena << "^2a^9b^ac^Z"
        << QList<DrawnCharacter>{{"a", 2}, {"^", 2}, {"9", 2}, {"b", 2}, {"^", 2},
                                 {"a", 2}, {"c", 2}, {"^", 2}, {"Z", 2}};
    QTest::newRow("OpenArena: two carets, then a code")
        << Game::OpenArena << "^^1A" << QList<DrawnCharacter>{{"^", 7}, {"A", 1}};
    QTest::newRow("OpenArena: every digit code")
        << Game::OpenArena << "^0a^1b^2c^3d^4e^5f^6g^7h^8i"
        << QList<DrawnCharacter>{{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3},          {"e", 4},
                                 {"f", 5}, {"g", 6}, {"h", 7}, {"i", OrangeIndex}};
}

void TestGameRules::drawsAsTheGameModuleDoes()
{
    QFETCH(Game, game);
    QFETCH(QString, code);
    QFETCH(QList<DrawnCharacter>, drawn);

    QCOMPARE(drawnCharacters(code, serverRule(game)), drawn);
    // OpenArena's module draws its ^8 in orange, a colour of its own.
    QCOMPARE(gameColour(OrangeIndex), colourFromRgb(255, 109, 0));
}

void TestGameRules::blackIsWrittenSoThatItDrawsBlack_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("code");

    // Sixteen letters in four runs, the black ones black wherever the game draws them.
    QTest::newRow("Quake 3") << Game::Quake3 << everyCharacterCoded("^8", "abcd") + FourRuns.mid(12)
                             << QStringLiteral("^8abcd^2efgh^3ijkl^4mnop");
    QTest::newRow("OpenArena") << Game::OpenArena << everyCharacterCoded("^0", "abcd") + FourRuns.mid(12)
                               << QStringLiteral("^0abcd^2efgh^3ijkl^4mnop");
    // A typed ^8 is OpenArena's orange, which no swatch writes: the name stays as the player made it.
    QTest::newRow("OpenArena, typed orange") << Game::OpenArena << "^^8x" + FourRuns << "^^8x" + FourRuns;
}

void TestGameRules::blackIsWrittenSoThatItDrawsBlack()
{
    QFETCH(Game, game);
    QFETCH(QString, plain);
    QFETCH(QString, code);
    const ServerRule& rule = serverRule(game);

    QCOMPARE(gameCode(plain, rule), code);
    QCOMPARE(drawnCharacters(gameCode(plain, rule), rule), drawnCharacters(plain, rule));
}

void TestGameRules::namesTheGameWillNotSend_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("refused");

    QTest::newRow("backslash") << "^1a\\b"
                               << "\\";
    QTest::newRow("semicolon") << "a;b"
                               << ";";
    QTest::newRow("double quote") << "\"a\""
                                  << "\"";
    QTest::newRow("the first of several") << "a;b\\c"
                                          << ";";
    QTest::newRow("carets, slashes and dots go") << "^/.:'`^^" << QString();
}

void TestGameRules::namesTheGameWillNotSend()
{
    QFETCH(QString, code);
    QFETCH(QString, refused);

    QCOMPARE(characterTheGameWillNotSend(code).value_or(QString()), refused);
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

void TestGameRules::best_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("best");

    const Game q3 = Game::Quake3;
    const Game oa = Game::OpenArena;
    QTest::newRow("repeated code") << q3 << "^1A^1b" << 35 << "^1Ab";
    QTest::newRow("repeated after a space") << q3 << "^1A b^1c" << 35 << "^1A bc";
    QTest::newRow("four runs of colour") << q3 << FourRuns << 35 << "^1Abcd^2efgh^3ijkl^4mnop";
    QTest::newRow("other codes kept") << q3 << "^1A^2b^1c" << 35 << "^1A^2b^1c";
    QTest::newRow("white at the start") << q3 << "^7A^7b" << 35 << "Ab";
    QTest::newRow("white after white") << q3 << "A^7b" << 35 << "Ab";
    QTest::newRow("code on a space") << q3 << "^1A^2 ^1b" << 35 << "^1A b";
    QTest::newRow("code the next one overrides") << q3 << "^1A^2^3b" << 35 << "^1A^3b";
    QTest::newRow("code at the end") << q3 << "^1Ab^2" << 35 << "^1Ab";
    QTest::newRow("repeated black") << q3 << "^8A^8b" << 35 << "^8Ab";
    // The colour a black letter borrows on a Quake 3 server is not worth a byte.
    QTest::newRow("Quake 3: colour before black") << q3 << "^1A^2 ^8b" << 35 << "^1A ^8b";
    QTest::newRow("OpenArena: black kept") << oa << "^1A^2 ^0b" << 35 << "^1A ^0b";
    QTest::newRow("repeated codes in a row") << q3 << "^2^2^2A" << 35 << "^2A";
    // A code before the spaces keeps them, for no more bytes.
    QTest::newRow("leading spaces kept") << q3 << "  ^1A^1b" << 35 << "^1  Ab";
    QTest::newRow("OpenArena: leading spaces kept") << oa << "  ^1A^1b" << 35 << "^1  Ab";
    QTest::newRow("leading spaces kept for two bytes") << q3 << "  A" << 35 << "^7  A";
    QTest::newRow("leading spaces not worth a letter") << q3 << "  AB" << 4 << "  AB";
    QTest::newRow("Quake 3: black keeps leading spaces for no byte") << q3 << "  ^8A" << 3 << "^8  A";
    QTest::newRow("coloured spaces keep a run short") << q3 << "^1A ^1 ^1 ^1 b" << 35 << "^1A   ^1 b";
    QTest::newRow("fourth space not worth a letter") << q3 << "^1A    bc" << 9 << "^1A    bc";
    QTest::newRow("code after a drawn caret") << q3 << "^1A^^1b" << 35 << "^1A^^1b";
    QTest::newRow("drawn caret between repeats") << q3 << "^1A^!^1b" << 35 << "^1A^!b";
    QTest::newRow("non-Latin-1 kept")
        << q3 << QStringLiteral("^5\U0001F600^5\u00e9") << 35 << QStringLiteral("^5\U0001F600\u00e9");
    QTest::newRow("no codes") << q3 << "plain" << 35 << "plain";
    // Quake 3 pairs a caret it kept with a letter after a black code it removed; a colour first stops it.
    QTest::newRow("Quake 3: caret before black") << q3 << "^1^^8p" << 35 << "^1^^1^8p";
    QTest::newRow("OpenArena: caret before black") << oa << "^1^^0p" << 35 << "^1^^0p";
    // The smallest name where the shortest code of the same name lost a caret and a letter on Quake 3.
    QTest::newRow("Quake 3: two red carets, black p and Z") << q3 << "^1^^1^^8p^8Z" << 35 << "^1^^^1^8pZ";
    QTest::newRow("OpenArena: two red carets, black p and Z") << oa << "^1^^1^^0p^0Z" << 35 << "^1^^^0pZ";
    QTest::newRow("Quake 3: black caret before black") << q3 << "^8^^8p" << 35 << "^8^^7^8p";
}

void TestGameRules::best()
{
    QFETCH(Game, game);
    QFETCH(QString, code);
    QFETCH(int, bytes);
    QFETCH(QString, best);

    QCOMPARE(bestCode(code, serverRule(game), bytes), best);
    if (drawnCharacters(code).size() <= 6)
        checkBest(code, serverRule(game), bytes);
}

void TestGameRules::bestIsTheBestOfAllCodes_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("names"); // 0 for every name
    // Letters (p makes a black code), a caret, a space, a digit and a character a server shows as ".".
    QTest::addColumn<QStringList>("characters");
    const QStringList characters{"a", "p", "^", " ", "1", "\u00e9"};
    // Palette numbers, 0 for uncoloured: all of them but where a row says otherwise.
    QTest::addColumn<QList<int>>("colours");
    const QList<int> colours{0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (const Game game : {Game::Quake3, Game::OpenArena}) {
        const char* name = serverRule(game).gameName;
        for (int cells = 1; cells <= 2; ++cells)
            QTest::addRow("%s: every name of %d cells", name, cells)
                << game << cells << 0 << characters << colours;
        // Every code of five cells is a great many: a few names of each length.
        for (const auto& [cells, names] : {std::pair{3, 60}, std::pair{4, 20}, std::pair{5, 6}})
            QTest::addRow("%s: random names of %d cells", name, cells)
                << game << cells << names << characters << colours;
    }
    // Carets and black digits, where OpenArena's server, removing a code, brings the caret before it to the
    // digit after it.
    QTest::newRow("OpenArena: every name of carets and digits, black or not, of 4 cells")
        << Game::OpenArena << 4 << 0 << QStringList{"^", "1"} << QList<int>{0, 8};
}

void TestGameRules::bestIsTheBestOfAllCodes()
{
    QFETCH(Game, game);
    QFETCH(int, cells);
    QFETCH(int, names);
    QFETCH(QStringList, characters);
    QFETCH(QList<int>, colours);
    const ServerRule& rule = serverRule(game);

    // Every limit from a byte to all of the name.
    forNames(cells, names, characters, colours, rule, [&](const QString& code) {
        for (int bytes = 1; bytes <= int(code.size()) + 1 && !QTest::currentTestFailed(); ++bytes)
            checkBest(code, rule, bytes);
    });
}

void TestGameRules::fittingCodesChangeOnlyToKeepMore_data()
{
    bestIsTheBestOfAllCodes_data();
}

void TestGameRules::fittingCodesChangeOnlyToKeepMore()
{
    QFETCH(Game, game);
    QFETCH(int, cells);
    QFETCH(int, names);
    QFETCH(QStringList, characters);
    QFETCH(QList<int>, colours);
    const ServerRule& rule = serverRule(game);

    // The composed code unless the chosen one keeps more of the name; never less than any code tried keeps.
    // Bytes aside.
    forNames(cells, names, characters, colours, rule, [&](const QString& code) {
        const QString chosen = gameCode(code, rule);
        const QList<DrawnCharacter> name = drawnCharacters(code, rule);
        Kept kept = keptOf(chosen, name, rule, ServerNameBytes);
        Kept composed = keptOf(code, name, rule, ServerNameBytes);
        Kept best = bestBySearch(code, rule, ServerNameBytes);
        kept.bytes = composed.bytes = best.bytes = 0;
        const QString context = code + " -> " + chosen + ": " + described(kept) + ", as composed " +
                                described(composed) + ", best tried " + described(best);
        QVERIFY2(
            drawsAs(chosen, name.first(std::min(name.size(), drawnCharacters(chosen, rule).size())), rule),
            qPrintable(context));
        QVERIFY2(chosen == code || kept.betterThan(composed), qPrintable(context));
        QVERIFY2(!best.betterThan(kept), qPrintable(context));
    });
}

void TestGameRules::issueNames_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("serverCode");
    QTest::addColumn<int>("sentBytes");
    QTest::addColumn<QStringList>("reasons");

    for (const BestCodeCase& row : bestCodeCases())
        QTest::addRow("%s: %s", serverRule(row.game).gameName, row.name)
            << row.game << row.plainCode << row.code << row.serverCode << row.sentBytes << row.reasons;
}

void TestGameRules::issueNames()
{
    QFETCH(Game, game);
    QFETCH(QString, plain);
    QFETCH(QString, code);
    QFETCH(QString, serverCode);

    QFETCH(int, sentBytes);
    QFETCH(QStringList, reasons);

    QCOMPARE(gameCode(plain, serverRule(game)), code);
    const ServerName name = serverName(code, serverRule(game));
    QCOMPARE(name.code, serverCode);
    QCOMPARE(name.sentBytes, sentBytes);
    QCOMPARE(name.reasons, reasons);
}

void TestGameRules::gameCodeChangesOnlyWhatServersWouldLose_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("code");

    const Game q3 = Game::Quake3;
    const Game oa = Game::OpenArena;
    const QString thirtyFive =
        everyCharacterCoded(QStringLiteral("^1"), QStringLiteral("Abcdefghijk")) + "xy";
    QTest::newRow("short with repeats") << q3 << "^1A^1b"
                                        << "^1A^1b";
    QTest::newRow("35 bytes with repeats") << q3 << thirtyFive << thirtyFive;
    QTest::newRow("36 bytes") << q3 << thirtyFive + "z"
                              << "^1Abcdefghijkxyz";
    QTest::newRow("four runs of colour") << q3 << FourRuns << "^1Abcd^2efgh^3ijkl^4mnop";
    QTest::newRow("fully coloured, cut clean")
        << q3 << rainbowName(16) << "^1A^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k";
    // 36 bytes where white codes and a code on a space can go: 34 bytes reach a server whole.
    QTest::newRow("white and a space") << q3 << "^1A^2b^3c^4d^7e^7f^5 ^6g^1h^2i^3j^4k"
                                       << "^1A^2b^3c^4d^7ef ^6g^1h^2i^3j^4k";
    // Codes that fit but lose characters on the server: the server would show the name as UnnamedPlayer.
    QTest::newRow("Quake 3: typed caret before black") << q3 << "^1^^8x"
                                                       << "^1^^1^8x";
    QTest::newRow("Quake 3: leading spaces and a fourth in a row") << q3 << "  ^6    ^7k"
                                                                   << "^7   ^7   k";
    QTest::newRow("OpenArena: leading spaces and a fourth in a row") << oa << "  ^6    ^7k"
                                                                     << "^7   ^7   k";
    // What the server changes but no code keeps: the name stays as composed.
    QTest::newRow("Quake 3: black in the colour before") << q3 << "^1A^8B"
                                                         << "^1A^8B";
    QTest::newRow("Quake 3: a letter shown as .")
        << q3 << QStringLiteral("^1Andr\u00e9") << QStringLiteral("^1Andr\u00e9");
    QTest::newRow("OpenArena: colours removed") << oa << "^0Black"
                                                << "^0Black";
    QTest::newRow("Quake 3: nothing shows") << q3 << "^1 ^2 "
                                            << "^1 ^2 ";
    QTest::newRow("OpenArena: nothing shows") << oa << "^1 ^2 "
                                              << "^1 ^2 ";
}

void TestGameRules::gameCodeChangesOnlyWhatServersWouldLose()
{
    QFETCH(Game, game);
    QFETCH(QString, plain);
    QFETCH(QString, code);

    QCOMPARE(gameCode(plain, serverRule(game)), code);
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

void TestGameRules::cutNamesAreCutClean_data()
{
    QTest::addColumn<Game>("game");
    for (const ServerRule& rule : ServerRules)
        QTest::newRow(rule.gameName) << rule.game;
}

void TestGameRules::cutNamesAreCutClean()
{
    QFETCH(Game, game);
    const ServerRule& rule = serverRule(game);

    // A stray caret: the server cut a colour code in two. A dangling code: what it keeps ends in a code.
    const auto endsInCode = [&](const QList<char32_t>& points, qsizetype end) {
        bool code = false;
        for (qsizetype i = 0; i < end; ++i) {
            code = serverbytes::startsDrawnCode(points, i, rule) && i + 1 < end;
            i += code;
        }
        return code;
    };
    const auto strayAndDangling = [&](const QString& code) {
        const ServerName server = serverName(code, rule);
        const QList<char32_t> sent = toCodePoints(code);
        const QList<char32_t> kept = toCodePoints(server.code);
        const bool stray =
            server.taken < sent.size() && serverbytes::startsDrawnCode(sent, server.taken - 1, rule);
        return std::pair{int(stray), int(!stray && endsInCode(kept, kept.size()))};
    };
    int tooLong = 0;
    std::pair<int, int> composed{0, 0};
    int cut = 0;
    int notAsWritten = 0;
    for (const QString& name : randomColouredNames(5000)) {
        if (toCodePoints(name).size() <= ServerNameBytes)
            continue;
        ++tooLong;
        const auto [stray, dangling] = strayAndDangling(name);
        composed.first += stray;
        composed.second += dangling;
        const QString code = gameCode(name, rule);
        const ServerName server = serverName(code, rule);
        cut += server.taken < toCodePoints(code).size() || strayAndDangling(code) != std::pair{0, 0};
        // A space before the first code is the only thing the server may leave out: it would cost a
        // character at the end.
        QString shown = code;
        while (shown.startsWith(u' '))
            shown.remove(0, 1);
        notAsWritten += server.code != shown;
    }
    // The count sees both faults: as composed, the names end in a code; the shortest code that holds the
    // whole name can end in half of one.
    QVERIFY(tooLong > 2000);
    QCOMPARE(composed.second, tooLong);
    QCOMPARE(strayAndDangling("^2G^3l^4i^5n^6t^7w^1o^2r^3k ^5R^6o^7c"), std::pair(1, 0));
    QCOMPARE(cut, 0);
    QCOMPARE(notAsWritten, 0);
}

void TestGameRules::gameServerNameSaysTheCut()
{
    // Each character in another colour: twelve reach the server, and nothing after them.
    const QString name = QStringLiteral("^2G^3l^4i^5n^6t^7w^1o^2r^3k^4 ^5R^6o^7c^1k^2s^3!");
    for (const ServerRule& rule : ServerRules) {
        QCOMPARE(gameCode(name, rule), QStringLiteral("^2G^3l^4i^5n^6t^7w^1o^2r^3k ^5R^6o"));
        const ServerName server = gameServerName(name, rule);
        QCOMPARE(server.code, QStringLiteral("^2G^3l^4i^5n^6t^7w^1o^2r^3k ^5R^6o"));
        QCOMPARE(server.reasons, QStringList{"cut after 12 characters"});
    }
    // What fits is said as before.
    QCOMPARE(gameServerName("^1A^8B", ServerRules[0]).reasons,
             QStringList{"black shows as the colour before it"});
    QVERIFY(gameServerName(FourRuns, ServerRules[0]).reasons.isEmpty());
}

QTEST_GUILESS_MAIN(TestGameRules)
#include "tst_gamerules.moc"
