/*
 * Checks that decodeNameCode turns a caret-coded name into at most a given number of cells as the
 * game draws it, and that composedAfterLoad writes those cells back as a code. It also checks the
 * counts of characters past the limit (leftOut) and of characters no cell may hold (refused). Each
 * row runs decode and then compose, so the two are tested as a round trip, and a fixed-seed random
 * test repeats that round trip on thousands of codes. NameHistory is checked alongside, with
 * record, undo and redo over whole name states.
 */
#include "name/codecells.h"

#include "name/composer.h"
#include "name/gamerules.h"
#include "name/namehistory.h"
#include "support/fakes.h"

#include <QRandomGenerator>
#include <QTest>

namespace
{

// "A1b0": each character, then its own palette number (0 for none).
QString describe(const DecodedCode& decoded)
{
    QString text;
    for (const CodeCell& cell : decoded.cells)
        text += cell.character + QString::number(cell.paletteNumber);
    return text;
}

} // namespace

class TestCodeCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesAsTheGameDraws_data();
    void decodesAsTheGameDraws();
    void codesBeforeACharacterColourWhatFollows();
    void decodesAsOpenArenaDraws_data();
    void decodesAsOpenArenaDraws();
    void loadThenCodeDrawsTheSame();
    void historyUndoesAndRedoesWholeSteps();
};

void TestCodeCells::decodesAsTheGameDraws_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cells"); // as describe() gives them
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<QString>("composed"); // what Code then gives
    QTest::addColumn<int>("refused");      // characters no cell may hold

    // A cell keeps only the number of a code just before it, so b, still drawn red, describes as
    // b0.
    QTest::newRow("carried colours") << "^1Ab^7c"
                                     << "A1b0c7" << 0 << "^1Ab^7c" << 0;
    QTest::newRow("uncoloured start") << "ab^2c"
                                      << "a0b0c2" << 0 << "ab^2c" << 0;
    // Both ^0 and ^8 load as palette number 8 and compose back as ^8.
    QTest::newRow("^0 and ^8 are black") << "^0a^8b"
                                         << "a8b8" << 0 << "^8a^8b" << 0;
    QTest::newRow("^9 is red") << "^9a"
                               << "a1" << 0 << "^1a" << 0;
    // Letter codes load as the digit of the colour the game draws them in (^a as 1, ^g as 7, ^z as
    // 2) and compose back as those digits.
    QTest::newRow("letter codes") << "^aA^gB^zC"
                                  << "A1B7C2" << 0 << "^1A^7B^2C" << 0;
    // Of codes in a row, only the last reaches the cell.
    QTest::newRow("a code that changes nothing") << "^1^2a"
                                                 << "a2" << 0 << "^2a" << 0;
    QTest::newRow("a code at the end") << "ab^3"
                                       << "a0b0" << 0 << "ab" << 0;
    // A caret not followed by a colour code letter is a drawn character with no number of its own;
    // only a takes the 1 from ^1.
    QTest::newRow("typed carets") << "^^1a^ ^!^"
                                  << "^0a1^0 0^0!0^0" << 0 << "^^1a^ ^!^" << 0;
    QTest::newRow("caret beyond ASCII") << "^\u00e91"
                                        << "^0\u00e9010" << 0 << "^\u00e91" << 0;
    QTest::newRow("more than sixteen")
        << "^1abcdefghijklmnop^2qr"
        << "a1b0c0d0e0f0g0h0i0j0k0l0m0n0o0p0" << 2 << "^1abcdefghijklmnop" << 0;
    QTest::newRow("control characters left out") << "a\tb\u2028"
                                                 << "a0b0" << 0 << "ab" << 2;
    // Dropping the tab brings the caret and the 1 together, so the 1 gets a white code of its own
    // and composes as ^^71, which keeps the caret drawn instead of making ^1 a code.
    QTest::newRow("a left-out character between caret and digit") << "^\t1"
                                                                  << "^017" << 0 << "^^71" << 1;
    QTest::newRow("nothing to show") << "^1^2"
                                     << "" << 0 << "" << 0;
    // As macOS and many web pages put it on the clipboard: the accent after its letter.
    QTest::newRow("a decomposed accent fills one cell") << "Jose\u0301"
                                                        << "J0o0s0\u00e90" << 0 << "Jos\u00e9" << 0;
    // The e and its combining accent past the sixteenth cell are one drawn character, so leftOut
    // is 1, not 2.
    QTest::newRow("decomposed past the end counts once")
        << "abcdefghijklmnop^1e\u0301"
        << "a0b0c0d0e0f0g0h0i0j0k0l0m0n0o0p0" << 1 << "abcdefghijklmnop" << 0;
    QTest::newRow("a line break and a bidi override")
        << "Fragger\nCamper\u202e"
        << "F0r0a0g0g0e0r0C0a0m0p0e0r0" << 0 << "FraggerCamper" << 2;
    // The q past the limit counts in leftOut and the tab in refused, each once.
    QTest::newRow("refused past the end still counted")
        << "abcdefghijklmnopq\t"
        << "a0b0c0d0e0f0g0h0i0j0k0l0m0n0o0p0" << 1 << "abcdefghijklmnop" << 1;
}

