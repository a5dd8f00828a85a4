/*
 * Checks composeNameCode, which writes the cells of a PlainCells as one caret-coded name, either
 * plain (PlainFlavour) or with each written cell taking three characters (FixedWidthFlavour). Each
 * coloured cell gets its own palette code, and an uncoloured cell gets none. An empty uncoloured
 * cell is skipped, while a coloured empty cell is given a space and listed in textChanges. A
 * black-digit argument picks the digit written for black, which differs by game and flavour.
 */
#include "name/composer.h"

#include "support/fakes.h"

#include <QTest>

namespace
{

// Colours hold red in the low byte and blue in the third, so Red composes as ^1, DarkBlue as ^4
// and White as ^7.
constexpr Colour Red = 0x000000FF;
constexpr Colour Green = 0x0000FF00;
constexpr Colour DarkBlue = 0x00FF0000;
constexpr Colour White = 0x00FFFFFF;

// A cell set up before the call: its index, text and colour.
struct Cell {
    int index;
    QString text;
    Colour colour;
};

} // namespace

// Lets QList<Cell> serve as a QTest data column.
Q_DECLARE_METATYPE(QList<Cell>)

class TestComposer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void composes_data();
    void composes();
    void everyCellIsLookedUpByItself();
    void sixteenColouredCellsGiveFortyEight();
    void blackIsWrittenAsTheGameDrawsIt();
};

void TestComposer::composes_data()
{
    QTest::addColumn<QList<Cell>>("cells");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("fixedWidth");
    QTest::addColumn<QList<int>>("cellsGivenASpace");

    QTest::newRow("mixed") << QList<Cell>{{0, "A", Red}, {1, "b", UncolouredGrey}, {3, "c", White}}
                           << "^1Ab^7c"
                           << "^1A  b^7c" << QList<int>{};
    // The empty cell at 1 has a colour, so it is written as a space, its text becomes " ", and
    // index 1 is reported in textChanges.
    QTest::newRow("coloured empty cell at the end")
        << QList<Cell>{{0, "Q", Green}, {1, "", DarkBlue}} << "^2Q^4 "
        << "^2Q^4 " << QList<int>{1};
    // Cells 1 to 3 are empty and uncoloured, so nothing is written for them, and B still gets its
    // own ^1.
    QTest::newRow("gap of empty cells") << QList<Cell>{{0, "A", Red}, {4, "B", Red}} << "^1A^1B"
                                        << "^1A^1B" << QList<int>{};
    QTest::newRow("all empty") << QList<Cell>{} << ""
                               << "" << QList<int>{};
    // Fixed width pads an uncoloured character with two spaces, so every cell takes three
    // characters, like a code and a character.
    QTest::newRow("uncoloured space counts") << QList<Cell>{{2, " ", UncolouredGrey}} << " "
                                             << "   " << QList<int>{};
    // Plain joins the typed caret and digit into ^1, while fixed width keeps each in its own
    // three-character cell.
    QTest::newRow("caret and digit typed")
        << QList<Cell>{{0, "^", UncolouredGrey}, {1, "1", UncolouredGrey}} << "^1"
        << "  ^  1" << QList<int>{};
    QTest::newRow("black character") << QList<Cell>{{15, "z", 0x00000000}} << "^8z"
                                     << "^8z" << QList<int>{};
    QTest::newRow("only one coloured empty cell") << QList<Cell>{{2, "", Red}} << "^1 "
                                                  << "^1 " << QList<int>{2};
}

void TestComposer::composes()
{
    QFETCH(QList<Cell>, cells);
    QFETCH(QString, plain);
    QFETCH(QString, fixedWidth);
    QFETCH(QList<int>, cellsGivenASpace);

    // Each row runs once per flavour; PlainFlavour is the empty string, which selects the plain
    // expectation.
    for (const QString& flavour : {PlainFlavour, FixedWidthFlavour}) {
        PlainCells name;
        for (const Cell& cell : cells) {
            name.texts[cell.index] = cell.text;
            name.colours[cell.index] = cell.colour;
        }
        const QString expected = flavour.isEmpty() ? plain : fixedWidth;
        QCOMPARE(composeNameCode(name, flavour, paletteColours()), expected);
        QCOMPARE(name.textChanges, cellsGivenASpace);
        for (const int index : cellsGivenASpace)
            QCOMPARE(name.texts[index], QStringLiteral(" "));

        // A second call without edits gives the same code and changes no cell.
        name.textChanges.clear();
        QCOMPARE(composeNameCode(name, flavour, paletteColours()), expected);
        QVERIFY(name.textChanges.isEmpty());
    }
    // Every fixed-width expectation is a whole number of three-character cells.
    QCOMPARE(fixedWidth.size() % 3, 0);
}

void TestComposer::everyCellIsLookedUpByItself()
{
    PlainCells name;
    for (int i = 0; i < NameCells::Count; ++i)
        name.texts[i] = QString(QChar(u'a' + i));
    // Only cell 7 has a colour, so only its code differs between the calls: ^1 for red and ^7 for
    // white.
    name.colours[7] = Red;
    const QString before = composeNameCode(name, PlainFlavour, paletteColours());
    name.colours[7] = White;
    const QString after = composeNameCode(name, PlainFlavour, paletteColours());
    QCOMPARE(before, QStringLiteral("abcdefg^1hijklmnop"));
    QCOMPARE(after, QStringLiteral("abcdefg^7hijklmnop"));
}

void TestComposer::sixteenColouredCellsGiveFortyEight()
{
    PlainCells name;
    name.texts.fill(QStringLiteral("x"));
    name.colours.fill(Green);
    // Sixteen cells, each a code and a character, give 16 × 3 = 48, so plain and fixed width
    // agree.
    QCOMPARE(composeNameCode(name, PlainFlavour, paletteColours()).size(), 48);
    QCOMPARE(composeNameCode(name, FixedWidthFlavour, paletteColours()), QStringLiteral("^2x").repeated(16));
}

void TestComposer::blackIsWrittenAsTheGameDrawsIt()
{
    PlainCells name;
    name.texts[0] = QStringLiteral("D");
    name.colours[0] = 0x00000000;
    name.texts[1] = QStringLiteral("S");
    name.colours[1] = White;
    const ServerRule& quake3 = serverRule(Game::Quake3);
    const ServerRule& openArena = serverRule(Game::OpenArena);
    // blackDigitFor picks the digit for black from the flavour and the game, and Quake 3 plain
    // writes ^8.
    QCOMPARE(composeNameCode(name, PlainFlavour, paletteColours(), blackDigitFor(PlainFlavour, quake3)),
             QStringLiteral("^8D^7S"));
    // OpenArena's own module draws ^8 orange, ^0 black.
    QCOMPARE(composeNameCode(name, PlainFlavour, paletteColours(), blackDigitFor(PlainFlavour, openArena)),
             QStringLiteral("^0D^7S"));
    // previewNameCode takes the black digit directly, here OpenArena's, and gives ^0.
    QCOMPARE(previewNameCode(name, paletteColours(), openArena.blackDigit), QStringLiteral("^0D^7S"));
    // A favourite keeps the palette's code, which its recall reads.
    for (const ServerRule* rule : {&quake3, &openArena})
        QCOMPARE(composeNameCode(name, FixedWidthFlavour, paletteColours(),
                                 blackDigitFor(FixedWidthFlavour, *rule)),
                 QStringLiteral("^8D^7S"));
}

QTEST_GUILESS_MAIN(TestComposer)
#include "tst_composer.moc"
