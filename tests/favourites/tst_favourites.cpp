/*
 * Tests for the favourites slots: how keys and empty captions are named, the rules for a free slot
 * and for a slot that may be deleted, how captions are shortened for menus and questions, how
 * addFavourite picks a slot and asks before overwriting, and how a stored code is cut back into
 * name cells. Each test gets a new temporary folder and SettingsStore from init. FakeMessageBoxes
 * stands in for the dialogs: it records every Message shown and answers from a queued list.
 * Several tests open a second SettingsStore on the same folder, or start the add_favourites helper
 * twice, to check that a write made by another window between reading and writing is seen.
 */
#include "favourites/recall.h"
#include "favourites/slots.h"
#include "name/composer.h"

#include "settings/settingsstore.h"
#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// The recall tests compare cell colours with these, and expect the codes ^1, ^2 and ^7 to give
// Red, Green and White.
constexpr Colour Red = 0x000000FF;
constexpr Colour Green = 0x0000FF00;
constexpr Colour White = 0x00FFFFFF;

// The error addFavourite is expected to show for an empty name; it is compared whole, text and
// all.
const Message EmptyNameBox =
    errorMessage("Please make sure that your name is all coloured and you have typed something!");

// The exact question expected before a used slot is overwritten when no slot is free, with No as
// its default answer; callers pass the caption as it should appear, already shortened where
// needed.
Message overwriteQuestion(int slot, const QString& caption)
{
    return question("All of the favourites are currently used. Would you like to overwrite Favourite " +
                        QString::number(slot) + " (" + caption + ")?",
                    "Overwrite favourite?", MessageAnswer::No);
}

} // namespace

// Qt Test runs each private slot as a test and calls init before each one; every _data slot
// supplies rows that the test of the same name reads with QFETCH.
class TestFavourites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void schema();
    void freeSlotAndDeleteRulesDiffer_data();
    void freeSlotAndDeleteRulesDiffer();
    void menuTextShowsAmpersandsLiterally();

    void emptyNameIsRefused();
    void goesIntoFirstFreeSlotSilently();
    void allUsedAsksSlotBySlot();
    void allUsedAndAllDeclinedChangesNothing();
    void nameSpellingItsOwnEmptyCaptionLeavesTheSlotFree();
    void twoStoresOnOneFileKeepBothFavourites();
    void storeChangedWhileAskingIsLookedAtAgain_data();
    void storeChangedWhileAskingIsLookedAtAgain();
    void twoProgramsAddingAtOnceKeepEveryFavourite();
    void storeThatCannotBeUsedSavesNothingAndSaysSo_data();
    void storeThatCannotBeUsedSavesNothingAndSaysSo();
    void questionsShowLongCaptionsShortened();

    void cutsStoredCodes_data();
    void cutsStoredCodes();
    void recallWritesColourThenTextForEveryCell();
    void addThenRecallGivesTheCellsBack();

private:
    // Declared before store_, so it is destroyed after it and the store's folder lasts as long as
    // the store.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SettingsStore> store_;
};

void TestFavourites::init()
{
    // A fresh folder for each test, so no test sees favourites written by an earlier one.
    dir_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<SettingsStore>(dir_->path());
}

// Slot n keeps its caption under Fav<n>col and its code under Fav<n>str; an empty store reads as
// each slot's own empty caption, which makes slot 1 the first free one.
void TestFavourites::schema()
{
    QCOMPARE(captionKey(1), QStringLiteral("Fav1col"));
    QCOMPARE(codeKey(5), QStringLiteral("Fav5str"));
    QCOMPARE(emptySlotCaption(3), QStringLiteral("Favourite 3"));
    QCOMPARE(readSlotCaptions(*store_),
             (SlotCaptions{"Favourite 1", "Favourite 2", "Favourite 3", "Favourite 4", "Favourite 5"}));
    QCOMPARE(firstFreeSlot(readSlotCaptions(*store_)), std::optional<int>(1));
}

// isFreeSlot accepts only the slot's own empty caption, exactly. looksEmptyForDeleting is looser:
// it also takes another slot's empty caption, "Favourites" and a trailing space, but not lower
// case or a real name.
void TestFavourites::freeSlotAndDeleteRulesDiffer_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("free");
    QTest::addColumn<bool>("emptyForDeleting");

    QTest::newRow("own empty caption") << 2 << "Favourite 2" << true << true;
    QTest::newRow("another slot's caption") << 1 << "Favourite 2" << false << true;
    QTest::newRow("Favourites") << 1 << "Favourites" << false << true;
    QTest::newRow("lower case") << 1 << "favourite 1" << false << false;
    QTest::newRow("trailing space") << 1 << "Favourite 1 " << false << true;
    QTest::newRow("a name") << 4 << "Lazer" << false << false;
}