void TestCodeCells::decodesAsTheGameDraws()
{
    QFETCH(QString, code);
    QFETCH(QString, cells);
    QFETCH(int, leftOut);
    QFETCH(QString, composed);
    QFETCH(int, refused);
    // 16 is the cell limit; rows longer than that check leftOut.
    const DecodedCode decoded = decodeNameCode(code, 16);
    QCOMPARE(describe(decoded), cells);
    QCOMPARE(decoded.leftOut, leftOut);
    QCOMPARE(decoded.refused.count, refused);
    QCOMPARE(composedAfterLoad(decoded), composed);
}

void TestCodeCells::decodesAsOpenArenaDraws_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cells");    // as describe() gives them
    QTest::addColumn<QString>("composed"); // what Code then gives for OpenArena

    QTest::newRow("black letters stay ^0") << "^0Dark^7Side"
                                           << "D8a0r0k0S7i0d0e0"
                                           << "^0Dark^7Side";
    // Under OpenArena only digit codes colour, so ^9, ^a and ^Z stay as a caret and a character,
    // and the code comes back unchanged.
    QTest::newRow("^9, ^a and ^Z are text") << "^1a^9b^ac^Zd"
                                            << "a1^090b0^0a0c0^0Z0d0"
                                            << "^1a^9b^ac^Zd";
    // No swatch has the orange of its ^8: the nearest the cells hold is the swatch of that code.
    QTest::newRow("orange comes back black") << "^8X"
                                             << "X8"
                                             << "^0X";
}

void TestCodeCells::decodesAsOpenArenaDraws()
{
    QFETCH(QString, code);
    QFETCH(QString, cells);
    QFETCH(QString, composed);
    const ServerRule& rule = serverRule(Game::OpenArena);
    const DecodedCode decoded = decodeNameCode(code, 16, rule);
    QCOMPARE(describe(decoded), cells);
    // rule.blackDigit makes a black cell compose with the digit this game draws black, so the 8
    // loaded from ^0 is written ^0 again.
    QCOMPARE(composedAfterLoad(decoded, rule.blackDigit), composed);
}

void TestCodeCells::codesBeforeACharacterColourWhatFollows()
{
    // With a limit of 3, cells are a, b and c, and d goes to leftOut; only c is marked afterCode,
    // because ^1 stands directly before it.
    const DecodedCode decoded = decodeNameCode(QStringLiteral("ab^1cd"), 3);
    QCOMPARE(decoded.cells.size(), 3);
    QVERIFY(!decoded.cells[0].afterCode && !decoded.cells[1].afterCode);
    QCOMPARE(decoded.cells[2], (CodeCell{QStringLiteral("c"), 1, true}));
    QCOMPARE(decoded.leftOut, 1);
}

