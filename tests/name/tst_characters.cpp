/*
 * Qt Test cases for the character helpers in name/characters.h. They cover how a cell's text is
 * cut to one whole character after an edit, which code points count as control or format
 * characters, lossless code point round trips, readable names for invisible characters,
 * whole-character splitting and counting, the sentence naming what was left out, and composition
 * checked against Qt's own NFC. Most checks are data-driven: each _data slot adds columns and
 * rows, and the matching slot reads one row at a time with QFETCH. The shared Grin, Beam and
 * HighHalf strings give every table the same surrogate pair cases.
 */
#include "name/characters.h"

#include <QLocale>
#include <QTest>

namespace
{

const QString Grin = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, a surrogate pair
const QString Beam = QString::fromUtf8("\xF0\x9F\x98\x81"); // U+1F601, the same high surrogate
// The first half of Grin and Beam on its own: U+1F600 minus 0x10000 is 0xF600, whose top ten bits
// (0x3D) added to 0xD800 give 0xD83D.
const QString HighHalf = QString(QChar(0xD83D));

} // namespace

// Each private slot is a test function; a name ending in _data supplies the rows for the slot of
// the same name without the suffix.
class TestCharacters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsOneWholeCharacter_data();
    void keepsOneWholeCharacter();
    void invisibleCharacters_data();
    void invisibleCharacters();
    void codePointsRoundTripWithNothingDropped_data();
    void codePointsRoundTripWithNothingDropped();
    void describesInvisibleCharactersReadably_data();
    void describesInvisibleCharactersReadably();
    void splitsAndCountsWholeCharacters();
    void namesWhatWasLeftOut_data();
    void namesWhatWasLeftOut();
    void composesDecomposedLetters();
    void composesAsQtDoes_data();
    void composesAsQtDoes();
};

// Each row gives the cell's text before an edit, the text the edit left, and what
// cellTextAfterEdit must keep. Across the rows, the newly typed character wins over the old one, a
// paste keeps its first visible character, invisible characters are skipped, and the old character
// stays only when the edit adds nothing that may stand.
void TestCharacters::keepsOneWholeCharacter_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("kept");

    QTest::newRow("typed into an empty cell") << ""
                                              << "a"
                                              << "a";
    QTest::newRow("typed after the character") << "a"
                                               << "ab"
                                               << "b";
    QTest::newRow("typed before the character") << "a"
                                                << "ba"
                                                << "b";
    // Typing the character already there leaves it: there is no other character to prefer.
    QTest::newRow("the same character typed again") << "a"
                                                    << "aa"
                                                    << "a";
    QTest::newRow("paste keeps its first character") << ""
                                                     << "hello"
                                                     << "h";
    QTest::newRow("paste into a filled cell") << "x"
                                              << "xhello"
                                              << "h";
    QTest::newRow("line feed alone is refused") << ""
                                                << "\n"
                                                << "";
    QTest::newRow("line feed into a filled cell keeps it") << "a"
                                                           << "a\n"
                                                           << "a";
    // The line feed is skipped, so the first visible character of the pasted text is kept.
    QTest::newRow("line feed before text is left out") << ""
                                                       << "\necho INJECTED"
                                                       << "e";
    QTest::newRow("NUL") << "" << QString(QChar(0)) + "b"
                         << "b";
    QTest::newRow("DEL and C1 controls") << ""
                                         << "\x7f\u0085\u009fz"
                                         << "z";
    QTest::newRow("line and paragraph separators") << ""
                                                   << "\u2028\u2029q"
                                                   << "q";
    QTest::newRow("byte order mark") << "" << QChar(0xFEFF) + QString("a") << "a";
    QTest::newRow("zero width space alone is refused") << ""
                                                       << "\u200B"
                                                       << "";
    QTest::newRow("right-to-left override into a filled cell keeps it") << "a"
                                                                        << "a\u202E"
                                                                        << "a";
    QTest::newRow("marks, embeddings and joiners") << ""
                                                   << "\u200C\u200D\u200E\u200F\u202A\u202B\u202C\u202D"
                                                      "\u2060\u2061\u2062\u2063\u2064\u00ADz"
                                                   << "z";
    QTest::newRow("format character beyond 16 bits") << "" << QString::fromUtf8("\xF3\xA0\x80\x81") + "y"
                                                     << "y"; // U+E0001, a language tag
    QTest::newRow("emoji kept whole") << "" << Grin << Grin;
    // The selector is dropped like any format character, so the letter after it takes the cell.
    QTest::newRow("an emoji's variation selector takes no cell of its own")
        << "" << QString::fromUtf8("\xEF\xB8\x8F") + "h"
        << "h";
    // Grin and Beam begin with the same QChar, so comparing the texts unit by unit would misplace
    // the new emoji. In this row and the next, Beam is kept whether it was typed before or after
    // the old Grin.
    QTest::newRow("emoji replaces an emoji sharing its high half") << Grin << Beam + Grin << Beam;
    QTest::newRow("emoji typed after one sharing its high half") << Grin << Grin + Beam << Beam;
    // A lone surrogate is not a whole character, so nothing is kept.
    QTest::newRow("lone half of a pair is refused") << "" << HighHalf << "";
    QTest::newRow("deleted") << "a"
                             << ""
                             << "";
    QTest::newRow("selected and retyped") << Grin << "b"
                                          << "b";
}