void TestFavourites::freeSlotAndDeleteRulesDiffer()
{
    QFETCH(int, slot);
    QFETCH(QString, caption);
    QFETCH(bool, free);
    QFETCH(bool, emptyForDeleting);
    QCOMPARE(isFreeSlot(slot, caption), free);
    QCOMPARE(looksEmptyForDeleting(caption), emptyForDeleting);
}

void TestFavourites::menuTextShowsAmpersandsLiterally()
{
    // Every ampersand is doubled so the menu shows it rather than taking it as a shortcut marker:
    // "R&D&&" becomes "R&&D&&&&".
    QCOMPARE(menuText("R&D&&"), QStringLiteral("R&&D&&&&"));
    QCOMPARE(menuText("Lazer"), QStringLiteral("Lazer"));
    // Sixteen characters is the longest name; only an edited store holds more.
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The limit counts characters, not UTF-16 units: each grin is two units, yet sixteen of them
    // (32 units) stay whole. Below, "&" plus 15 grins plus "xyz" is 19 characters; it is cut to
    // the first 16 plus an ellipsis, and only then is the ampersand doubled.
    QCOMPARE(menuText(grin.repeated(16)), grin.repeated(16));
    QCOMPARE(menuText("&" + grin.repeated(15) + "xyz"), "&&" + grin.repeated(15) + u'\u2026');
    // Even fifty million characters give just the first 16 and an ellipsis.
    QCOMPARE(menuText(QString(50'000'000, u'x')), QString(16, u'x') + u'\u2026');
    // What no cell may hold shows as a mark, so it cannot turn the text around it.
    QCOMPARE(shownCaption("a\u202Eb\n" + QString(QChar(0xD800))), QStringLiteral("a\uFFFDb\uFFFD\uFFFD"));
    // shownCaption applies the same limit: 17 characters become 16 and an ellipsis.
    QCOMPARE(shownCaption(QString(17, u'y')), QString(16, u'y') + u'\u2026');
}

// Refused with nullopt, one error box and nothing written; slot 1 keeps its empty caption.
void TestFavourites::emptyNameIsRefused()
{
    FakeMessageBoxes messages;
    QCOMPARE(addFavourite(QString(), QString(), messages, *store_), std::nullopt);
    QCOMPARE(messages.shown, QList<Message>{EmptyNameBox});
    QCOMPARE(readSlotCaptions(*store_)[0], QStringLiteral("Favourite 1"));
}

// Slots 1 and 2 hold names, so slot 3 is the first free one and is filled without a question. A
// name of a single space is accepted, and the caption and code are stored exactly as given.
void TestFavourites::goesIntoFirstFreeSlotSilently()
{
    store_->WriteSetting(AppName, "Favourites", "Fav1col", "One");
    store_->WriteSetting(AppName, "Favourites", "Fav2col", "Two");
    FakeMessageBoxes messages;
    QCOMPARE(addFavourite(" ", "^1 ", messages, *store_), std::optional<int>(3));
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav3col", "x"), QStringLiteral(" "));
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav3str", "x"), QStringLiteral("^1 "));
}

// With every slot named, the questions go slot by slot from 1; the first Yes, here for slot 3,
// decides, and slots 4 and 5 are never asked about.
void TestFavourites::allUsedAsksSlotBySlot()
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        store_->WriteSetting(AppName, "Favourites", captionKey(slot), "Name" + QString::number(slot));
    FakeMessageBoxes messages;
    messages.answers = {MessageAnswer::No, MessageAnswer::No, MessageAnswer::Yes};
    QCOMPARE(addFavourite("New", "  N  e  w", messages, *store_), std::optional<int>(3));
    QCOMPARE(messages.shown, (QList<Message>{overwriteQuestion(1, "Name1"), overwriteQuestion(2, "Name2"),
                                             overwriteQuestion(3, "Name3")}));
    QCOMPARE(readSlotCaptions(*store_), (SlotCaptions{"Name1", "Name2", "New", "Name4", "Name5"}));
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav3str", "x"), QStringLiteral("  N  e  w"));
}