void TestCodeCells::loadThenCodeDrawsTheSame()
{
    // Codes of up to sixteen drawn characters from the pieces a name is made of: colour codes of every
    // kind, carets, letters and digits that can follow a caret, spaces and Latin-1.
    const QStringList pieces{"^", "^1", "^8", "^0", "^a", "^Z", "^9", "a",  "Z",      "1",
                             "0", " ",  "!",  "^^", "é",  "ÿ",  "%",  "^ ", "^\u00e9"};
    // The fixed seed makes every run try the same 5000 codes, each of 1 to 23 pieces.
    QRandomGenerator random(20);
    for (int round = 0; round < 5000; ++round) {
        QString code;
        const int length = random.bounded(1, 24);
        for (int i = 0; i < length; ++i)
            code += pieces[random.bounded(pieces.size())];
        const QList<DrawnCharacter> drawn = drawnCharacters(code);
        const DecodedCode decoded = decodeNameCode(code, 16);
        const QString composed = composedAfterLoad(decoded);
        // Whatever the code, composing after load draws exactly the first sixteen drawn characters
        // of the original, in their colours.
        QCOMPARE(drawnCharacters(composed), drawn.first(std::min<qsizetype>(drawn.size(), 16)));
        QCOMPARE(decoded.leftOut, std::max<qsizetype>(drawn.size() - 16, 0));
        // The same bytes whenever every code is one of ^1..^8 and changes something.
        bool plainCodes = true;
        // A caret not followed by a colour code letter is skipped, so in ^^1 the second caret is
        // the one checked against the 1.
        for (qsizetype i = 0; i + 1 < code.size(); ++i) {
            if (code[i] != u'^' || !isColourCodeLetter(code[i + 1].unicode()))
                continue;
            // ^0, ^9 and letter codes compose as other characters, and a code at the end or
            // straight before another code is dropped; any of these rules out byte equality.
            const bool digit = code[i + 1] >= u'1' && code[i + 1] <= u'8';
            const bool charactersFollow =
                i + 2 < code.size() &&
                !(code[i + 2] == u'^' && i + 3 < code.size() && isColourCodeLetter(code[i + 3].unicode()));
            plainCodes = plainCodes && digit && charactersFollow;
            // Skip the code's letter so it is not taken as the start of another code.
            ++i;
        }
        if (plainCodes && drawn.size() <= 16)
            QCOMPARE(composed, code);
    }
}

void TestCodeCells::historyUndoesAndRedoesWholeSteps()
{
    // A fresh history has nothing to undo or redo.
    NameHistory history;
    QVERIFY(!history.canUndo() && !history.canRedo());
    NameState one;
    one[0] = {QStringLiteral("a"), UncolouredGrey};
    NameState two = one;
    two[1] = {QStringLiteral("b"), 0x000000FF};
    history.record(one);
    // Recording a state equal to the last one adds no step, so one undo from two returns one.
    history.record(one); // nothing changed: no step
    history.record(two);
    QCOMPARE(history.undo(), one);
    // Undo goes back past the first record to an empty NameState, and returns nullopt once nothing
    // is left.
    QCOMPARE(history.undo(), NameState{});
    QCOMPARE(history.undo(), std::nullopt);
    QCOMPARE(history.redo(), one);
    // A new step forgets what could be redone.
    history.record(two);
    // Recording two after undoing to one drops the step that redo would have restored.
    QVERIFY(!history.canRedo());
    QCOMPARE(history.undo(), one);
    QCOMPARE(history.redo(), two);
    QCOMPARE(history.redo(), std::nullopt);
}

QTEST_GUILESS_MAIN(TestCodeCells)
#include "tst_codecells.moc"