void TestCharacters::keepsOneWholeCharacter()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, kept);
    QCOMPARE(cellTextAfterEdit(before, after), kept);
}

// Three groups of code points: controls (C0, DEL, C1, and the line and paragraph separators),
// format characters, and characters that are neither. The last group includes neighbours such as
// U+2027, U+2065 and U+FEFE, which check the range edges.
void TestCharacters::invisibleCharacters_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<bool>("control");
    QTest::addColumn<bool>("format");
    // %04X sets only a minimum width, so 0xE0001 names its row U+E0001 and 0x9 names its row
    // U+0009.
    for (uint c : {0x00u, 0x09u, 0x0Au, 0x0Du, 0x1Fu, 0x7Fu, 0x80u, 0x9Fu, 0x2028u, 0x2029u})
        QTest::addRow("U+%04X", c) << c << true << false;
    for (uint c : {0xADu, 0x200Bu, 0x200Fu, 0x202Au, 0x202Eu, 0x2060u, 0x2064u, 0xFEFFu, 0xE0001u})
        QTest::addRow("U+%04X", c) << c << false << true;
    for (uint c : {0x20u, 0x5Eu, 0x7Eu, 0xA0u, 0xE9u, 0x2027u, 0x2065u, 0xFEFEu, 0xFFFDu, 0x1F600u})
        QTest::addRow("U+%04X", c) << c << false << false;
}

void TestCharacters::invisibleCharacters()
{
    QFETCH(uint, codePoint);
    QFETCH(bool, control);
    QFETCH(bool, format);
    QCOMPARE(isControlCharacter(char32_t(codePoint)), control);
    QCOMPARE(isFormatCharacter(char32_t(codePoint)), format);
    // A code point may stand in a cell exactly when it is neither a control nor a format
    // character.
    QCOMPARE(mayStandInACell(char32_t(codePoint)), !control && !format);
}

// Each row gives text and its expected number of code points: a surrogate pair counts as one, and
// every other unit counts as one too, even when it is a lone half, a BOM or a noncharacter.
// Converting the points back must rebuild the text exactly.
void TestCharacters::codePointsRoundTripWithNothingDropped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    // Built from QChar: a literal would go through a UTF-8 conversion, which itself drops a leading BOM.
    QTest::newRow("byte order mark first") << QChar(0xFEFF) + QString("ab") << 3;
    QTest::newRow("reversed byte order mark first") << "\uFFFEab" << 3;
    QTest::newRow("NUL") << QString(QChar(0)) + "a" << 2;
    QTest::newRow("emoji") << Grin + Beam << 2;
    // Both lone halves survive as code points of their own rather than being paired, replaced or
    // dropped.
    QTest::newRow("lone halves") << HighHalf + "x" + QString(QChar(0xDC00)) << 3;
    QTest::newRow("noncharacters") << "\uFDD0\uFFFF" << 2;
}