// Five Noes: every slot is asked about, nullopt comes back, no caption changes and no code key is
// written, so the read falls back to "unset".
void TestFavourites::allUsedAndAllDeclinedChangesNothing()
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        store_->WriteSetting(AppName, "Favourites", captionKey(slot), "Name" + QString::number(slot));
    const SlotCaptions before = readSlotCaptions(*store_);
    FakeMessageBoxes messages;
    messages.answers = QList<MessageAnswer>(5, MessageAnswer::No);
    QCOMPARE(addFavourite("New", "  N", messages, *store_), std::nullopt);
    QCOMPARE(messages.shown.size(), 5);
    QCOMPARE(messages.shown.last(), overwriteQuestion(5, "Name5"));
    QCOMPARE(readSlotCaptions(*store_), before);
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav1str", "unset"), QStringLiteral("unset"));
}

// Storing the name "Favourite 1" in slot 1 leaves that slot's own empty caption there, so the next
// add finds slot 1 free again and fills it without a question.
void TestFavourites::nameSpellingItsOwnEmptyCaptionLeavesTheSlotFree()
{
    FakeMessageBoxes messages;
    QCOMPARE(addFavourite("Favourite 1", "  F", messages, *store_), std::optional<int>(1));
    QCOMPARE(addFavourite("Other", "  O", messages, *store_), std::optional<int>(1));
    QVERIFY(messages.shown.isEmpty());
}

// Both stores see slot 1 as free before either writes. After other fills slot 1, addFavourite on
// store_ is expected to take slot 2, so it must read the file again rather than rely on what
// store_ read earlier.
void TestFavourites::twoStoresOnOneFileKeepBothFavourites()
{
    // Both windows read their menus while every slot was free.
    SettingsStore other(dir_->path());
    QCOMPARE(readSlotCaptions(other)[0], QStringLiteral("Favourite 1"));
    QCOMPARE(readSlotCaptions(*store_)[0], QStringLiteral("Favourite 1"));
    FakeMessageBoxes messages;
    QCOMPARE(addFavourite("Bbb", "  B  b  b", messages, other), std::optional<int>(1));
    QCOMPARE(addFavourite("Aaa", "  A  a  a", messages, *store_), std::optional<int>(2));
    QVERIFY(messages.shown.isEmpty());
    // A third store opened on the file sees both names.
    QCOMPARE(readSlotCaptions(SettingsStore(dir_->path())),
             (SlotCaptions{"Bbb", "Aaa", "Favourite 3", "Favourite 4", "Favourite 5"}));
}

// Every slot starts named; during the first question another store changes one slot, and each row
// gives the questions expected afterwards and the captions finally stored.
void TestFavourites::storeChangedWhileAskingIsLookedAtAgain_data()
{
    QTest::addColumn<int>("changedSlot"); // what another window writes while the first question is open
    QTest::addColumn<QString>("changedCaption");
    QTest::addColumn<int>("answersYes"); // the first question answered Yes is the one that counts
    QTest::addColumn<QStringList>("askedAbout");
    QTest::addColumn<QStringList>("stored");

    // Slot 1 turns into Bbb while its question is open, so the first Yes is not acted on; the user
    // is asked again about Bbb, and the second Yes overwrites it.
    QTest::newRow("the slot asked about was overwritten")
        << 1 << "Bbb" << 2 << QStringList{"Name1", "Bbb"}
        << QStringList{"New", "Name2", "Name3", "Name4", "Name5"};
    // Slot 4 is emptied while the question is open, so the single Yes is not used to overwrite
    // slot 1; "New" goes silently into the freed slot 4.
    QTest::newRow("a slot was emptied") << 4 << "Favourite 4" << 1 << QStringList{"Name1"}
                                        << QStringList{"Name1", "Name2", "Name3", "New", "Name5"};
    // Only slot 5 changes, yet the question about slot 1 is asked again; the second Yes overwrites
    // slot 1 and Zzz is kept.
    QTest::newRow("another slot was overwritten") << 5 << "Zzz" << 2 << QStringList{"Name1", "Name1"}
                                                  << QStringList{"New", "Name2", "Name3", "Name4", "Zzz"};
}

