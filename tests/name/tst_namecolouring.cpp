/*
 * Checks name colouring against each server rule. fitToServer must recolour a sixteen-cell name so
 * its game code reaches the server whole, and must keep the colours of earlier characters where it
 * can. patternColours must lay its rainbow, alternate, gradient and random colourings, and these
 * must also reach the server whole. cellsOf builds the cells and everyColour colours them;
 * recoloured lays a fitted or patterned list back over the cells. checkWhole then turns the cells
 * into plain code, game code and the server's name to test the result. The random names and
 * colourings are seeded, so each run checks the same cases.
 */
#include "name/characters.h"
#include "name/codesearch.h"
#include "name/gamerules.h"
#include "name/namecolouring.h"
#include "name/palette.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <functional>

// Registers the enums so QTest data columns and QFETCH can carry them.
Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(ColourPattern)

namespace
{

// Sixteen cells: the text's characters, one a cell, in the colours given (0 for none), the rest empty.
QList<ColouredCell> cellsOf(const QString& text, const QList<int>& colours)
{
    // Cells past the text stay default-constructed, which the tests treat as empty; the text must
    // have at most sixteen code points, as cells[i] goes no further.
    QList<ColouredCell> cells(16);
    // Splitting by code point means a character outside the basic plane still takes one cell.
    const QList<char32_t> points = toCodePoints(text);
    for (qsizetype i = 0; i < points.size(); ++i)
        cells[i] = {fromCodePoints({points[i]}), colours.value(i)};
    return cells;
}

// Each character in the next colour of 1 to 7, from the one given.
QList<int> everyColour(int characters, int first = 1)
{
    QList<int> colours;
    for (int i = 0; i < characters; ++i)
        colours.append((first - 1 + i) % 7 + 1);
    return colours;
}

// Lays the colours over the cells by index; colours needs at least as many entries as cells, which
// is why fitChangesTheFewest pads its list to sixteen.
QList<ColouredCell> recoloured(QList<ColouredCell> cells, const QList<int>& colours)
{
    for (qsizetype i = 0; i < cells.size(); ++i)
        cells[i].paletteNumber = colours[i];
    return cells;
}

// The whole name reaches the server: the code fits and the server keeps every character of it.
void checkWhole(const QList<ColouredCell>& cells, const ServerRule& rule, const QString& context)
{
    // The three checks are that the code fits within ServerNameBytes code points, that the server
    // takes all of it, and that it draws as many characters as the uncoloured plain code.
    const QString plain = plainCodeOf(cells, rule);
    const QString code = gameCode(plain, rule);
    const ServerName server = serverName(code, rule);
    QVERIFY2(toCodePoints(code).size() <= ServerNameBytes, qPrintable(context + ": " + code));
    QVERIFY2(server.taken == toCodePoints(code).size(), qPrintable(context + ": " + code));
    QVERIFY2(drawnCharacters(code, rule).size() == drawnCharacters(plain, rule).size(),
             qPrintable(context + ": " + code));
}

// Sixteen characters with one space at index 9, filling every cell.
const QString Glintwork = QStringLiteral("Glintwork Rocks!");

} // namespace

// Each slot runs as one test case, and a _data slot supplies the rows its namesake runs once each.
class TestNameColouring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitsTheCommonestName();
    void fitReachesServersWhole_data();
    void fitReachesServersWhole();
    void fitChangesTheFewest_data();
    void fitChangesTheFewest();
    void fitLeavesWhatFits();
    void fitKeepsBlack();
    void patterns_data();
    void patterns();
    void patternsReachServersWhole_data();
    void patternsReachServersWhole();
    void randomDiffersFromUseToUse();
};

void TestNameColouring::fitsTheCommonestName()
{
    const QList<ColouredCell> cells = cellsOf(Glintwork, everyColour(16, 2));
    for (const ServerRule& rule : ServerRules) {
        // With a new colour at every character the name reaches no rule's server whole, so every
        // rule must fit it.
        QVERIFY(!reachesServerWhole(plainCodeOf(cells, rule), rule));
        const FittedColours fitted = fitToServer(cells, rule);
        QCOMPARE(fitted.result, FitResult::Fitted);
        // The first characters keep their colours: "Rocks" takes the colour of the k before it and of the "!"
        // after it, and the space takes its run's colour and no code. (Five turned white, the colour the
        // game starts with, would do as well.)
        QCOMPARE(fitted.changed, 5);
        // everyColour(16, 2) gives the space 4, then R 5, o 6, c 7, k 1, s 2 and "!" 3, while the
        // k at index 8 is already 3. Setting indexes 9 to 15 to 3 therefore changes only R, o, c,
        // k and s.
        QCOMPARE(fitted.colours.first(9), everyColour(9, 2));
        QCOMPARE(fitted.colours.mid(9, 7), QList<int>(7, 3));
        checkWhole(recoloured(cells, fitted.colours), rule, Glintwork);
    }
}