void TestCharacters::codePointsRoundTripWithNothingDropped()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    const QList<char32_t> points = toCodePoints(text);
    QCOMPARE(points.size(), count);
    QCOMPARE(fromCodePoints(points), text);
}

// Characters with a name of their own get an article, the name and their U+ number. Other controls
// and format characters fall back to a generic phrase, and visible ones read as "the character"
// followed by the character itself.
void TestCharacters::describesInvisibleCharactersReadably_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("description");
    QTest::newRow("line feed") << "\n"
                               << "a line break (U+000A)";
    QTest::newRow("carriage return") << "\r"
                                     << "a carriage return (U+000D)";
    QTest::newRow("tab") << "\t"
                         << "a tab (U+0009)";
    QTest::newRow("NUL") << QString(QChar(0)) << "a null character (U+0000)";
    QTest::newRow("C1") << "\u0085"
                        << "an invisible control character (U+0085)";
    QTest::newRow("line separator") << "\u2028"
                                    << "a line separator (U+2028)";
    QTest::newRow("half a pair") << HighHalf << "half of a character (U+D83D)";
    QTest::newRow("byte order mark") << QString(QChar(0xFEFF)) << "a byte order mark (U+FEFF)";
    QTest::newRow("zero width space") << "\u200B"
                                      << "a zero width space (U+200B)";
    QTest::newRow("right-to-left override") << "\u202E"
                                            << "a right-to-left override (U+202E)";
    QTest::newRow("soft hyphen") << "\u00AD"
                                 << "a soft hyphen (U+00AD)";
    QTest::newRow("other format character") << "\u2063"
                                            << "an invisible format character (U+2063)";
    // Beyond 16 bits the number is printed with five digits, not cut to four.
    QTest::newRow("format character beyond 16 bits")
        << QString::fromUtf8("\xF3\xA0\x80\x81") << "an invisible format character (U+E0001)";
    QTest::newRow("visible") << "\""
                             << "the character \"";
    QTest::newRow("emoji") << Grin << "the character " + Grin;
}

void TestCharacters::describesInvisibleCharactersReadably()
{
    QFETCH(QString, character);
    QFETCH(QString, description);
    QCOMPARE(describeCharacter(character), description);
}

// The pair counts as one character and the lone half as another, which gives 4 for a text of five
// QChars. With a limit of 2, the split stops after Grin rather than inside it.
void TestCharacters::splitsAndCountsWholeCharacters()
{
    const QString text = "a" + Grin + HighHalf + "b";
    QCOMPARE(characterCount(text), 4);
    QCOMPARE(splitCharacters(text, 10), (QStringList{"a", Grin, HighHalf, "b"}));
    QCOMPARE(splitCharacters(text, 2), (QStringList{"a", Grin}));
}