// whileShown runs while each box is open; the write through other happens only during the first
// question. Every expected question is about slot 1.
void TestFavourites::storeChangedWhileAskingIsLookedAtAgain()
{
    QFETCH(int, changedSlot);
    QFETCH(QString, changedCaption);
    QFETCH(int, answersYes);
    QFETCH(QStringList, askedAbout);
    QFETCH(QStringList, stored);

    for (int slot = 1; slot <= SlotCount; ++slot)
        store_->WriteSetting(AppName, "Favourites", captionKey(slot), "Name" + QString::number(slot));
    SettingsStore other(dir_->path());
    FakeMessageBoxes messages;
    messages.answers = QList<MessageAnswer>(answersYes, MessageAnswer::Yes);
    messages.whileShown = [&](const Message&) {
        if (messages.shown.size() == 1)
            other.WriteSetting(AppName, "Favourites", captionKey(changedSlot), changedCaption);
    };
    QVERIFY(addFavourite("New", "  N  e  w", messages, *store_));
    QList<Message> questions;
    for (const QString& caption : askedAbout)
        questions.append(overwriteQuestion(1, caption));
    QCOMPARE(messages.shown, questions);
    const SlotCaptions captions = readSlotCaptions(SettingsStore(dir_->path()));
    QCOMPARE(QStringList(captions.begin(), captions.end()), stored);
}