void TestNameColouring::fitReachesServersWhole_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("text");
    // Every rule gets forty-eight rows: three texts, each cut by the test to 1 to 16 characters.
    for (const ServerRule& rule : ServerRules) {
        for (int characters = 1; characters <= 16; ++characters) {
            QTest::addRow("%s: %d letters", rule.gameName, characters)
                << rule.game << characters << Glintwork;
            QTest::addRow("%s: %d with carets before letters", rule.gameName, characters)
                << rule.game << characters << "^a^b^c^d^e^f^g^h";
            QTest::addRow("%s: %d with spaces", rule.gameName, characters)
                << rule.game << characters << "a  b    c d e f";
        }
    }
}

void TestNameColouring::fitReachesServersWhole()
{
    QFETCH(Game, game);
    QFETCH(int, characters);
    QFETCH(QString, text);
    const ServerRule& rule = serverRule(game);
    const QList<ColouredCell> cells = cellsOf(text.left(characters), everyColour(characters, 3));
    const FittedColours fitted = fitToServer(cells, rule);
    const bool fits = reachesServerWhole(plainCodeOf(cells, rule), rule);
    // Names without black are never expected to be CannotFit. The expected result follows from
    // whether the unfitted name already reaches the server whole.
    QCOMPARE(fitted.result, fits ? FitResult::AlreadyFits : FitResult::Fitted);
    checkWhole(recoloured(cells, fitted.colours), rule, text);
}

void TestNameColouring::fitChangesTheFewest_data()
{
    QTest::addColumn<Game>("game");
    for (const ServerRule& rule : ServerRules)
        QTest::newRow(rule.gameName) << rule.game;
}

void TestNameColouring::fitChangesTheFewest()
{
    QFETCH(Game, game);
    const ServerRule& rule = serverRule(game);
    // Names that need one or two characters recoloured, against every colouring that changes that few: none
    // with fewer reaches the server whole, and none that keeps an earlier character's colour.
    QRandomGenerator generator(37);
    const QString characters = QStringLiteral("ab^1 ");
    int checked = 0;
    while (checked < 12) {
        // bounded(12, 14) excludes 14, so names have 12 or 13 characters; their colours are 1 to
        // 7, never 0 or black.
        const int length = int(generator.bounded(12, 14));
        QString text;
        QList<int> colours;
        for (int i = 0; i < length; ++i) {
            text += characters[int(generator.bounded(int(characters.size())))];
            colours.append(int(generator.bounded(1, 8)));
        }
        const QList<ColouredCell> cells = cellsOf(text, colours);
        const FittedColours fitted = fitToServer(cells, rule);
        // Only names that fitting solved with at most two changes are compared, since the search
        // below tries no more than two; drawing goes on until twelve such names are found.
        if (fitted.result != FitResult::Fitted || fitted.changed > 2)
            continue;
        ++checked;
        // Changes by position, the first the highest, of the first colouring found with the fewest.
        std::optional<std::pair<int, quint32>> fewest;
        QList<int> trying = colours;
        const auto visible = [&](int i) { return cells[i].text != " "; };
        // Depth-first search: each call tests the current colouring, then gives one visible
        // position at or after from each of its six other colours, with at most left further
        // changes.
        const std::function<void(int, int, quint32)> tryFrom = [&](int from, int left, quint32 mask) {
            QList<int> all = trying;
            // Pads with 0 so recoloured has a colour for each of the sixteen cells.
            all.resize(16);
            const int changes = std::popcount(mask);
            if (reachesServerWhole(plainCodeOf(recoloured(cells, all), rule), rule)) {
                // Strict < keeps the first colouring found for a given mask; only the mask and
                // count are compared with fitting, not the colours chosen.
                if (!fewest || std::pair{changes, mask} < *fewest)
                    fewest = std::pair{changes, mask};
            }
            if (left == 0)
                return;
            for (int i = from; i < length; ++i) {
                if (!visible(i))
                    continue;
                for (int colour = 1; colour <= 7; ++colour) {
                    if (colour == colours[i])
                        continue;
                    trying[i] = colour;
                    tryFrom(i + 1, left - 1, mask | 1u << (31 - i));
                }
                // Restoring the colour before moving on means each branch differs from the name
                // only where its mask says.
                trying[i] = colours[i];
            }
        };
        // Starting from an empty mask also tests the name as given, at zero changes.
        tryFrom(0, 2, 0);
        QVERIFY(fewest);
        quint32 fittedMask = 0;
        for (int i = 0; i < length; ++i) {
            // A space takes its run's colour, which is no change to what shows.
            if (visible(i) && fitted.colours[i] != colours[i])
                fittedMask |= 1u << (31 - i);
        }
        QCOMPARE(fitted.changed, fewest->first);
        QCOMPARE(fittedMask, fewest->second);
    }
}

