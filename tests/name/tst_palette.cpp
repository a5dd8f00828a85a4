/*
 * Tests the mapping between colours and caret codes in both directions against a list of swatches.
 * Each palette colour has its own code from ^1 to ^8, any other colour has none, and any other
 * code reads as uncoloured grey. The lookups take the swatches as an argument, so replacing a
 * swatch moves its code to the new colour.
 */
#include "name/palette.h"

#include <QTest>

class TestPalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourToCaretCode_data();
    void colourToCaretCode();
    void caretCodeToColour_data();
    void caretCodeToColour();
    void lookupsFollowTheSwatchesNotTheTable();
    void paletteColoursAreDistinctAndNotGrey();
};

void TestPalette::colourToCaretCode_data()
{
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<QString>("code"); // "" for none

    // Colours hold red in the low byte and blue in the third, so 0x000000FF is red and 0x00FF0000
    // is dark blue.
    QTest::newRow("red") << Colour(0x000000FF) << "^1";
    QTest::newRow("green") << Colour(0x0000FF00) << "^2";
    QTest::newRow("yellow") << Colour(0x0000FFFF) << "^3";
    QTest::newRow("dark blue") << Colour(0x00FF0000) << "^4";
    QTest::newRow("light blue") << Colour(0x00FFFF00) << "^5";
    QTest::newRow("purple") << Colour(0x00FF00FF) << "^6";
    QTest::newRow("white") << Colour(0x00FFFFFF) << "^7";
    QTest::newRow("black is ^8") << Colour(0x00000000) << "^8";
    QTest::newRow("grey has none") << UncolouredGrey << "";
    // Matches compare all thirty-two bits exactly, so a set top byte, or red one step off, finds
    // no code.
    QTest::newRow("top byte counts") << Colour(0x010000FF) << "";
    QTest::newRow("near red") << Colour(0x000000FE) << "";
}

void TestPalette::colourToCaretCode()
{
    QFETCH(Colour, colour);
    QFETCH(QString, code);
    QCOMPARE(caretCodeForColour(colour, paletteColours()).value_or(QString()), code);
}

void TestPalette::caretCodeToColour_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Colour>("colour");

    QTest::newRow("^1") << "^1" << Colour(0x000000FF);
    QTest::newRow("^4") << "^4" << Colour(0x00FF0000);
    QTest::newRow("^7") << "^7" << Colour(0x00FFFFFF);
    QTest::newRow("^8") << "^8" << Colour(0x00000000);
    // Only ^1 to ^8 read as colours; other digits, text without a caret, empty text and a digit
    // before the caret all read as grey.
    QTest::newRow("^0") << "^0" << UncolouredGrey;
    QTest::newRow("^9") << "^9" << UncolouredGrey;
    QTest::newRow("two spaces") << "  " << UncolouredGrey;
    QTest::newRow("unset") << "" << UncolouredGrey;
    QTest::newRow("digit first") << "1^" << UncolouredGrey;
}

void TestPalette::caretCodeToColour()
{
    QFETCH(QString, code);
    QFETCH(Colour, colour);
    QCOMPARE(colourForCaretCode(code, paletteColours()), colour);
}

void TestPalette::lookupsFollowTheSwatchesNotTheTable()
{
    SwatchColours swatches = paletteColours();
    // Replacing the first swatch gives ^1 to the new colour, and plain red, no longer in the list,
    // loses its code.
    swatches[0] = 0x00123456;
    QCOMPARE(caretCodeForColour(0x00123456, swatches).value_or(QString()), QStringLiteral("^1"));
    QVERIFY(!caretCodeForColour(0x000000FF, swatches));
    QCOMPARE(colourForCaretCode(u"^1", swatches), Colour(0x00123456));
}

void TestPalette::paletteColoursAreDistinctAndNotGrey()
{
    const SwatchColours colours = paletteColours();
    // Distinct swatches give each code one colour, and none being grey keeps grey free to mean
    // uncoloured.
    for (int i = 0; i < PaletteSize; ++i) {
        QVERIFY(colours[i] != UncolouredGrey);
        for (int j = i + 1; j < PaletteSize; ++j)
            QVERIFY(colours[i] != colours[j]);
    }
}

QTEST_GUILESS_MAIN(TestPalette)
#include "tst_palette.moc"