void TestFavourites::twoProgramsAddingAtOnceKeepEveryFavourite()
{
    // Rounds, since two programs only sometimes meet in the moment between choosing and writing.
    for (int round = 0; round < 3; ++round) {
        QTemporaryDir dir;
        QProcess first;
        QProcess second;
        // Each helper adds two names with its own prefix and declines every overwrite; it exits 0
        // only when both names were stored and every question it got was a Yes/No one.
        first.start(ADD_FAVOURITES, {dir.path(), "a", "2"});
        second.start(ADD_FAVOURITES, {dir.path(), "b", "2"});
        QVERIFY(first.waitForFinished(60'000) && second.waitForFinished(60'000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        // All four names must be in slots 1 to 4 in some order, with slot 5 still free: nothing
        // lost and nothing overwritten.
        const SlotCaptions captions = readSlotCaptions(SettingsStore(dir.path()));
        QStringList names(captions.begin(), captions.end() - 1);
        names.sort();
        QCOMPARE(names, (QStringList{"a1", "a2", "b1", "b2"}));
        QCOMPARE(captions[4], QStringLiteral("Favourite 5"));
    }
}

// Both rows make the store's file unusable: a folder where the file belongs, or a plain file where
// its folder belongs.
void TestFavourites::storeThatCannotBeUsedSavesNothingAndSaysSo_data()
{
    QTest::addColumn<bool>("folderForFile");
    QTest::newRow("a folder in place of the file") << true;
    QTest::newRow("a file in place of its folder") << false;
}

void TestFavourites::storeThatCannotBeUsedSavesNothingAndSaysSo()
{
    QFETCH(bool, folderForFile);
    const QString file = store_->fileOf(AppName);
    if (folderForFile) {
        QVERIFY(QDir().mkpath(file));
    } else {
        // Opening it for writing creates an empty file at the path the store needs as a folder.
        QFile blocker(QFileInfo(file).path());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    FakeMessageBoxes messages;
    QCOMPARE(addFavourite("Ab", "^1A  b", messages, *store_), std::nullopt);
    // The error names the favourite and the file, and slot 1 must still read as free afterwards.
    QCOMPARE(messages.shown, QList<Message>{errorMessage(
                                 "Could not save the favourite \"Ab\" to " + file +
                                 ". It will be forgotten when the program ends. Please check that the "
                                 "file and its folder can be read and written and that the disk is not "
                                 "full.")});
    QCOMPARE(readSlotCaptions(*store_)[0], QStringLiteral("Favourite 1"));
}

void TestFavourites::questionsShowLongCaptionsShortened()
{
    // As long as a caption can be in a store that is read at all.
    const QString huge(500'000, u'x');
    for (int slot = 1; slot <= SlotCount; ++slot)
        store_->WriteSetting(AppName, "Favourites", captionKey(slot), slot == 2 ? huge : "N");
    FakeMessageBoxes messages;
    messages.answers = {MessageAnswer::No, MessageAnswer::Yes};
    // No for slot 1, then Yes for slot 2. The question about slot 2 shows its 500,000-character
    // caption cut to 16 characters and an ellipsis.
    QCOMPARE(addFavourite("New", "  N", messages, *store_), std::optional<int>(2));
    QCOMPARE(messages.shown.last(), overwriteQuestion(2, QString(16, u'x') + u'\u2026'));
}

// A stored code is three characters per cell: a two-character prefix (a caret and a digit, or two
// spaces) and then the character. A rest shorter than three characters gives plain characters with
// empty prefixes.
void TestFavourites::cutsStoredCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("prefixes"); // the first cells'; the rest are unset
    QTest::addColumn<QStringList>("characters");

    QTest::newRow("empty") << "" << QStringList{} << QStringList{};
    // "^1" is too short for a cell, so the caret and the digit become two cells with no prefix.
    QTest::newRow("^1 alone is two characters") << "^1" << QStringList{"", ""} << QStringList{"^", "1"};
    QTest::newRow("^7 and a space") << "^7 " << QStringList{"^7"} << QStringList{" "};
    QTest::newRow("twelve characters")
        << "^1A  b^7c^2 " << QStringList{"^1", "  ", "^7", "^2"} << QStringList{"A", "b", "c", " "};
    QTest::newRow("^0 and ^9 are cut like any prefix")
        << "^0x^9y" << QStringList{"^0", "^9"} << QStringList{"x", "y"};
    // "^1a" is one full cell; the lone "b" left over becomes a plain cell.
    QTest::newRow("short rest is plain characters")
        << "^1ab" << QStringList{"^1", ""} << QStringList{"a", "b"};
    QStringList sixteenPrefixes(16, "^3");
    QStringList sixteenCharacters(16, "z");
    // Sixteen three-character cells use 48 characters, and the "Q" after them is dropped.
    QTest::newRow("49 characters: the rest is ignored")
        << QString("^3z").repeated(16) + "Q" << sixteenPrefixes << sixteenCharacters;
}

void TestFavourites::cutsStoredCodes()
{
    QFETCH(QString, code);
    QFETCH(QStringList, prefixes);
    QFETCH(QStringList, characters);
    const StoredPieces pieces = cutStoredCode(code);
    for (int i = 0; i < NameCells::Count; ++i) {
        // value(i) gives an empty string past the end of a list, so every cell beyond the listed
        // ones is expected to have an empty prefix and character.
        const StoredPiece expected{prefixes.value(i), characters.value(i)};
        QCOMPARE(pieces[i], expected);
    }
}

// Every cell starts as "q" in green, so any cell left unwritten would show. ^1, two spaces, ^7 and
// ^2 give Red, grey, White and Green, and every cell after the fourth is cleared to empty and
// grey.
void TestFavourites::recallWritesColourThenTextForEveryCell()
{
    PlainCells cells;
    cells.texts.fill("q");
    cells.colours.fill(Green);
    writeStoredCode("^1A  b^7c^2 ", cells, paletteColours());
    const std::array<QString, 5> texts{"A", "b", "c", " ", ""};
    const std::array<Colour, 5> colours{Red, UncolouredGrey, White, Green, UncolouredGrey};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(cells.texts[i], texts[i]);
        QCOMPARE(cells.colours[i], colours[i]);
    }
    for (int i = 5; i < NameCells::Count; ++i) {
        QCOMPARE(cells.texts[i], QString());
        QCOMPARE(cells.colours[i], UncolouredGrey);
    }
    // One text change for each cell, so all cells are written, including ones whose text does not
    // change.
    QCOMPARE(cells.textChanges.size(), NameCells::Count);

    // A caret and a digit alone are two plain characters.
    writeStoredCode("^1", cells, paletteColours());
    QCOMPARE(cells.texts[0], QStringLiteral("^"));
    QCOMPARE(cells.texts[1], QStringLiteral("1"));
    QCOMPARE(cells.colours[0], UncolouredGrey);
}

// Cells 0, 1 and 6 have text and cell 4 has only a colour. The stored caption "Ab &" and the
// recall show that the empty uncoloured cells 2, 3 and 5 drop out, while the coloured empty cell 4
// comes back as a green space; the name returns as A, b, space and & in four cells.
void TestFavourites::addThenRecallGivesTheCellsBack()
{
    PlainCells cells;
    cells.texts[0] = "A";
    cells.colours[0] = Red;
    cells.texts[1] = "b";
    cells.colours[4] = Green;
    cells.texts[6] = "&";
    cells.colours[6] = White;
    const QString code = composeNameCode(cells, FixedWidthFlavour, paletteColours());
    FakeMessageBoxes messages;
    QCOMPARE(addFavourite(plainName(cells), code, messages, *store_), std::optional<int>(1));
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav1col", "x"), QStringLiteral("Ab &"));

    PlainCells recalled;
    writeStoredCode(store_->ReadSetting(AppName, "Favourites", "Fav1str", ""), recalled, paletteColours());
    const std::array<QString, 4> texts{"A", "b", " ", "&"};
    const std::array<Colour, 4> colours{Red, UncolouredGrey, Green, White};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(recalled.texts[i], texts[i]);
        QCOMPARE(recalled.colours[i], colours[i]);
    }
}

QTEST_GUILESS_MAIN(TestFavourites)
#include "tst_favourites.moc"