void TestNameColouring::fitLeavesWhatFits()
{
    // Five characters already reach every server whole, so fitting returns the colours untouched,
    // including 0 for the uncoloured r and for the empty cells.
    const QList<ColouredCell> cells = cellsOf(QStringLiteral("Lazer"), {1, 2, 3, 4, 0});
    for (const ServerRule& rule : ServerRules) {
        const FittedColours fitted = fitToServer(cells, rule);
        QCOMPARE(fitted.result, FitResult::AlreadyFits);
        QCOMPARE(fitted.colours, (QList<int>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
}

void TestNameColouring::fitKeepsBlack()
{
    // Black among colours: the black characters stay black and no other turns black.
    QList<int> colours = everyColour(16);
    // Indexes 0, 4, 8 and 12 become black (8), so the name starts black.
    for (int i = 0; i < 16; i += 4)
        colours[i] = 8;
    const QList<ColouredCell> cells = cellsOf(QStringLiteral("abcdefghijklmnop"), colours);
    for (const ServerRule& rule : ServerRules) {
        const FittedColours fitted = fitToServer(cells, rule);
        QCOMPARE(fitted.result, FitResult::Fitted);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(fitted.colours[i] == 8, i % 4 == 0);
        checkWhole(recoloured(cells, fitted.colours), rule, "black");
        // Written as the game draws black in play.
        const QString code = gameCode(plainCodeOf(recoloured(cells, fitted.colours), rule), rule);
        // Index 0 is black, so the code opens with the rule's own black digit before the a.
        QVERIFY2(code.startsWith(QStringLiteral("^") + QChar(rule.blackDigit) + "a"), qPrintable(code));
    }
    // Black and red by turns cannot fit while black stays black.
    QList<int> turns;
    // Even indexes black, odd ones red, so no two neighbours share a colour.
    for (int i = 0; i < 16; ++i)
        turns.append(i % 2 ? 1 : 8);
    const FittedColours fitted =
        fitToServer(cellsOf(QStringLiteral("abcdefghijklmnop"), turns), serverRule(Game::OpenArena));
    QCOMPARE(fitted.result, FitResult::CannotFit);
    // On CannotFit the colours come back as given.
    QCOMPARE(fitted.colours.first(16), turns);
}

void TestNameColouring::patterns_data()
{
    QTest::addColumn<ColourPattern>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("colours");
    QTest::addColumn<QList<int>>("laid");

    const QList<int> none;
    // Rainbow lays 1, 3, 2, 5, 4, 6, which the palette gives as red, yellow, green, light blue,
    // dark blue and purple.
    QTest::newRow("rainbow, one a character")
        << ColourPattern::Rainbow << "abcdef" << none << QList<int>{1, 3, 2, 5, 4, 6};
    QTest::newRow("rainbow over three") << ColourPattern::Rainbow << "abc" << none << QList<int>{1, 3, 2};
    // Sixteen characters in six runs: 16 = 6 × 2 + 4, so the first four runs take three characters
    // and the last two take two.
    QTest::newRow("rainbow in runs, the longer first")
        << ColourPattern::Rainbow << "abcdefghijklmnop" << none
        << QList<int>{1, 1, 1, 3, 3, 3, 2, 2, 2, 5, 5, 5, 4, 4, 6, 6};
    // The space at index 2 takes b's 3 and starts no run of its own, so c takes the next colour.
    QTest::newRow("a space takes its run's colour")
        << ColourPattern::Rainbow << "ab cdef" << none << QList<int>{1, 3, 3, 2, 5, 4, 6};
    QTest::newRow("alternate: red and white")
        << ColourPattern::Alternate << "abcd" << none << QList<int>{1, 7, 1, 7};
    // The 0 and the repeated 4 are passed over, so the two colours are 4 then 2.
    QTest::newRow("alternate: the name's first two colours")
        << ColourPattern::Alternate << "abcd" << QList<int>{0, 4, 4, 2} << QList<int>{4, 2, 4, 2};
    // Sixteen characters leave room for nine codes.
    QTest::newRow("alternate: as many runs as fit")
        << ColourPattern::Alternate << "abcdefghijklmnop" << none
        << QList<int>{1, 1, 7, 7, 1, 1, 7, 7, 1, 1, 7, 7, 1, 1, 7, 1};
    // In each gradient row the ends are the first and last given colours; here red 1 to dark blue
    // 4 goes through purple 6, in three runs of two.
    QTest::newRow("gradient: red to blue the shorter way")
        << ColourPattern::Gradient << "abcdef" << QList<int>{1, 1, 1, 1, 1, 4}
        << QList<int>{1, 1, 6, 6, 4, 4};
    QTest::newRow("gradient: yellow to cyan")
        << ColourPattern::Gradient << "abc" << QList<int>{3, 0, 5} << QList<int>{3, 2, 5};
    // With white or black at an end no colour comes between, and four characters split two and
    // two.
    QTest::newRow("gradient: white at an end")
        << ColourPattern::Gradient << "abcd" << QList<int>{7, 0, 0, 1} << QList<int>{7, 7, 1, 1};
    QTest::newRow("gradient: black at an end")
        << ColourPattern::Gradient << "abcd" << QList<int>{8, 2, 3, 3} << QList<int>{8, 8, 3, 3};
}

void TestNameColouring::patterns()
{
    QFETCH(ColourPattern, pattern);
    QFETCH(QString, text);
    QFETCH(QList<int>, colours);
    QFETCH(QList<int>, laid);
    for (const ServerRule& rule : ServerRules) {
        const QList<int> result = patternColours(cellsOf(text, colours), pattern, rule);
        // Every rule must give the same layout, with 0 in the cells past the text.
        QCOMPARE(result.first(laid.size()), laid);
        QCOMPARE(result.mid(laid.size()), QList<int>(16 - laid.size(), 0));
    }
}

void TestNameColouring::patternsReachServersWhole_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<ColourPattern>("pattern");
    QTest::addColumn<QString>("text");
    const QList<std::pair<const char*, ColourPattern>> patterns{{"rainbow", ColourPattern::Rainbow},
                                                                {"alternate", ColourPattern::Alternate},
                                                                {"gradient", ColourPattern::Gradient},
                                                                {"random", ColourPattern::Random}};
    for (const ServerRule& rule : ServerRules) {
        for (const auto& [name, pattern] : patterns) {
            for (int characters = 1; characters <= 16; ++characters) {
                QTest::addRow("%s: %s, %d letters", rule.gameName, name, characters)
                    << rule.game << pattern << Glintwork.left(characters);
                QTest::addRow("%s: %s, %d with carets", rule.gameName, name, characters)
                    << rule.game << pattern << QStringLiteral("^1^2^3^4^5^6^7^8").left(characters);
            }
        }
    }
}

void TestNameColouring::patternsReachServersWhole()
{
    QFETCH(Game, game);
    QFETCH(ColourPattern, pattern);
    QFETCH(QString, text);
    const ServerRule& rule = serverRule(game);
    // The name's own colours start at 2 and matter to the patterns that read them, as alternate
    // and gradient do.
    const QList<ColouredCell> cells = cellsOf(text, everyColour(int(text.size()), 2));
    // Seed 5 fixes the random pattern for this test.
    const QList<int> colours = patternColours(cells, pattern, rule, 5);
    checkWhole(recoloured(cells, colours), rule, text);
    // Every character coloured; Random takes no black and never the same colour twice in a row.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Every laid colour is a palette number and none is 0, even for a one-character name.
        QVERIFY(colours[i] >= 1 && colours[i] <= PaletteSize);
        if (pattern == ColourPattern::Random)
            QVERIFY(colours[i] != PaletteSize);
    }
}

void TestNameColouring::randomDiffersFromUseToUse()
{
    const QList<ColouredCell> cells = cellsOf(Glintwork, {});
    const ServerRule& rule = ServerRules[0];
    QSet<QList<int>> seen;
    for (quint32 seed = 1; seed <= 5; ++seed) {
        const QList<int> colours = patternColours(cells, ColourPattern::Random, rule, seed);
        // Runs next to each other differ.
        int runs = 1;
        for (int i = 1; i < 16; ++i) {
            if (Glintwork[i] != u' ' && Glintwork[i - 1] != u' ' && colours[i] != colours[i - 1])
                ++runs;
        }
        QVERIFY(runs >= 8);
        seen.insert(colours);
    }
    // Five seeds must give five different colourings.
    QCOMPARE(seen.size(), 5);
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestNameColouring)
#include "tst_namecolouring.moc"
