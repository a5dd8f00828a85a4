#include "name/characters.h"

#include <QTest>

namespace
{

const QString Grin = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, a surrogate pair
const QString Beam = QString::fromUtf8("\xF0\x9F\x98\x81"); // U+1F601, the same high surrogate
const QString HighHalf = QString(QChar(0xD83D));

} // namespace

class TestCharacters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsOneWholeCharacter_data();
    void keepsOneWholeCharacter();
    void controlCharacters_data();
    void controlCharacters();
    void describesInvisibleCharactersReadably_data();
    void describesInvisibleCharactersReadably();
    void splitsAndCountsWholeCharacters();
};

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
    QTest::newRow("emoji kept whole") << "" << Grin << Grin;
    QTest::newRow("emoji replaces an emoji sharing its high half") << Grin << Beam + Grin << Beam;
    QTest::newRow("emoji typed after one sharing its high half") << Grin << Grin + Beam << Beam;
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

void TestCharacters::controlCharacters_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<bool>("control");
    for (uint c : {0x00u, 0x09u, 0x0Au, 0x0Du, 0x1Fu, 0x7Fu, 0x80u, 0x9Fu, 0x2028u, 0x2029u})
        QTest::addRow("U+%04X", c) << c << true;
    for (uint c : {0x20u, 0x5Eu, 0x7Eu, 0xA0u, 0xE9u, 0x2027u, 0x202Au, 0x1F600u})
        QTest::addRow("U+%04X", c) << c << false;
}

void TestCharacters::controlCharacters()
{
    QFETCH(uint, codePoint);
    QFETCH(bool, control);
    QCOMPARE(isControlCharacter(char32_t(codePoint)), control);
}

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

void TestCharacters::splitsAndCountsWholeCharacters()
{
    const QString text = "a" + Grin + HighHalf + "b";
    QCOMPARE(characterCount(text), 4);
    QCOMPARE(splitCharacters(text, 10), (QStringList{"a", Grin, HighHalf, "b"}));
    QCOMPARE(splitCharacters(text, 2), (QStringList{"a", Grin}));
}

QTEST_GUILESS_MAIN(TestCharacters)
#include "tst_characters.moc"