// Kinds appear in the order first met, each with its count: "a" stands for one, a plural for more,
// and "and" joins the last two items. A kind without a name of its own is counted under its
// generic phrase.
void TestCharacters::namesWhatWasLeftOut_data()
{
    QTest::addColumn<QString>("leftOut"); // every character left out, in order
    QTest::addColumn<QString>("sentence");
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("a tab and a line break")
        << "\t\n"
        << "2 characters the game cannot show were left out: a tab and a line break.";
    QTest::newRow("one") << "\u202e"
                         << "1 character the game cannot show was left out: a right-to-left override.";
    QTest::newRow("each kind once, in the order met, with its count")
        << "\n\n\u00ad\n\ufeff\u00ad"
        << "6 characters the game cannot show were left out: 3 line breaks, 2 soft hyphens and a byte order "
           "mark.";
    // The three C0/C1 controls share one generic entry, and the two lone surrogates of opposite
    // halves share "halves of characters".
    QTest::newRow("characters without a name of their own, named once")
        << QString("\u0085\u0001\u0007\u200f") + QChar(0xDC00) + QChar(0xD800) + QChar(0x2061)
        << "7 characters the game cannot show were left out: 3 invisible control characters, a right-to-left "
           "mark, 2 halves of characters and an invisible format character.";
    QTest::newRow("two of one kind") << "\t\t"
                                     << "2 characters the game cannot show were left out: 2 tabs.";
    QTest::newRow("many, in the locale's grouping")
        << QString(1200, u'\t') + "\r"
        << "1,201 characters the game cannot show were left out: 1,200 tabs and a carriage return.";
}

// The characters are fed one code point at a time, so the row order sets the order of kinds in the
// sentence.
void TestCharacters::namesWhatWasLeftOut()
{
    QFETCH(QString, leftOut);
    QFETCH(QString, sentence);
    LeftOutCharacters characters;
    for (const char32_t c : toCodePoints(leftOut))
        characters.add(c);
    const QLocale before;
    // The count's digit grouping follows the default locale, so it is pinned to US English. It is
    // restored before QCOMPARE, because a failed compare returns from the slot and would otherwise
    // leave the locale changed for later tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString said = leftOutSentence(characters);
    QLocale::setDefault(before);
    QCOMPARE(said, sentence);
}

void TestCharacters::composesDecomposedLetters()
{
    // An accent after its letter, as macOS and many web pages hand it over; Hangul jamo; a letter that
    // has no composed form keeps its accent apart.
    QCOMPARE(composedForCells("Jose\u0301"), QStringLiteral("Jos\u00e9"));
    QCOMPARE(composedForCells("\u1100\u1161"), QStringLiteral("\uac00"));
    QCOMPARE(composedForCells("q\u0303"), QStringLiteral("q\u0303"));
    // An emoji after a letter has nothing to compose with and passes through unchanged.
    QCOMPARE(composedForCells("a" + Grin), "a" + Grin);
}

// Rows that strain composition: reordering across a long run of marks, a letter's marks out of
// class order, characters that decompose into several marks, Hangul syllables with a trailing
// consonant, and a lone surrogate before marks.
void TestCharacters::composesAsQtDoes_data()
{
    QTest::addColumn<QString>("text");
    QString marks = QStringLiteral("a");
    // With 2,000 marks of two classes by turns, every other mark must move during canonical
    // reordering, which tests a long input rather than a short one.
    for (int i = 0; i < 2'000; ++i)
        marks += QChar(i % 2 ? 0x0316 : 0x0301);
    QTest::newRow("marks of two classes by turns") << marks;
    QTest::newRow("a letter's mark after one of a lower class")
        << QStringLiteral("a\u0301\u0316e\u0316\u0301");
    QTest::newRow("vowels that come apart into marks") << QStringLiteral("\u0f40\u0f73\u0f75\u0f81\u0f73");
    QTest::newRow("a mark that comes apart into two") << QStringLiteral("a\u0344");
    QTest::newRow("a syllable and a final consonant") << QStringLiteral("\uac00\u11a8\u1100\u1161\u11a8");
    QTest::newRow("half of a pair among marks") << QString(QChar(0xd800)) + QStringLiteral("\u0316\u0301");
}

// QString::normalized with NFC is the reference, so any input where composedForCells differs from
// Qt's composition fails.
void TestCharacters::composesAsQtDoes()
{
    QFETCH(QString, text);
    QCOMPARE(composedForCells(text), text.normalized(QString::NormalizationForm_C));
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCharacters)
#include "tst_characters.moc"
