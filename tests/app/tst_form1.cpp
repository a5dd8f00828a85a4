/*
 * Drives the name editor window, Form1, the way a player and assistive technology would: key
 * clicks to whatever has focus, drag enter and drop events, clipboard pastes, menu actions and
 * accessible interfaces. init gives each case a fresh window over a settings store in a temporary
 * folder. That window is wired to fake message boxes, clipboard, process starter and list, and a
 * scripted folder picker, whose records the checks read back. Cells found by object name are
 * compared with window_->colour, their markers, the game view and the stored favourites and root.
 */
#include "app/form1.h"

#include "name/characters.h"
#include "name/composer.h"
#include "output/configwriter.h"
#include "platform/layout.h"
#include "settings/gamecharset.h"
#include "settings/gameroot.h"
#include "settings/settingsstore.h"
#include "support/fakes.h"
#include "support/gamefiles.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtMath>

#include "app/gameview.h"
#include "app/namewidgets.h"
#include "name/codesearch.h"
#include "name/composer.h"
#include "name/gamerules.h"

namespace
{

// Colour keeps red in its lowest byte, then green, then blue: a white swatch repainted to
// QColor(1, 2, 3) reads back as 0x00030201, so Red is 0xFF in the low byte and Green 0xFF in the
// next.
constexpr Colour Red = 0x000000FF;
constexpr Colour Green = 0x0000FF00;
constexpr Colour White = 0x00FFFFFF;

// Returns the action the drop was answered with; an ignored drop answers IgnoreAction.
Qt::DropAction drop(QWidget* target, QMimeData* mime, Qt::DropActions offered = Qt::CopyAction,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Both events go to the target's centre; the drop event is sent only if the enter event was
    // accepted, as in a real drag, so a target that refuses the enter never sees the drop.
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, offered, mime, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent dropped(centre, offered, mime, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &dropped);
    // The returned action is what the target set on the accepted drop, so callers can tell a copy
    // from a move, which textFromAnotherProgramIsCopiedNotMoved relies on.
    return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
}

const QString Grin = QString::fromUtf8("\xF0\x9F\x98\x80"); // beyond 16 bits: a surrogate pair

// Clipboard data that counts how often its text is read, as another program's is transferred each time.
class CountingMimeData : public QMimeData
{
public:
    // Mutable because retrieveData is const; it counts only reads of text/ formats the data really
    // holds, so a probe for a format that is absent does not count as a read.
    mutable int textReads = 0;

protected:
    QVariant retrieveData(const QString& type, QMetaType preferred) const override
    {
        if (type.startsWith(u"text/") && hasFormat(type))
            ++textReads;
        return QMimeData::retrieveData(type, preferred);
    }
};

void dropSwatch(QWidget* target, int paletteNumber)
{
    // The mime data for palette number paletteNumber (1 to 8 in these tests) is deleted when this
    // returns, so a target must not keep it after the drop.
    std::unique_ptr<QMimeData> mime(swatchMimeData(paletteNumber));
    drop(target, mime.get());
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Goes to whichever widget holds focus at the moment, so the key lands where earlier typing or
    // setFocus left the focus, as a player's key would.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QString accessibleText(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QStringLiteral("<none>");
}

// Every object that assistive technology reaches from the window.
void collectAccessible(QAccessibleInterface* node, QList<QObject*>& found)
{
    // Depth first through child(); anything the accessible tree leaves out never enters found,
    // which is how markersAreHiddenFromAssistiveTechnology tells reachable controls from hidden
    // ones.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        found.append(child->object());
        collectAccessible(child, found);
    }
}

QPalette darkPalette()
{
    // Qt derives every other role from this one dark grey; used as the dark row of the cell border
    // contrast check.
    return QPalette(QColor(53, 53, 53));
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before and cleanup after every test function, and again for each data
    // row, so no two rows share cells, favourites, fakes or settings files.
    void init();
    void cleanup();

    void layout();
    void nameControlsKeepTheirNames();
    void menus();
    // Each _data function fills the table that QFETCH reads in the function of the same name; the
    // test body runs once per row.
    void eachMenuOpensWithOnePress_data();
    void eachMenuOpensWithOnePress();
    void activationShowsTheStoredRootOrTheDefault();
    void text1CannotBeTyped();

    void typingSixteenCharactersEndsOnBrowse();
    void deletingHidesOnlyThatMarkerAndKeepsFocus();
    void swatchDropColoursACellAndMovesNothing();
    void logoDropColoursOnlyFilledCells();
    void dropsElsewhereDoNothing();
    void textDropsOnlyOnCharOneAndFive();
    void hostileInputNeverReachesACell_data();
    void hostileInputNeverReachesACell();
    void everyKindOfCharacterSurvivesStoreRecallAndCode_data();
    void everyKindOfCharacterSurvivesStoreRecallAndCode();
    void textFromAnotherProgramIsCopiedNotMoved();
    void characterBeyondSixteenBitsSurvivesCodeFavouriteAndRestart();
    void clearResetsEverythingFromButtonMenuAndF2();
    void composerGivesAColouredEmptyCellItsSpace();

    void codeButton();
    void applyWritesBelowTheShownRoot();
    void applyRefusesAStoredFolderThatCannotBeOne();
    void browseShowsTheChosenFolder();

    void gameViewFollowsEveryEdit();
    void gameViewShowsEveryReason_data();
    void gameViewShowsEveryReason();
    void gameViewReadsAsOneStaticText();
    void gameViewFollowsTheGameOfTheRootFolder();
    void gameViewSaysWhichNamesTheGameWillNotSend_data();
    void gameViewSaysWhichNamesTheGameWillNotSend();
    void loadInOpenArenaKeepsBlackLettersBlack();
    void gameViewDrawsTheNameInTheGameCharset();
    void codeAndApplyUseTheBestCodeOnlyWhenTheNameIsTooLong();
    void favouritesMenuShowsStoredCaptionsLiterally();
    void settingsThatCouldNotBeSavedAreReportedAndNotShown();
    void addClearRecallRoundTrip();
    void recallingAnEmptySlotEmptiesEveryCell();
    void closingAWindowPutsTheFocusBackInCharOne_data();
    void closingAWindowPutsTheFocusBackInCharOne();

    void keysMoveBetweenCells_data();
    void keysMoveBetweenCells();
    void backspaceInAnEmptyCellEmptiesThePreviousOne();
    void deleteEmptiesTheCellAndKeepsTheFocus();
    void ctrlDigitColoursTheFocusedCellAndCtrlShiftDigitTheName();
    void colourKeysReachTheSixteenthCharacter();
    void colourKeysAreTheDigitRowOnAnyLayout_data();
    void colourKeysAreTheDigitRowOnAnyLayout();
    void f1OpensHelpAndCtrlQQuits();
    void contextMenuOffersTheColours_data();
    void contextMenuOffersTheColours();
    void cellMenuColoursAreTheDigitRowOnAnyLayout_data();
    void cellMenuColoursAreTheDigitRowOnAnyLayout();
    void keyboardOnlyPlayerComposesAName();
    void applyHasAnAccessKeyOfItsOwn();
    void messageBoxesBelongToTheWindow();
    void accessibleNames_data();
    void accessibleNames();
    void accessibleDescriptionsFollowTheCells();
    void markersAreHiddenFromAssistiveTechnology();
    void cellBorderStandsOut_data();
    void cellBorderStandsOut();
    void logoIsSharperAtScaleTwo();
    void framesRunAroundTheirControls_data();
    void framesRunAroundTheirControls();

    void loadNameFromGame_data();
    void loadNameFromGame();
    void pasteFillsTheCellsFromTheCell_data();
    void pasteFillsTheCellsFromTheCell();
    void largePastesAndEmptyDropsAreSaid_data();
    void largePastesAndEmptyDropsAreSaid();
    void loadAndApplySayTheSameOfTheStoredFolder_data();
    void loadAndApplySayTheSameOfTheStoredFolder();
    void undoAndRedoEveryStep_data();
    void undoAndRedoEveryStep();
    void undoAnswersWhereverTheFocusIs_data();
    void undoAnswersWhereverTheFocusIs();
    void cellMenuOffersUndoAndRedo();
    void fitToServerRecoloursInOneStep();
    void colourPatternsInOneStep();
    void applyOffersToFitACutName();
    void cellMenuPastesWithOneReadOfTheText();

private:
    // "Glintwork Rocks!", each character in the next colour from green.
    void typeEveryColourName();
    // Cells are numbered from 1, matching their object names Char1 to Char16, while marker() and
    // window_->colour() take a 0-based index, so cell(n) pairs with marker(n - 1) and colour(n -
    // 1).
    [[nodiscard]] QLineEdit* cell(int number) const
    {
        return window_->findChild<QLineEdit*>("Char" + QString::number(number));
    }
    [[nodiscard]] QLabel* marker(int index) const;
    // Every cell empty, uncoloured and without its marker.
    [[nodiscard]] bool allEmptyAndUncoloured() const
    {
        // All 16 cells are checked; a cell coloured and then emptied still fails, since
        // UncolouredGrey is the colour only an untouched or cleared cell has.
        for (int i = 0; i < 16; ++i) {
            if (!cell(i + 1)->text().isEmpty() || window_->colour(i) != UncolouredGrey ||
                !marker(i)->isHidden())
                return false;
        }
        return true;
    }
    [[nodiscard]] QAction* action(const char* name) const { return window_->findChild<QAction*>(name); }
    [[nodiscard]] QPushButton* button(const char* name) const
    {
        return window_->findChild<QPushButton*>(name);
    }
    // Text1 is the read-only field that shows the game root folder; text1CannotBeTyped and
    // activationShowsTheStoredRootOrTheDefault cover how it is filled.
    [[nodiscard]] QString text1() const { return window_->findChild<QLineEdit*>("Text1")->text(); }
    void showWindow();
    void type(const QString& characters);
    // The markers and the game view show what the cells hold.
    void verifyViewsFollowTheCells() const;
    // The cell's context menu, open.
    [[nodiscard]] QMenu* openCellMenu(int number);
    [[nodiscard]] QString emptyConfigAtStoredRoot();
    [[nodiscard]] std::unique_ptr<Form1> newWindow()
    {
        // Every window built here shares the same fakes, so boxes and clipboard texts from an
        // earlier window stay in messages_ and clipboard_ unless a test clears them; the picker
        // log is shared too, so answers queued beforehand reach this window.
        return std::make_unique<Form1>(Form1Services{*store_, messages_, clipboard_, processes_,
                                                     scriptedPickerFactory(picker_), running_});
    }

    // Replaced in each init, which deletes the previous folder with everything written under it:
    // settings, game roots, configs and archives.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SettingsStore> store_;
    FakeMessageBoxes messages_;
    FakeClipboard clipboard_;
    FakeProcessStarter processes_;
    FakeProcessList running_;
    // Shared with the picker the window creates, so a test can queue answers and read back the
    // parents, start folders and releases it recorded.
    std::shared_ptr<ScriptedPicker::Log> picker_;
    std::unique_ptr<Form1> window_;
};

// findChild matches object names exactly, so each entry must equal its marker's name character for
// character, lower-case initials included; nameControlsKeepTheirNames fails on any entry it cannot
// find.
const std::array<const char*, 16> MarkerNames{
    "Char1i", "Char2i",  "Char3i",  "Char4i",  "Char5i",  "Char6i",  "Char7i",  "char8i",
    "Char9i", "char10i", "char11i", "char12i", "char13i", "char14i", "char15i", "char16i"};

QLabel* TestForm1::marker(int index) const
{
    return window_->findChild<QLabel*>(MarkerNames[index]);
}

void TestForm1::init()
{
    // The store must exist before newWindow, which is handed it by reference; the folder is
    // replaced first because the store is built over its path.
    dir_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<SettingsStore>(dir_->path());
    // Fresh fakes drop the boxes shown, answers queued and clipboard texts left by the previous
    // case.
    messages_ = FakeMessageBoxes();
    clipboard_ = FakeClipboard();
    picker_ = std::make_shared<ScriptedPicker::Log>();
    window_ = newWindow();
}

void TestForm1::cleanup()
{
    // Destroying the window here, before the next init replaces the store and folder it was built
    // over, keeps it from outliving them.
    window_.reset();
}

void TestForm1::showWindow()
{
    // After showing, the wait for activation and then the poll for focus in Char1 make the next
    // key clicks land in the first cell, where most cases begin typing.
    window_->showCentred();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_COMPARE(QApplication::focusWidget(), cell(1));
}

// An empty q3config.cfg in a game folder that the store names; its path, or nothing if it could not be made.
QString TestForm1::emptyConfigAtStoredRoot()
{
    // The root ends in a slash and the config sits in its baseq3 folder, the layout under which
    // Apply writes and Load Name reads in these cases.
    const QString root = dir_->path() + "/game/";
    QFile config(root + "baseq3/q3config.cfg");
    // The folder is made first so the file can be created in it; an empty result lets the caller
    // fail its existence check.
    if (!QDir().mkpath(root + "baseq3") || !config.open(QIODevice::WriteOnly))
        return {};
    config.close();
    // Stored under Locations/Q3Root, so the window's next activation shows and uses this root.
    store_->WriteSetting(AppName, "Locations", "Q3Root", root);
    return config.fileName();
}

void TestForm1::type(const QString& characters)
{
    // Each character goes to the widget that has focus at that moment, so typing follows the focus
    // the window moves from cell to cell. toLatin1 turns anything outside Latin-1 into 0, so other
    // characters are sent by input method, clipboard or drop events in the cases that need them.
    for (const QChar c : characters)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void TestForm1::layout()
{
    // Positions are compared before the window is shown; the size checks after showing find
    // actual, minimum and maximum size equal, so the window cannot be resized.
    QCOMPARE(window_->windowTitle(), QStringLiteral("Quake 3 Glintwork"));
    QCOMPARE(window_->findChild<QWidget*>("FormArea")->size(), QSize(485, 172));
    QCOMPARE(window_->findChild<QWidget*>("Frame_Choose")->geometry(), QRect(14, 13, 366, 97));
    // The root folder's frame grows upwards around its controls as the style needs (see
    // framesRunAroundTheirControls); its controls keep their places in the form.
    QCOMPARE(window_->findChild<QWidget*>("Frame_directory")->geometry().bottomRight(), QPoint(382, 160));
    QCOMPARE(cell(1)->geometry(), QRect(88, 24, 17, 19));
    QCOMPARE(cell(16)->geometry(), QRect(328, 24, 17, 19));
    QCOMPARE(marker(7)->geometry(), QRect(204, 44, 9, 17));
    QCOMPARE(window_->findChild<QWidget*>("Char1black")->geometry(), QRect(200, 64, 17, 17));
    QCOMPARE(button("Btn_apply")->geometry(), QRect(402, 137, 73, 23));
    // Browse sits inside a frame, so its geometry is mapped into FormArea's coordinates before it
    // is compared with its fixed place in the form.
    QCOMPARE(QRect(button("Btn_browse")->mapTo(window_->findChild<QWidget*>("FormArea"), QPoint()),
                   button("Btn_browse")->size()),
             QRect(16 + 292, 120 + 14, 65, 23));
    QCOMPARE(window_->findChild<QWidget*>("picture_vantrilogo")->geometry(), QRect(400, 24, 74, 31));
    QVERIFY(button("Btn_apply")->font().bold());
    QCOMPARE(button("Btn_code")->text(), QStringLiteral("C&ode"));
    QCOMPARE(button("Btn_clear")->text(), QStringLiteral("&Clear"));
    QCOMPARE(button("Btn_browse")->text(), QStringLiteral("Bro&wse..."));
    QCOMPARE(button("Btn_apply")->text(), QStringLiteral("App&ly"));
    QCOMPARE(text1(), QStringLiteral("[ location will be placed here on startup ]"));
    QVERIFY(!(window_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(clippedTexts(window_.get()), QStringList());

    showWindow();
    QCOMPARE(window_->size(), window_->minimumSize());
    QCOMPARE(window_->size(), window_->maximumSize());
}

void TestForm1::nameControlsKeepTheirNames()
{
    // Swatches in palette order 1 to 8, the numbers dropSwatch and the Ctrl+digit keys use
    // elsewhere: swatch 1 is red, 4 is 0x00FF0000, 7 white and 8 black, 0.
    const QStringList swatches{"Char1red",    "Char1green",  "Char1yellow", "Char1dkblue",
                               "Char1ltblue", "Char1purple", "Char1white",  "Char1black"};
    const std::array<Colour, 8> colours{0x000000FF, 0x0000FF00, 0x0000FFFF, 0x00FF0000,
                                        0x00FFFF00, 0x00FF00FF, 0x00FFFFFF, 0x00000000};
    // Before any input every marker is hidden and every colour is UncolouredGrey; the loop also
    // proves all 16 cells and markers can be found by name.
    for (int i = 0; i < 16; ++i) {
        QVERIFY2(cell(i + 1), qPrintable(QString::number(i + 1)));
        QVERIFY2(marker(i), MarkerNames[i]);
        QCOMPARE(marker(i)->text(), QStringLiteral("*"));
        QVERIFY(marker(i)->isHidden());
        QCOMPARE(window_->colour(i), UncolouredGrey);
    }
    for (int i = 0; i < 8; ++i) {
        auto* swatch = window_->findChild<QWidget*>(swatches[i]);
        QVERIFY2(swatch, qPrintable(swatches[i]));
        QCOMPARE(swatch->property("BackColor").value<Colour>(), colours[i]);
    }
}

void TestForm1::menus()
{
    const QList<QAction*> top = window_->menuBar()->actions();
    QCOMPARE(top.size(), 3);
    // Favorites keeps its spelling but not File's access key: one press of Alt+A opens it.
    const QStringList titles{"&File", "F&avorites", "&Help"};
    const QStringList names{"FileMenu", "fave", "Helpmenu"};
    const QList<QStringList> items{{"New", "LoadName", "Line1", "Exit"},
                                   {"add", "Organise", "line3", "Fav1", "Fav2", "Fav3", "Fav4", "Fav5"},
                                   {"Help", "Line2", "About"}};
    // The menu bar's three titles, the object names of their menus and the object names of their
    // items, separators included, in order.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(top[i]->text(), titles[i]);
        QCOMPARE(top[i]->menu()->objectName(), names[i]);
        QStringList found;
        for (QAction* item : top[i]->menu()->actions())
            found.append(item->objectName());
        QCOMPARE(found, items[i]);
    }
    // File's first item is named New but reads &Clear and answers F2, the same reset as the Clear
    // button.
    QCOMPARE(action("New")->text(), QStringLiteral("&Clear"));
    QCOMPARE(action("New")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(action("LoadName")->text(), QStringLiteral("Load Name from &Game"));
    QCOMPARE(action("LoadName")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(action("Exit")->text(), QStringLiteral("&Exit"));
    // No key does two things, and no menu has two items on one access key.
    QList<QKeySequence> keys;
    // Every shortcut of every QAction below the window, cell actions included, is gathered; a
    // second action on the same key sequence fails the check.
    for (const QAction* item : window_->findChildren<QAction*>()) {
        for (const QKeySequence& key : item->shortcuts()) {
            QVERIFY2(!keys.contains(key), qPrintable(key.toString()));
            keys.append(key);
        }
    }
    // Within each menu the lower-cased character after the first '&' of every item must differ, so
    // an access key never picks between two items.
    for (const QMenu* menu : window_->menuBar()->findChildren<QMenu*>()) {
        QList<QChar> accessKeys;
        for (const QAction* item : menu->actions()) {
            const qsizetype amp = item->text().indexOf(u'&');
            if (amp < 0)
                continue;
            const QChar key = item->text().at(amp + 1).toLower();
            QVERIFY2(!accessKeys.contains(key), qPrintable(item->text()));
            accessKeys.append(key);
        }
    }
    // One Alt+letter opens one menu or presses one button of the window.
    QList<QChar> windowKeys;
    QStringList windowCaptions;
    // Menu titles and push buttons share the window's Alt+letter keys, so their captions are
    // checked together for a repeated access key.
    for (const QAction* top : window_->menuBar()->actions())
        windowCaptions.append(top->text());
    for (const QPushButton* button : window_->findChildren<QPushButton*>())
        windowCaptions.append(button->text());
    for (const QString& caption : std::as_const(windowCaptions)) {
        const qsizetype amp = caption.indexOf(u'&');
        if (amp < 0)
            continue;
        QVERIFY2(!windowKeys.contains(caption.at(amp + 1).toLower()), qPrintable(caption));
        windowKeys.append(caption.at(amp + 1).toLower());
    }
    QCOMPARE(action("add")->text(), QStringLiteral("&Add to Faves..."));
    QCOMPARE(action("Organise")->text(), QStringLiteral("Orga&nise Faves"));
    QCOMPARE(action("Fav4")->text(), QStringLiteral("Favourite 4"));
    QCOMPARE(action("Exit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(action("Help")->text(), QStringLiteral("H&elp..."));
    QCOMPARE(action("Help")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(action("About")->text(), QStringLiteral("A&bout..."));
    QVERIFY(action("Line1")->isSeparator() && action("line3")->isSeparator() &&
            action("Line2")->isSeparator());
}

void TestForm1::activationShowsTheStoredRootOrTheDefault()
{
    // The first activation fills Text1 with the default root because the fresh store names none;
    // activate() after the write rereads the store.
    showWindow();
    QCOMPARE(text1(), defaultGameRoot());
    store_->WriteSetting(AppName, "Locations", "Q3Root", "/srv/quake3");
    window_->activate();
    QCOMPARE(text1(), QStringLiteral("/srv/quake3")); // shown as stored, not corrected
}

void TestForm1::text1CannotBeTyped()
{
    showWindow();
    auto* text = window_->findChild<QLineEdit*>("Text1");
    const QString before = text->text();
    text->setFocus();
    // Keys sent straight to Text1 change nothing, so the field is read-only to typing, not merely
    // skipped by the focus order.
    QTest::keyClicks(text, "xyz");
    QCOMPARE(text->text(), before);
    QVERIFY(text->isReadOnly());
}

void TestForm1::typingSixteenCharactersEndsOnBrowse()
{
    // Each typed character fills the focused cell and moves the focus on; after the sixteenth no
    // cell is left and the focus passes to Browse.
    showWindow();
    type("abcdefghijklmnop");
    for (int i = 0; i < 16; ++i) {
        // QChar(u'a' + i) gives a for cell 1 up to p for cell 16.
        QCOMPARE(cell(i + 1)->text(), QString(QChar(u'a' + i)));
        QVERIFY(marker(i)->isVisible());
    }
    QCOMPARE(QApplication::focusWidget(), button("Btn_browse"));
}

void TestForm1::deletingHidesOnlyThatMarkerAndKeepsFocus()
{
    // Typing leaves the focus in cell 4. Backspace in the filled cell 2 empties only that cell and
    // stays there, unlike Backspace in an empty cell, which
    // backspaceInAnEmptyCellEmptiesThePreviousOne covers.
    showWindow();
    type("abc");
    cell(2)->setFocus();
    QTest::keyClick(cell(2), Qt::Key_Backspace);
    QCOMPARE(cell(2)->text(), QString());
    QVERIFY(marker(0)->isVisible() && marker(1)->isHidden() && marker(2)->isVisible());
    QCOMPARE(QApplication::focusWidget(), cell(2));
}

void TestForm1::swatchDropColoursACellAndMovesNothing()
{
    showWindow();
    // Swatch 1, red, dropped on an empty cell colours it without showing its marker, since the
    // marker follows text only, and the focus stays in cell 1.
    dropSwatch(cell(5), 1);
    QCOMPARE(window_->colour(4), Red);
    QVERIFY(marker(4)->isHidden());
    QCOMPARE(QApplication::focusWidget(), cell(1));
    // Typed later, the character takes the cell's colour.
    cell(5)->setFocus();
    type("x");
    QCOMPARE(window_->colour(4), Red);
    // The colour comes from the swatch itself.
    auto* white = window_->findChild<QWidget*>("Char1white");
    // With the white swatch repainted to (1, 2, 3), dropping swatch 7 shows that the colour is
    // read from the swatch when dropped, packed as 0x00030201.
    QPalette palette = white->palette();
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    white->setPalette(palette);
    dropSwatch(cell(6), 7);
    QCOMPARE(window_->colour(5), Colour(0x00030201));
}

void TestForm1::logoDropColoursOnlyFilledCells()
{
    showWindow();
    auto* logo = window_->findChild<QWidget*>("picture_vantrilogo");
    // With no characters, a drop on the logo colours nothing: it only recolours cells that hold
    // text.
    dropSwatch(logo, 2);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(window_->colour(i), UncolouredGrey);

    // Cell 10 is coloured white first to show the logo drop leaves an empty coloured cell alone.
    // After typing abc, swatch 2 turns cells 1 to 3 green, cell 4 stays uncoloured, and the focus
    // stays in cell 4, where typing left it.
    dropSwatch(cell(10), 7);
    type("abc");
    dropSwatch(logo, 2);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(window_->colour(i), Green);
    QCOMPARE(window_->colour(9), White);
    QCOMPARE(window_->colour(3), UncolouredGrey);
    QCOMPARE(QApplication::focusWidget(), cell(4));
}

void TestForm1::dropsElsewhereDoNothing()
{
    showWindow();
    type("ab");
    // Swatch drops on a marker, a frame, a button, another swatch and Text1, then on the form's
    // background: all must be refused, leaving every colour and the root text as they were.
    for (const char* name : {"Char1i", "Frame_Choose", "Btn_code", "Char1green", "Text1"})
        dropSwatch(window_->findChild<QWidget*>(name), 1);
    dropSwatch(window_->findChild<QWidget*>("FormArea"), 1);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(window_->colour(i), UncolouredGrey);
    QCOMPARE(window_->findChild<QLineEdit*>("Text1")->text(), defaultGameRoot());
}

void TestForm1::textDropsOnlyOnCharOneAndFive()
{
    showWindow();
    // Text drops on cells 2 and 16 are refused at the enter event, so drop() reports IgnoreAction
    // and nothing changes.
    for (int number : {2, 16}) {
        QMimeData text;
        text.setText("xyz");
        QCOMPARE(drop(cell(number), &text), Qt::IgnoreAction);
    }
    QVERIFY(allEmptyAndUncoloured());
    // xyz dropped on cell 1 fills cells 1 to 3, and on cell 5 fills cells 5 to 7; cell 4 stays
    // empty and plainName leaves it out, and the marker of cell 8 stays hidden.
    for (int number : {1, 5}) {
        QMimeData text;
        text.setText("xyz");
        drop(cell(number), &text);
    }
    QCOMPARE(plainName(*window_), QStringLiteral("xyzxyz"));
    QCOMPARE(cell(5)->text(), QStringLiteral("x"));
    QVERIFY(marker(0)->isVisible() && marker(6)->isVisible() && marker(7)->isHidden());
}

void TestForm1::hostileInputNeverReachesACell_data()
{
    // way says how the input arrives, before is cell 1's text beforehand, kept what cell 1 must
    // hold afterwards, so an empty kept means the input was refused or, over an x, that the x
    // stayed.
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("rest"); // what a paste or drop puts in the cells after the first

    // Line ends, tab, NUL, C0 and C1 controls, DEL, the line separator and invisible format
    // characters: each must leave cell 1 as it was by every way in.
    const QList<std::pair<const char*, QString>> invisible{
        {"line feed", "\n"},
        {"carriage return", "\r"},
        {"tab", "\t"},
        {"NUL", QString(QChar(0))},
        {"U+0001", "\u0001"},
        {"DEL", "\u007f"},
        {"U+0085", "\u0085"},
        {"U+2028", "\u2028"},
        // Invisible format characters: a byte order mark, a zero width space, a right-to-left override.
        {"U+FEFF", QString(QChar(0xFEFF))},
        {"U+200B", "\u200B"},
        {"U+202E", "\u202E"},
        {"U+00AD", "\u00AD"}};
    const QStringList ways{"key", "input method", "paste", "drop"};
    for (const QString& way : ways) {
        for (const auto& [name, character] : invisible) {
            QTest::addRow("%s %s into an empty cell", qPrintable(way), name)
                << way << "" << character << "" << QString();
            QTest::addRow("%s %s into a filled cell", qPrintable(way), name)
                << way << "x" << character << "x" << QString();
        }
        // A character beyond 16 bits is taken whole, as one character, and replaces an x already
        // there.
        QTest::addRow("%s emoji", qPrintable(way)) << way << "" << Grin << Grin << QString();
        QTest::addRow("%s emoji over a character", qPrintable(way))
            << way << "x" << Grin << Grin << QString();
    }
    // Only the ways that can carry several characters. The line break is dropped: cell 1 keeps
    // 'e', and a paste or drop spreads 'cho INJECTED' over the cells after it. An input method
    // commit stays in its own cell, so its rest is empty.
    for (const QString way : {"input method", "paste", "drop"}) {
        const QString rest = way == "input method" ? QString() : QStringLiteral("cho INJECTED");
        QTest::addRow("%s line break before a command", qPrintable(way)) << way << ""
                                                                         << "\necho INJECTED"
                                                                         << "e" << rest;
        // On a filled cell the first character replaces the x, and a paste or drop continues with
        // 'ello' in cells 2 to 5.
        QTest::addRow("%s text on a filled cell", qPrintable(way))
            << way << "x"
            << "hello"
            << "h" << (way == "input method" ? QString() : QStringLiteral("ello"));
    }
    // recall puts the character inside a stored favourite code instead of sending it to a cell;
    // the last branch of hostileInputNeverReachesACell handles it.
    for (const auto& [name, character] : invisible)
        QTest::addRow("recall %s", name) << "recall"
                                         << "" << character << "" << QString();
    QTest::newRow("recall emoji") << "recall"
                                  << "" << Grin << Grin << QString();
}

void TestForm1::hostileInputNeverReachesACell()
{
    QFETCH(QString, way);
    QFETCH(QString, before);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    QFETCH(QString, rest);
    showWindow();
    // setText gives cell 1 its starting content directly; the input itself then arrives by the way
    // the row names.
    cell(1)->setText(before);
    cell(1)->setFocus();

    if (way == "key") {
        // Key_unknown with text is a key whose only meaning is the text it carries, so the cell's
        // handling of the text alone is tested.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, input);
        QApplication::sendEvent(cell(1), &press);
    } else if (way == "input method") {
        QInputMethodEvent commit;
        commit.setCommitString(input);
        QApplication::sendEvent(cell(1), &commit);
    } else if (way == "paste") {
        // This is the application clipboard that Ctrl+V in the cell reads; clipboard_ is the fake
        // the window writes codes to, and is not involved here.
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(cell(1), Qt::Key_V, Qt::ControlModifier);
    } else if (way == "drop") {
        QMimeData text;
        text.setText(input);
        drop(cell(1), &text);
    } else {
        // A stored code with the character between two red pieces, as an edited store could hold it.
        store_->WriteSetting(AppName, "Favourites", "Fav1str", "^1a^1" + input + "^1b");
        // Recall puts a in cell 1, the character in cell 2 and b in cell 3. A refused character
        // still takes cell 2, left empty, so b does not shift left.
        action("Fav1")->trigger();
        QCOMPARE(cell(3)->text(), QStringLiteral("b"));
        QCOMPARE(cell(2)->text(), kept);
        return;
    }
    QCOMPARE(cell(1)->text(), kept);
    // The marker follows the cell: visible exactly when something was kept.
    QCOMPARE(marker(0)->isVisible(), !kept.isEmpty());
    // The name code carries the character whole.
    dropSwatch(cell(1), 1);
    // Cell 1 is made red so DetermineCode emits a code even when the cell is empty, which it
    // writes as a space. An empty kept then gives "^1 " followed by whatever a paste or drop put
    // in the cells after it.
    window_->DetermineCode(QString());
    QCOMPARE(window_->nameCode(), "^1" + (kept.isEmpty() ? QStringLiteral(" ") : kept) + rest);
}

void TestForm1::everyKindOfCharacterSurvivesStoreRecallAndCode_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<bool>("held"); // whether a cell may hold it
    // held means a cell keeps the code point. Unassigned, private use, noncharacters and the last
    // code point are all kept, as are combining marks and characters above 0xFFFF, which need two
    // UTF-16 units but fill one cell.
    const QList<std::pair<const char*, uint>> held{{"letter", 'A'},
                                                   {"caret", '^'},
                                                   {"space", ' '},
                                                   {"Latin-1 letter", 0xE9},
                                                   {"no-break space", 0xA0},
                                                   {"combining mark", 0x301},
                                                   {"Chinese", 0x4E2D},
                                                   {"unassigned", 0x378},
                                                   {"private use", 0xE000},
                                                   {"noncharacter U+FDD0", 0xFDD0},
                                                   {"noncharacter U+FFFE", 0xFFFE},
                                                   {"noncharacter U+FFFF", 0xFFFF},
                                                   {"replacement character", 0xFFFD},
                                                   {"emoji beyond 16 bits", 0x1F600},
                                                   {"private use beyond 16 bits", 0xF0000},
                                                   {"last code point", 0x10FFFF}};
    for (const auto& [name, c] : held)
        QTest::addRow("%s", name) << c << true;
    // Refused: a C0 and a C1 control, a byte order mark and a format character above 0xFFFF.
    const QList<std::pair<const char*, uint>> refused{{"control", 0x1},
                                                      {"C1 control", 0x85},
                                                      {"byte order mark", 0xFEFF},
                                                      {"format beyond 16 bits", 0xE0001}};
    for (const auto& [name, c] : refused)
        QTest::addRow("%s", name) << c << false;
}

void TestForm1::everyKindOfCharacterSurvivesStoreRecallAndCode()
{
    QFETCH(uint, codePoint);
    QFETCH(bool, held);
    const QString character = fromCodePoints({char32_t(codePoint)});
    // Put in the first cell, the character is also the first of the code's pieces after its colour.
    window_->setText(0, character);
    // A second cell holding z makes the code continue after the first cell's piece, so a refused
    // first character still leaves ^1 followed by the fill and z.
    window_->setText(1, "z");
    window_->setColour(0, Red);
    // window_->setText filters too: a refused code point leaves text(0) empty even though it was
    // set directly.
    QCOMPARE(window_->text(0), held ? character : QString());
    // The fixed-width code is the form favourites keep, as the 48-character code in
    // codeAndApplyUseTheBestCodeOnlyWhenTheNameIsTooLong shows.
    window_->DetermineCode(FixedWidthFlavour);
    QVERIFY(addFavourite(plainName(*window_), window_->nameCode(), messages_, *store_));

    // Recalled in a later run, then coded: nothing that the cell shows is missing from the code.
    window_.reset();
    // A new store over the same folder rereads the saved file, so the favourite can only come back
    // from what was written.
    store_ = std::make_unique<SettingsStore>(dir_->path());
    window_ = newWindow();
    window_->LoadFav("Fav1str");
    // A refused character leaves its coloured cell empty, which the code fills with a space.
    const QString first = held ? character : QStringLiteral(" ");
    // The refused case shows the rule stated above: the coloured empty cell comes back holding a
    // space.
    QCOMPARE(window_->text(0), first);
    window_->DetermineCode(PlainFlavour);
    QCOMPARE(window_->nameCode(), "^1" + first + "z");
    messages_.answers = {MessageAnswer::Yes};
    // With Yes queued the Code button puts exactly the code DetermineCode gave on clipboard_.
    button("Btn_code")->click();
    QCOMPARE(clipboard_.texts, QStringList{window_->nameCode()});
}

void TestForm1::textFromAnotherProgramIsCopiedNotMoved()
{
    showWindow();
    type("x");
    QMimeData text;
    text.setText("hello");
    // An editor offers copy and move and proposes move (as Shift does here); the cell must answer copy,
    // or the editor deletes the text it lent.
    QCOMPARE(drop(cell(1), &text, Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier), Qt::CopyAction);
    // Only the first character lands in cell 1, replacing x; the rest spreads over the cells after
    // it.
    QCOMPARE(cell(1)->text(), QStringLiteral("h"));
}

void TestForm1::characterBeyondSixteenBitsSurvivesCodeFavouriteAndRestart()
{
    showWindow();
    type("A");
    // A, then the character committed through the input method, then B: each fills one cell, so B
    // lands in cell 3 and the focus moves to cell 4.
    QInputMethodEvent commit;
    commit.setCommitString(Grin);
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
    type("B");
    QCOMPARE(QApplication::focusWidget(), cell(4));
    dropSwatch(cell(2), 1);

    messages_.answers = {MessageAnswer::Yes};
    button("Btn_code")->click();
    // Only cell 2 is coloured, so the code is A, ^1, the character and B; uncoloured cells carry
    // no code.
    QCOMPARE(clipboard_.texts, QStringList{"A^1" + Grin + "B"});

    // Favourite captions are read from the store when the menu is about to show; emitting
    // aboutToShow runs the same refresh as opening the menu.
    Q_EMIT window_->findChild<QMenu*>("fave")->aboutToShow();
    action("add")->trigger();
    // The caption is the plain name, without colour codes.
    QCOMPARE(action("Fav1")->text(), "A" + Grin + "B");

    // A later run: a new store over the same folder and a new window.
    window_.reset();
    store_ = std::make_unique<SettingsStore>(dir_->path());
    window_ = newWindow();
    showWindow();
    // The new window's menu shows the caption read back from the store, the character still whole.
    Q_EMIT window_->findChild<QMenu*>("fave")->aboutToShow();
    QCOMPARE(action("Fav1")->text(), "A" + Grin + "B");
    action("Fav1")->trigger();
    // Recall restores text and colour per cell: the character in cell 2, red, and B after it in
    // cell 3.
    QCOMPARE(cell(2)->text(), Grin);
    QCOMPARE(window_->colour(1), Red);
    QCOMPARE(cell(3)->text(), QStringLiteral("B"));
}

void TestForm1::clearResetsEverythingFromButtonMenuAndF2()
{
    showWindow();
    // Each way is tried from the state the previous one cleared, set up the same each time: four
    // letters, a red cell 2, a yellow empty cell 9 and focus in cell 3.
    for (const auto& clear : std::initializer_list<std::function<void()>>{
             [this] { button("Btn_clear")->click(); }, [this] { action("New")->trigger(); },
             [this] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); }}) {
        cell(1)->setFocus();
        type("abcd");
        dropSwatch(cell(2), 1);
        dropSwatch(cell(9), 3); // an empty cell's colour is reset too
        cell(3)->setFocus();
        clear();
        QVERIFY(allEmptyAndUncoloured());
        // Clearing puts the focus back in cell 1 from wherever it was.
        QCOMPARE(QApplication::focusWidget(), cell(1));
    }
}

void TestForm1::composerGivesAColouredEmptyCellItsSpace()
{
    showWindow();
    type("Q");
    dropSwatch(cell(1), 2);
    dropSwatch(cell(2), 4);
    // With Q red in cell 1 and cell 2 empty but dark blue, DetermineCode writes a space into cell
    // 2 itself, shows its marker and moves the focus past it to cell 3.
    window_->DetermineCode(QString());
    QCOMPARE(window_->nameCode(), QStringLiteral("^2Q^4 "));
    QCOMPARE(cell(2)->text(), QStringLiteral(" "));
    QVERIFY(marker(1)->isVisible());
    QCOMPARE(QApplication::focusWidget(), cell(3));
    // Called again with a different argument, the code is the same, since the space now sits in
    // the cell.
    window_->DetermineCode(QStringLiteral("  "));
    QCOMPARE(window_->nameCode(), QStringLiteral("^2Q^4 "));
}

void TestForm1::codeButton()
{
    showWindow();
    // With no characters the Code button shows one box titled Error and leaves clipboard_ empty.
    button("Btn_code")->click();
    QCOMPARE(messages_.shown.size(), 1);
    QCOMPARE(messages_.shown.first().title, QStringLiteral("Error"));
    QVERIFY(clipboard_.texts.isEmpty());

    type("ab ");
    dropSwatch(cell(1), 1);
    messages_.answers = {MessageAnswer::Yes};
    button("Btn_code")->click();
    // Cell 3 holds a typed space and cells 2 and 3 are uncoloured, so only ^1 appears; the message
    // quotes the code, which ends in that space, so two spaces stand before "was".
    QCOMPARE(clipboard_.texts, QStringList{"^1ab "});
    QCOMPARE(messages_.shown.last().text,
             QStringLiteral("The name ^1ab  was copied successfully to the clipboard."));
}

void TestForm1::applyWritesBelowTheShownRoot()
{
    QFile config(emptyConfigAtStoredRoot());
    QVERIFY(config.exists());
    showWindow();
    type("A");
    dropSwatch(cell(1), 1);
    button("Btn_apply")->click();
    QVERIFY(config.open(QIODevice::ReadOnly));
    // The expected bytes start with a newline and end in CR LF, so the write is checked byte for
    // byte below the root that Text1 shows.
    QCOMPARE(config.readAll(), QByteArray("\nseta Name \"^1A\"\r\n"));
    QCOMPARE(messages_.shown.last().title, QStringLiteral("Written to file"));
}

void TestForm1::applyRefusesAStoredFolderThatCannotBeOne()
{
    QFile config(emptyConfigAtStoredRoot());
    QVERIFY(config.exists());
    // The stored folder names the config's folder, cut short by a NUL.
    const QString root = QFileInfo(config).path() + "/q3config.cfg" + QChar(0);
    // The stored path is the config file itself followed by a NUL, so it names no folder.
    store_->WriteSetting(AppName, "Locations", "Q3Root", root);
    showWindow();
    // A root that cannot be a folder is not shown: Text1 keeps the default.
    QCOMPARE(text1(), defaultGameRoot());
    type("A");
    button("Btn_apply")->click();
    QCOMPARE(messages_.shown, QList<Message>{errorMessage(noGameFolderText())});
    // Apply refuses with noGameFolderText and does not write: the config stays empty and Text1
    // still shows the default.
    QCOMPARE(config.size(), 0);
    QCOMPARE(text1(), defaultGameRoot());
}

void TestForm1::browseShowsTheChosenFolder()
{
    showWindow();
    // The picker answers with the test folder; Text1 then shows it with a slash added.
    picker_->answers = {dir_->path()};
    const QString shownBefore = text1();
    button("Btn_browse")->click();
    // The picker log records the window as parent, the root shown beforehand as start folder and
    // one release of the picker.
    QCOMPARE(text1(), dir_->path() + '/');
    QCOMPARE(picker_->parents, QList<QWidget*>{window_.get()});
    QCOMPARE(picker_->startFolders, QStringList{shownBefore});
    QCOMPARE(picker_->released, 1);
}

void TestForm1::favouritesMenuShowsStoredCaptionsLiterally()
{
    // Only Fav2 has a caption stored, and it holds an ampersand.
    store_->WriteSetting(AppName, "Favourites", "Fav2col", "R&D");
    showWindow();
    QCOMPARE(action("Fav2")->text(), QStringLiteral("Favourite 2")); // nothing loaded before the menu opens
    auto* menu = window_->findChild<QMenu*>("fave");
    Q_EMIT menu->aboutToShow();
    QCOMPARE(action("Fav1")->text(), QStringLiteral("Favourite 1"));
    // The ampersand is doubled so the menu shows it literally instead of taking it as an access
    // key.
    QCOMPARE(action("Fav2")->text(), QStringLiteral("R&&D"));

    // The raw caption decides: slot 1 is free, so an add goes there without a question.
    type("x");
    action("add")->trigger();
    QVERIFY(messages_.shown.isEmpty());
    // The caption x is stored under Fav1col and shown at once, without another aboutToShow.
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav1col", ""), QStringLiteral("x"));
    QCOMPARE(action("Fav1")->text(), QStringLiteral("x"));
}

void TestForm1::gameViewFollowsEveryEdit()
{
    showWindow();
    auto* view = window_->findChild<GameView*>("GameView");
    QVERIFY(view);
    // The view spans the whole 485-pixel width of FormArea checked in layout.
    QCOMPARE(view->width(), 485);
    // The status counts against a limit of 35: 0/35 with no name, 2/35 for two uncoloured
    // characters.
    QCOMPARE(view->statusLine(), QStringLiteral("On a server: 0/35"));
    type("Ab");
    QCOMPARE(view->shownText(), QStringLiteral("Ab"));
    QCOMPARE(view->statusLine(), QStringLiteral("On a server: 2/35"));
    dropSwatch(cell(1), 8); // black: a server removes its code
    // A black A counts 4: the colour code's two characters plus A and b.
    QCOMPARE(view->statusLine(), QStringLiteral("On a server: 4/35: black shows as the colour before it"));
    // A coloured empty cell shows as the space it will get, and the cells are not edited for the view.
    dropSwatch(cell(5), 1);
    // The view shows the space a coloured empty cell will get, while the cell itself stays empty.
    QCOMPARE(view->shownText(), QStringLiteral("Ab "));
    QCOMPARE(cell(5)->text(), QString());
    button("Btn_clear")->click();
    QCOMPARE(view->statusLine(), QStringLiteral("On a server: 0/35"));
    // Sixteen colours cycling: no code repeats its neighbour, so the code holds what a server keeps of it.
    type("ABCDEFGHIJKLMNOP");
    // Palettes 1 to 7 in turn, i % 7 + 1, so no two neighbours share a code.
    for (int i = 0; i < 16; ++i)
        dropSwatch(cell(i + 1), i % 7 + 1);
    // Sixteen letters with a code each would be 48 of 35; eleven characters at three each make 33
    // and a twelfth would make 36, so the view cuts after 11.
    QCOMPARE(view->statusLine(), QStringLiteral("On a server: 33/35: cut after 11 characters"));
    QCOMPARE(view->shownText(), QStringLiteral("ABCDEFGHIJK"));
    // The accessible name carries the cut text as well.
    QVERIFY(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name).contains("ABCDEFGHIJK"));
}

void TestForm1::gameViewShowsEveryReason_data()
{
    // Cell by cell: each character, and its palette number ("." leaves it uncoloured).
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colours");
    // colours holds one palette digit per cell, or a dot for an uncoloured cell, so both columns
    // need one entry per character.
    QTest::newRow("every reason") << QString::fromUtf8("  é    ü%öäßçñå") << "..1....82345671";
    QTest::newRow("every reason, cut later") << QString::fromUtf8(" é    ü%öäßçñåø") << ".1....8234567123";
    QTest::newRow("sixteen dots") << QString::fromUtf8("éüöäßçñåøæœÿþðŵŷ") << "1234567123456712";
    QTest::newRow("wide dots") << QString::fromUtf8("ＷＭ％＠ＸＷＭ％＠Ｘ  ＷＭ    ") << "1818181818181818";
}

void TestForm1::gameViewShowsEveryReason()
{
    QFETCH(QString, name);
    QFETCH(QString, colours);
    showWindow();
    auto* view = window_->findChild<GameView*>("GameView");
    // splitCharacters cuts the name into at most 16 pieces, one per cell, and each piece is set
    // straight into its cell.
    const QStringList characters = splitCharacters(name, 16);
    for (int i = 0; i < characters.size(); ++i) {
        window_->setText(i, characters[i]);
        if (colours.at(i) != u'.')
            dropSwatch(cell(i + 1), colours.at(i).digitValue());
    }
    // Every word of the status shows inside the view, wrapped, in the font it is drawn with.
    const QRect room = view->statusRect();
    QVERIFY(room.bottom() < view->height());
    // The status is measured word-wrapped from the top-left of statusRect with a 10000-pixel
    // height so nothing is cut, and the result must fit inside the room the view gives it.
    const QRect needed =
        QFontMetrics(view->statusFont())
            .boundingRect(QRect(room.left(), room.top(), room.width(), 10000),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, view->statusLine());
    QVERIFY2(needed.height() <= room.height() && needed.width() <= room.width(),
             qPrintable(view->statusLine() + QStringLiteral(" needs %1x%2 of %3x%4")
                                                 .arg(needed.width())
                                                 .arg(needed.height())
                                                 .arg(room.width())
                                                 .arg(room.height())));
    // The name's own line stays above the status.
    QVERIFY(QFontMetrics(view->nameFont()).height() <= room.top() - 6 + 1);
}

void TestForm1::gameViewReadsAsOneStaticText()
{
    showWindow();
    auto* view = window_->findChild<GameView*>("GameView");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    // StaticText, with an empty name and only the status as description while no name is typed.
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), QString());
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("On a server: 0/35"));
    type("Ab");
    dropSwatch(cell(2), 8);
    // The name as drawn, then its colours in words and the server's status: each said once.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Ab"));
    // A black b with no other colour shows as white Ab, since black shows as the colour before it.
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("white Ab. On a server: 4/35: black shows as the colour before it"));
    // ClearBoxes empties the cells directly; then nine letters are typed, Ctrl+Shift+3 makes them
    // all yellow, and red drops on cells 1 and 2 split the description into two runs.
    window_->ClearBoxes();
    type("Glintwork");
    press(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    dropSwatch(cell(1), 1);
    dropSwatch(cell(2), 1);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Glintwork"));
    // Every coloured cell keeps its own code even beside an equal neighbour: nine letters at three
    // characters each give 27/35.
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("red Gl, yellow intwork. On a server: 27/35"));
}

void TestForm1::gameViewDrawsTheNameInTheGameCharset()
{
    // A charset whose "A" fills its cell and whose other glyphs are empty, in the player's own archive,
    // which comes after any the system has.
    QImage charset(256, 256, QImage::Format_ARGB32);
    charset.fill(Qt::transparent);
    // Glyph cells are 16 by 16 on a 16 by 16 grid, so 'A', 65, sits at column 65 % 16 = 1 and row
    // 65 / 16 = 4, pixels 16 to 31 across and 64 to 79 down.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            charset.setPixel('A' % 16 * 16 + x, 'A' / 16 * 16 + y, qRgba(255, 255, 255, 255));
    const QString root = dir_->path() + "/.openarena/";
    QVERIFY(writeArchive(root + "baseoa/zzz-mine.pk3", QString::fromLatin1(CharsetMember),
                         tgaFile(charset, true)));
    // The root is the folder holding baseoa, where the archive was written.
    store_->WriteSetting(AppName, "Locations", "Q3Root", root);
    auto* view = window_->findChild<GameView*>("GameView");
    window_->showCentred();
    // Before the window is active the view still draws without the game's charset; QTRY_VERIFY
    // waits for it to switch after activation.
    QVERIFY(!view->drawsInGameCharset());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_VERIFY(view->drawsInGameCharset());

    type("A");
    dropSwatch(cell(1), 1);
    // The glyph of "A" in the game's red: a solid square, its shadow black on black.
    const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // RGB32 drops alpha so pure red can be matched exactly; each red pixel widens the bounding
    // rect and adds to the count.
    QRect red;
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) == qRgb(255, 0, 0)) {
                red |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    }
    // A filled glyph drawn as one square makes the count equal the rect's area; a width of at
    // least 8 keeps a few stray pixels from passing.
    QVERIFY2(
        red.width() >= 8 && red.width() == red.height() && count == red.width() * red.height(),
        qPrintable(QStringLiteral("%1 red pixels in %2x%3").arg(count).arg(red.width()).arg(red.height())));
    // In device pixels: on a screen scaled by a whole factor the glyph is a whole multiple of its cell.
    const qreal ratio = shot.devicePixelRatio();
    // Screen pixels are compared in device pixels, so the status top is scaled by the ratio before
    // the glyph must end above it.
    QVERIFY(red.bottom() < view->statusRect().top() * ratio);
    // At a whole device pixel ratio a 16-pixel glyph scaled by an integer is a multiple of 16
    // wide; fractional ratios are not checked.
    if (ratio == qFloor(ratio))
        QCOMPARE(red.width() % 16, 0);
    // What the view says stays as it was.
    QCOMPARE(view->accessibleName(), QStringLiteral("A"));
    // 3/35 is one colour code plus one letter.
    QCOMPARE(view->accessibleDescription(), QStringLiteral("red A. On an OpenArena server: 3/35"));
}

void TestForm1::gameViewFollowsTheGameOfTheRootFolder()
{
    const QString root = dir_->path() + "/.openarena/";
    QVERIFY(QDir().mkpath(root + "baseoa"));
    // A root holding only baseoa decides which server rules the view applies.
    store_->WriteSetting(AppName, "Locations", "Q3Root", root);
    showWindow();
    auto* view = window_->findChild<GameView*>("GameView");
    type("Ab");
    dropSwatch(cell(1), 8); // black, written ^0: OpenArena's server keeps it beside a coloured letter
    dropSwatch(cell(2), 1);
    // ^0A^1b: two codes and two letters make 6.
    QCOMPARE(view->statusLine(), QStringLiteral("On an OpenArena server: 6/35"));
    QCOMPARE(view->accessibleName(), QStringLiteral("Ab"));
    QCOMPARE(view->accessibleDescription(), QStringLiteral("black A, red b. On an OpenArena server: 6/35"));
    window_->DetermineCode(QString());
    QCOMPARE(window_->nameCode(), QStringLiteral("^0A^1b"));
    // With nothing outside black, its server removes every code, as the view says.
    dropSwatch(cell(2), 8);
    // With both letters black nothing remains outside black, and the status says the colours will
    // be removed.
    QCOMPARE(view->statusLine(),
             QStringLiteral("On an OpenArena server: 6/35: colours removed: no letter outside black"));
    QCOMPARE(
        view->accessibleDescription(),
        QStringLiteral("white Ab. On an OpenArena server: 6/35: colours removed: no letter outside black"));
    // Its module takes only ^0 to ^8 as codes and draws ^8 orange: a typed ^9 and ^a show as text.
    button("Btn_clear")->click();
    // Cells hold R, ^, 8, o, ^, 9, x, ^, a and Z with only cell 1 red. The typed ^8 acts as a code
    // and colours o onward orange, while ^9 and ^a stay text; ^1R^8o^9x^aZ counts 12.
    type("R^8o^9x^aZ");
    dropSwatch(cell(1), 1);
    QCOMPARE(view->accessibleName(), QStringLiteral("Ro^9x^aZ"));
    QCOMPARE(view->accessibleDescription(),
             QStringLiteral("red R, orange o^9x^aZ. On an OpenArena server: 12/35"));
    // Favourites keep the palette's code for black, which their recall reads.
    button("Btn_clear")->click();
    type("Dk");
    dropSwatch(cell(1), 8);
    window_->DetermineCode(FixedWidthFlavour);
    // The fixed-width form gives each cell three characters, so the uncoloured k becomes two
    // spaces and k; black is written ^8 here, while the game code above used ^0.
    QCOMPARE(window_->nameCode(), QStringLiteral("^8D  k"));
}

void TestForm1::gameViewSaysWhichNamesTheGameWillNotSend_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("status");

    // root is a game folder under the test folder, and name holds a character the game will not
    // send; shown is the name the view falls back to, status the reason.
    QTest::newRow("Quake 3, a backslash") << "q3/baseq3"
                                          << "a\\b;c"
                                          << "UnnamedPlayer"
                                          << "The game will not send this name: \\";
    QTest::newRow("OpenArena, a semicolon") << ".openarena/baseoa"
                                            << "a;b\\"
                                            << "Nameless0"
                                            << "The game will not send this name: ;";
    QTest::newRow("a double quote") << "q3/baseq3"
                                    << "say \"hi\""
                                    << "UnnamedPlayer"
                                    << "The game will not send this name: \"";
}

void TestForm1::gameViewSaysWhichNamesTheGameWillNotSend()
{
    QFETCH(QString, root);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QString, status);
    QVERIFY(QDir().mkpath(dir_->path() + "/" + root));
    // section('/', 0, 0) keeps only the first part, q3 or .openarena, so the stored root is the
    // folder holding baseq3 or baseoa.
    store_->WriteSetting(AppName, "Locations", "Q3Root", dir_->path() + "/" + root.section('/', 0, 0) + "/");
    showWindow();
    auto* view = window_->findChild<GameView*>("GameView");
    type(name);
    // The player joins with the game's name for the nameless, as Apply would say before writing nothing.
    QCOMPARE(view->shownText(), shown);
    QCOMPARE(view->statusLine(), status);
    QCOMPARE(view->accessibleName(), shown);
    // The description is the shown name's colour run, white since nothing is coloured, then the
    // status.
    QCOMPARE(view->accessibleDescription(), "white " + shown + ". " + status);
}

void TestForm1::loadInOpenArenaKeepsBlackLettersBlack()
{
    const QString root = dir_->path() + "/.openarena/";
    QVERIFY(QDir().mkpath(root + "baseoa"));
    QFile config(root + "baseoa/q3config.cfg");
    // The config colours Dark with ^0 and Side with ^7.
    QVERIFY(config.open(QIODevice::WriteOnly) && config.write("seta name \"^0Dark^7Side\"\n") > 0);
    config.close();
    store_->WriteSetting(AppName, "Locations", "Q3Root", root);
    showWindow();
    // Load Name reads the config under the stored root and shows no box.
    action("LoadName")->trigger();
    QVERIFY(messages_.shown.isEmpty());
    // Cell 1 gets the palette's last entry, and with the root holding baseoa the code writes it
    // back as ^0.
    QCOMPARE(window_->colour(0), Palette[PaletteSize - 1].value);
    window_->DetermineCode(QString());
    QCOMPARE(window_->nameCode(), QStringLiteral("^0Dark^7Side"));
    auto* view = window_->findChild<GameView*>("GameView");
    // ^0Dark^7Side: two codes and eight letters make 12.
    QCOMPARE(view->accessibleDescription(),
             QStringLiteral("black Dark, white Side. On an OpenArena server: 12/35"));
}

void TestForm1::codeAndApplyUseTheBestCodeOnlyWhenTheNameIsTooLong()
{
    showWindow();
    type("abcdEFGHijklMNOP");
    // i / 4 + 1 gives palettes 1, 1, 1, 1, 2 and so on, four runs of four letters. A code per cell
    // would be 48 characters, over 35, so Code copies the form with one code per run, 24
    // characters.
    for (int i = 0; i < 16; ++i)
        dropSwatch(cell(i + 1), i / 4 + 1);
    messages_.answers = {MessageAnswer::Yes};
    button("Btn_code")->click();
    QCOMPARE(clipboard_.texts, QStringList{"^1abcd^2EFGH^3ijkl^4MNOP"});
    // Favourites keep the fixed-width code whatever its length.
    Q_EMIT window_->findChild<QMenu*>("fave")->aboutToShow();
    action("add")->trigger();
    // 48 is 16 cells at three characters each, the fixed-width form kept whatever the colours.
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav1str", "").size(), 48);

    button("Btn_clear")->click();
    // Two red letters fit as ^1A^1b, 6 characters, so the repeated code stays as composed.
    type("Ab");
    dropSwatch(cell(1), 1);
    dropSwatch(cell(2), 1);
    messages_.answers = {MessageAnswer::Yes};
    button("Btn_code")->click();
    QCOMPARE(clipboard_.texts.last(), QStringLiteral("^1A^1b")); // fits: exactly as composed
}

void TestForm1::settingsThatCouldNotBeSavedAreReportedAndNotShown()
{
    // A file where the store's folder should be: nothing can be saved.
    QFile blocker(dir_->path() + "/Hueweave");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // fileOf gives the path the store tries to write, which both error texts quote.
    const QString file = store_->fileOf(AppName);
    const QString advice =
        ". It will be forgotten when the program ends. Please check that the file and its folder "
        "can be read and written and that the disk is not full.";
    showWindow();
    const QString shownRoot = text1();

    picker_->answers = {dir_->path()};
    button("Btn_browse")->click();
    // Browse reports the failed save with one error box and leaves Text1 as it was, so the window
    // never shows a root it could not keep.
    QCOMPARE(messages_.shown, (QList<Message>{errorMessage("Could not save the game folder " + dir_->path() +
                                                           "/ to " + file + advice)}));
    QCOMPARE(text1(), shownRoot);

    messages_.shown.clear();
    type("Ab");
    auto* menu = window_->findChild<QMenu*>("fave");
    Q_EMIT menu->aboutToShow();
    // Adding a favourite fails the same way and names the favourite in quotes.
    action("add")->trigger();
    QCOMPARE(messages_.shown,
             (QList<Message>{errorMessage("Could not save the favourite \"Ab\" to " + file + advice)}));
    // The slot keeps its default caption, both straight away and after the menu refreshes from the
    // store.
    QCOMPARE(action("Fav1")->text(), QStringLiteral("Favourite 1"));
    Q_EMIT menu->aboutToShow();
    QCOMPARE(action("Fav1")->text(), QStringLiteral("Favourite 1"));
}

void TestForm1::addClearRecallRoundTrip()
{
    showWindow();
    type("Ab");
    dropSwatch(cell(1), 1);
    dropSwatch(cell(4), 2); // a coloured empty cell after a gap
    type("");
    // Cell 5 stays empty and uncoloured; & typed in cell 6 is then made white.
    cell(6)->setFocus();
    type("&");
    dropSwatch(cell(6), 7);
    auto* menu = window_->findChild<QMenu*>("fave");
    Q_EMIT menu->aboutToShow();
    action("add")->trigger();
    // Empty uncoloured cells 3 and 5 leave nothing in the code, the uncoloured b takes two spaces,
    // the coloured empty cell 4 becomes ^2 and a space, and the caption is the text as shown.
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav1str", ""), QStringLiteral("^1A  b^2 ^7&"));
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav1col", ""), QStringLiteral("Ab &"));

    button("Btn_clear")->click();
    Q_EMIT menu->aboutToShow();
    action("Fav1")->trigger();
    // Recall packs the pieces into consecutive cells, so the gaps vanish: & comes back in cell 4
    // and the focus goes to cell 5, the first free one.
    const QStringList texts{"A", "b", " ", "&"};
    const std::array<Colour, 4> colours{Red, UncolouredGrey, Green, White};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(cell(i + 1)->text(), texts[i]);
        QCOMPARE(window_->colour(i), colours[i]);
        QVERIFY(marker(i)->isVisible());
    }
    QVERIFY(marker(4)->isHidden());
    QCOMPARE(QApplication::focusWidget(), cell(5));
}

void TestForm1::recallingAnEmptySlotEmptiesEveryCell()
{
    showWindow();
    type("abc");
    dropSwatch(cell(9), 1);
    cell(2)->setFocus();
    // Fav3 holds nothing; recalling it still replaces the name, emptying and uncolouring every
    // cell, and leaves the focus where it was.
    window_->LoadFav("Fav3str");
    QVERIFY(allEmptyAndUncoloured());
    QCOMPARE(QApplication::focusWidget(), cell(2));
}

void TestForm1::closingAWindowPutsTheFocusBackInCharOne_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("title");
    QTest::newRow("help") << "Help"
                          << "So, are you stupid or something?";
    QTest::newRow("about") << "About"
                           << "About Quake 3 Glintwork Creator...";
    QTest::newRow("organise") << "Organise"
                              << "Organise Favourites...";
    QTest::newRow("logo") << "picture_vantrilogo"
                          << "About Quake 3 Glintwork Creator...";
    // Assistive technology presses the logo through its action.
    QTest::newRow("logo's press action") << "press picture_vantrilogo"
                                         << "About Quake 3 Glintwork Creator...";
}

void TestForm1::closingAWindowPutsTheFocusBackInCharOne()
{
    QFETCH(QString, opener);
    QFETCH(QString, title);
    showWindow();
    cell(9)->setFocus();
    // The root changes in the store while the dialog is up; closing it must give the window back
    // its activation, which rereads the root into Text1.
    store_->WriteSetting(AppName, "Locations", "Q3Root", "/changed/");
    QString seen;
    // The dialog runs its own event loop inside the trigger, click or action, so this zero timer
    // fires while it is open, notes its title and closes it.
    QTimer::singleShot(0, window_.get(), [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        seen = modal ? modal->windowTitle() : QString();
        if (modal)
            modal->close();
    });
    // The opener is an action's name, an accessible press on a named widget, or a widget to click.
    if (QAction* item = action(qPrintable(opener))) {
        item->trigger();
    } else if (opener.startsWith("press ")) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(window_->findChild<QWidget*>(opener.mid(6)));
        QVERIFY(accessible->actionInterface());
        QVERIFY(
            accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        QTest::mouseClick(window_->findChild<QWidget*>(opener), Qt::LeftButton);
    }
    QCOMPARE(seen, title);
    QCOMPARE(window_->focusWidget(), cell(1));
    // The window's own focus widget is set at once; the application's focus follows after
    // reactivation, so it is polled.
    QTRY_COMPARE(QApplication::focusWidget(), cell(1));
    QCOMPARE(text1(), QStringLiteral("/changed/"));
}

void TestForm1::keysMoveBetweenCells_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // Cells 1 to 3 hold abc. Left in cell 1 and Right in cell 16 stay put, and Right leaves an
    // empty cell just as it leaves a filled one.
    QTest::newRow("left") << 5 << int(Qt::Key_Left) << 4;
    QTest::newRow("left in the first") << 1 << int(Qt::Key_Left) << 1;
    QTest::newRow("right from a filled cell") << 2 << int(Qt::Key_Right) << 3;
    QTest::newRow("right from an empty cell") << 9 << int(Qt::Key_Right) << 10;
    QTest::newRow("right in the last") << 16 << int(Qt::Key_Right) << 16;
    QTest::newRow("home") << 7 << int(Qt::Key_Home) << 1;
    QTest::newRow("end") << 2 << int(Qt::Key_End) << 16;
}

void TestForm1::keysMoveBetweenCells()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    showWindow();
    type("abc");
    cell(from)->setFocus();
    press(Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), cell(to));
    // Moving never edits: the cells still hold a, b and c and nothing else.
    for (int i = 0; i < 16; ++i)
        QCOMPARE(cell(i + 1)->text(), i < 3 ? QString(QChar(u'a' + i)) : QString());
}

void TestForm1::backspaceInAnEmptyCellEmptiesThePreviousOne()
{
    showWindow();
    type("abc");
    // Cell 3 is red and the focus sits in the empty cell 4.
    dropSwatch(cell(3), 1);
    QCOMPARE(QApplication::focusWidget(), cell(4));
    press(Qt::Key_Backspace);
    QCOMPARE(cell(3)->text(), QString());
    QVERIFY(marker(2)->isHidden() && marker(1)->isVisible());
    // Backspace from an empty cell empties the one before it and moves there, so cell 3 loses c
    // but keeps red.
    QCOMPARE(window_->colour(2), Red); // only the character goes
    QCOMPARE(QApplication::focusWidget(), cell(3));
    // Each press from an empty cell repeats the step: cell 2 is emptied and focused, then cell 1.
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), cell(1));
    QCOMPARE(cell(1)->text(), QString());
    press(Qt::Key_Backspace); // nothing before the first cell
    QCOMPARE(QApplication::focusWidget(), cell(1));
    QVERIFY(marker(0)->isHidden());
}

void TestForm1::deleteEmptiesTheCellAndKeepsTheFocus()
{
    showWindow();
    type("abc");
    press(Qt::Key_Home);
    press(Qt::Key_Right);
    // Home and Right put the focus in cell 2; Delete empties it without moving, and cell 3 keeps c
    // instead of shifting left.
    press(Qt::Key_Delete);
    QCOMPARE(cell(2)->text(), QString());
    QVERIFY(marker(0)->isVisible() && marker(1)->isHidden() && marker(2)->isVisible());
    QCOMPARE(QApplication::focusWidget(), cell(2));
    press(Qt::Key_Delete); // already empty: nothing moves
    QCOMPARE(QApplication::focusWidget(), cell(2));
    QCOMPARE(cell(3)->text(), QStringLiteral("c"));
}

void TestForm1::ctrlDigitColoursTheFocusedCellAndCtrlShiftDigitTheName()
{
    showWindow();
    type("ab");
    // Typing has moved the focus on to the empty third cell: the key means the "b" just typed.
    press(Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(window_->colour(1), Colour(0x00FF0000));
    QCOMPARE(window_->colour(2), UncolouredGrey);
    QCOMPARE(QApplication::focusWidget(), cell(3));
    // An empty cell after an empty one is coloured itself.
    cell(4)->setFocus();
    // Cell 3 is empty too, so Ctrl+4 in cell 4 colours cell 4 itself.
    press(Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(window_->colour(3), Colour(0x00FF0000));
    QCOMPARE(window_->colour(2), UncolouredGrey);
    cell(4)->setFocus();
    dropSwatch(cell(4), 1); // drops act on the cell they name, as the menu does
    QCOMPARE(window_->colour(3), Red);
    QCOMPARE(window_->colour(2), UncolouredGrey);
    // Cell 3 is made dark blue, then Ctrl+1 in the filled cell 1 colours cell 1 itself and keeps
    // the focus there.
    dropSwatch(cell(3), 4);
    press(Qt::Key_Home);
    press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(window_->colour(0), Red);
    QCOMPARE(window_->colour(1), Colour(0x00FF0000));
    QCOMPARE(QApplication::focusWidget(), cell(1));
    // Like a drop on the logo: every filled cell, and the empty one keeps its colour.
    press(Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    // Cell 3 is empty, so the Ctrl+Shift+2 leaves its dark blue as it was.
    QCOMPARE(window_->colour(0), Green);
    QCOMPARE(window_->colour(1), Green);
    QCOMPARE(window_->colour(2), Colour(0x00FF0000));
    QCOMPARE(QApplication::focusWidget(), cell(1));
    // The colour is the swatch's own, as with a drop.
    auto* white = window_->findChild<QWidget*>("Char1white");
    QPalette palette = white->palette();
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    white->setPalette(palette);
    // Ctrl+7 now gives 0x00030201, read from the repainted white swatch.
    press(Qt::Key_7, Qt::ControlModifier);
    QCOMPARE(window_->colour(0), Colour(0x00030201));
    // Outside the cells Ctrl+digit colours nothing.
    button("Btn_code")->setFocus();
    press(Qt::Key_8, Qt::ControlModifier);
    // Ctrl+8 would give black, 0; no cell has that colour, so the key did nothing from the button.
    for (int i = 0; i < 16; ++i)
        QVERIFY(window_->colour(i) != Colour(0));
}

void TestForm1::colourKeysReachTheSixteenthCharacter()
{
    showWindow();
    type("abcdefghijklmnop");
    QCOMPARE(QApplication::focusWidget(), button("Btn_browse"));
    // From Browse, straight after the sixteenth character, Ctrl+1 colours cell 16 only and
    // Ctrl+Shift+2 every cell.
    press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(window_->colour(15), Red);
    QCOMPARE(window_->colour(14), UncolouredGrey);
    press(Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(window_->colour(i), Green);
    // Only while the focus is still where typing left it: Browse reached otherwise colours nothing.
    cell(3)->setFocus();
    button("Btn_browse")->setFocus();
    press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(window_->colour(15), Green);
    window_->DetermineCode(QString());
    // Every cell carries its own ^2 even beside an equal neighbour.
    QCOMPARE(window_->nameCode(), "^2a^2b^2c^2d^2e^2f^2g^2h^2i^2j^2k^2l^2m^2n^2o^2p");
}

void TestForm1::colourKeysAreTheDigitRowOnAnyLayout_data()
{
    // What each layout sends for the physical key that carries "1" (XKB key code 10) or "4" (13).
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<int>("colouredCells"); // 1: the character just typed; 3: every typed one
    QTest::addColumn<Colour>("colour");
    QTest::newRow("us ctrl+1") << int(Qt::Key_1) << "1" << false << 10u << 1 << Red;
    QTest::newRow("us ctrl+shift+1") << int(Qt::Key_Exclam) << "!" << true << 10u << 3 << Red;
    QTest::newRow("french ctrl+&") << int(Qt::Key_Ampersand) << "&" << false << 10u << 1 << Red;
    QTest::newRow("french ctrl+shift+1") << int(Qt::Key_1) << "1" << true << 10u << 3 << Red;
    QTest::newRow("french ctrl+apostrophe")
        << int(Qt::Key_Apostrophe) << "'" << false << 13u << 1 << Colour(0x00FF0000);
    QTest::newRow("german ctrl+shift+4")
        << int(Qt::Key_Dollar) << "$" << true << 13u << 3 << Colour(0x00FF0000);
}

void TestForm1::colourKeysAreTheDigitRowOnAnyLayout()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, shift);
    QFETCH(quint32, scanCode);
    QFETCH(int, colouredCells);
    QFETCH(Colour, colour);
    showWindow();
    type("abc");
    // Only the modifiers differ between rows with and without Shift; key, text and scan code come
    // from the row.
    const Qt::KeyboardModifiers modifiers =
        shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    // As the platform delivers a key: the shortcut check first, then the press.
    QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, scanCode, 0, 0, text);
    QApplication::sendEvent(QApplication::focusWidget(), &override);
    // The ShortcutOverride must be accepted, or a shortcut on the same key would take the press
    // before the cell sees it.
    QVERIFY(override.isAccepted());
    QKeyEvent keyPress(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
    QApplication::sendEvent(QApplication::focusWidget(), &keyPress);
    for (int i = 0; i < 4; ++i) {
        // colouredCells 1 means only cell 3, the last typed, changes; 3 means cells 1 to 3; cell 4
        // stays uncoloured either way.
        const bool coloured = colouredCells == 1 ? i == 2 : i < 3;
        QCOMPARE(window_->colour(i), coloured ? colour : UncolouredGrey);
    }
    // The key's own text, such as & or $, never lands in cell 4.
    QCOMPARE(cell(4)->text(), QString());
}

void TestForm1::f1OpensHelpAndCtrlQQuits()
{
    showWindow();
    bool helpShown = false;
    // The help dialog is modal, so this timer fires inside its loop, notes whether the dialog is
    // Form3 and rejects it.
    QTimer::singleShot(0, this, [&helpShown] {
        if (auto* help = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            helpShown = help->objectName() == QStringLiteral("Form3");
            help->reject();
        }
    });
    QTest::keyClick(cell(5), Qt::Key_F1);
    QVERIFY(helpShown);
    // The window is made active again after the dialog so Ctrl+Q reaches its shortcut, which hides
    // the window.
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(cell(5), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window_->isVisible());
}

void TestForm1::contextMenuOffersTheColours_data()
{
    QTest::addColumn<QString>("opener");
    QTest::newRow("right click") << "mouse";
    QTest::newRow("menu key") << "keyboard"; // the platform makes the Menu key a keyboard menu event
    QTest::newRow("shift+f10") << "shift+f10";
}

void TestForm1::contextMenuOffersTheColours()
{
    QFETCH(QString, opener);
    showWindow();
    type("ab");
    cell(2)->setFocus();
    const QPoint centre = cell(2)->rect().center();
    // Shift+F10 goes through the focused cell's key handling; the other two send the context menu
    // event straight to the cell with the Mouse or Keyboard reason.
    if (opener == "shift+f10") {
        press(Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QContextMenuEvent event(opener == "mouse" ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard,
                                centre, cell(2)->mapToGlobal(centre));
        QApplication::sendEvent(cell(2), &event);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts.append(action->text());
    // Each entry puts '&' before the digit after ^, so the digit is the entry's access key.
    const QStringList colours{"Red (^&1)",        "Green (^&2)",  "Yellow (^&3)", "Dark blue (^&4)",
                              "Light blue (^&5)", "Purple (^&6)", "White (^&7)",  "Black (^&8)"};
    QCOMPARE(texts.mid(0, 8), colours);
    // The keys show beside each colour, and assistive technology reads them as its keys, not in its name.
    for (int i = 0; i < 8; ++i) {
        QAction* entry = menu->actions().at(i);
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        QVERIFY(entry->isShortcutVisibleInContextMenu());
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(menu)->child(i);
        QVERIFY(item);
        // The accessible name drops the '&', and the shortcut is read separately as Accelerator,
        // Ctrl+1 to Ctrl+8.
        QCOMPARE(item->text(QAccessible::Name), QString(colours[i]).remove(u'&'));
        QCOMPARE(item->text(QAccessible::Accelerator), "Ctrl+" + QString::number(i + 1));
    }
    // A separator at index 8 ends the colour entries.
    QVERIFY(menu->actions().at(8)->isSeparator());
    QVERIFY(texts.contains(QStringLiteral("&Paste")) || texts.size() > 12); // the usual edit actions stay
    // The digit picks the colour, as in its code.
    QTest::keyClick(menu, Qt::Key_6);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Digit 6 picks purple, 0x00FF00FF, for cell 2 only.
    QCOMPARE(window_->colour(1), Colour(0x00FF00FF));
    QCOMPARE(window_->colour(0), UncolouredGrey);
}

void TestForm1::cellMenuColoursAreTheDigitRowOnAnyLayout_data()
{
    // What each layout sends for the physical key that carries "1" (XKB key code 10) or "4" (13).
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<Colour>("colour");
    QTest::newRow("us 1") << int(Qt::Key_1) << "1" << false << 10u << Red;
    QTest::newRow("french &") << int(Qt::Key_Ampersand) << "&" << false << 10u << Red;
    QTest::newRow("french shift+1") << int(Qt::Key_1) << "1" << true << 10u << Red;
    QTest::newRow("french apostrophe")
        << int(Qt::Key_Apostrophe) << "'" << false << 13u << Colour(0x00FF0000);
    QTest::newRow("german 4") << int(Qt::Key_4) << "4" << false << 13u << Colour(0x00FF0000);
}

void TestForm1::cellMenuColoursAreTheDigitRowOnAnyLayout()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, shift);
    QFETCH(quint32, scanCode);
    QFETCH(Colour, colour);
    showWindow();
    type("ab");
    QMenu* menu = openCellMenu(2);
    QVERIFY(menu);
    // Sent to the open menu without Ctrl: the key in the digit row picks the colour even when its
    // text is not a digit, and cell 3 gets no text.
    QKeyEvent keyPress(QEvent::KeyPress, key, shift ? Qt::ShiftModifier : Qt::NoModifier, scanCode, 0, 0,
                       text);
    QApplication::sendEvent(menu, &keyPress);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(window_->colour(1), colour);
    QCOMPARE(window_->colour(0), UncolouredGrey);
    QCOMPARE(cell(3)->text(), QString());
}

void TestForm1::keyboardOnlyPlayerComposesAName()
{
    showWindow();
    // Backspace in the empty cell 6 empties cell 5 and moves there, so t fills cell 5 and the
    // focus ends in cell 6.
    type("Glinz");
    press(Qt::Key_Backspace);
    type("t");
    QCOMPARE(QApplication::focusWidget(), cell(6));
    // Ctrl+Shift+3 makes all five letters yellow, then Ctrl+1 in cell 1 makes G red.
    press(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Home);
    press(Qt::Key_1, Qt::ControlModifier);
    // End goes to cell 16 and two Lefts reach cell 14.
    press(Qt::Key_End);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), cell(14));
    // The menu's colour for an empty cell gives it a coloured space.
    press(Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(QApplication::activePopupWidget());
    // Digit 4 gives the empty cell 14 dark blue, and the code ends with ^4 and a space; empty
    // uncoloured cells 6 to 13 add nothing.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_4);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    messages_.answers = {MessageAnswer::Yes};
    // Alt+O is the access key of C&ode; Yes is queued for it.
    press(Qt::Key_O, Qt::AltModifier);
    // An access key presses its button the way a click would: after a short animation.
    QTRY_COMPARE(clipboard_.texts, QStringList{"^1G^3l^3i^3n^3t^4 "});
}

void TestForm1::eachMenuOpensWithOnePress_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("alt+f") << int(Qt::Key_F) << "FileMenu";
    QTest::newRow("alt+a") << int(Qt::Key_A) << "fave";
    QTest::newRow("alt+h") << int(Qt::Key_H) << "Helpmenu";
}

void TestForm1::eachMenuOpensWithOnePress()
{
    QFETCH(int, key);
    QFETCH(QString, menu);
    showWindow();
    // Alt and the title's access key open the menu at once; the popup's object name shows which
    // one opened.
    press(Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), menu);
    QApplication::activePopupWidget()->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestForm1::applyHasAnAccessKeyOfItsOwn()
{
    const QString apply = button("Btn_apply")->text();
    // The access key is the lower-cased character after Apply's '&'.
    const QChar key = apply.at(apply.indexOf(u'&') + 1).toLower();
    QStringList captions;
    for (const QPushButton* other : window_->findChildren<QPushButton*>())
        if (other != button("Btn_apply"))
            captions.append(other->text());
    for (QAction* top : window_->menuBar()->actions()) {
        captions.append(top->text());
        for (QAction* item : top->menu()->actions())
            captions.append(item->text());
    }
    // Every other caption is checked against it: buttons, menu titles and menu items; amp + 1 <
    // size skips a trailing '&'.
    for (const QString& caption : captions) {
        const qsizetype amp = caption.indexOf(u'&');
        if (amp >= 0 && amp + 1 < caption.size())
            QVERIFY2(caption.at(amp + 1).toLower() != key, qPrintable(caption));
    }

    QFile config(emptyConfigAtStoredRoot());
    QVERIFY(config.exists());
    showWindow();
    type("A");
    // Ctrl+Shift+1 makes the typed A red before Apply.
    press(Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    // Qt::Key_A to Key_Z are consecutive, so adding the letter's offset from 'a' gives its key.
    press(Qt::Key(Qt::Key_A + (key.unicode() - u'a')), Qt::AltModifier);
    QTRY_COMPARE(messages_.shown.size(), 1);
    QVERIFY(config.open(QIODevice::ReadOnly));
    QCOMPARE(config.readAll(), QByteArray("\nseta Name \"^1A\"\r\n"));
}

void TestForm1::messageBoxesBelongToTheWindow()
{
    // mainWindow is the owner the window gave the fake message boxes when it was built.
    QCOMPARE(messages_.mainWindow, window_.get());
}

void TestForm1::accessibleNames_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // name is the accessible name, description the accessible description; an empty cell reads as
    // empty, uncoloured.
    QTest::newRow("first cell") << "Char1"
                                << "Character 1"
                                << "empty, uncoloured";
    QTest::newRow("third cell") << "Char3"
                                << "Character 3"
                                << "empty, uncoloured";
    QTest::newRow("last cell") << "Char16"
                               << "Character 16"
                               << "empty, uncoloured";
    const QStringList swatches{"Char1red",    "Char1green",  "Char1yellow", "Char1dkblue",
                               "Char1ltblue", "Char1purple", "Char1white",  "Char1black"};
    const QStringList names{"Red", "Green", "Yellow", "Dark blue", "Light blue", "Purple", "White", "Black"};
    for (int i = 0; i < 8; ++i) {
        // n is the palette number, which is also the digit of the code and of the Ctrl shortcuts.
        const QString n = QString::number(i + 1);
        // The description does not say again what the name says.
        QTest::newRow(qPrintable(swatches[i]))
            << swatches[i] << names[i] + " swatch, ^" + n
            << "Ctrl+" + n + " colours the character being edited, Ctrl+Shift+" + n +
                   " every typed character; or drag it onto a character.";
    }
    // Named by what pressing it does.
    QTest::newRow("logo") << "picture_vantrilogo"
                          << "About Quake 3 Glintwork"
                          << "Drop a swatch here, or press Ctrl+Shift+1 to Ctrl+Shift+8, to colour every "
                             "typed character. Click "
                             "for About.";
    // Not read by its frame's title, which is read already.
    QTest::newRow("game folder") << "Text1"
                                 << "Game folder"
                                 << "";
}

void TestForm1::accessibleNames()
{
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QWidget* widget = window_->findChild<QWidget*>(object);
    QVERIFY(widget);
    QCOMPARE(accessibleText(widget, QAccessible::Name), name);
    QCOMPARE(accessibleText(widget, QAccessible::Description), description);
    // The logo's tooltip equals its description. A swatch's name starts with Char1 and is longer
    // than six characters, which leaves out Char1 and Char16; its tooltip joins the colour, the
    // code and the description, so Red swatch, ^1 gives "Red, ^1. Ctrl+1 colours…". A control's
    // name must also differ from its parent's.
    if (object == "picture_vantrilogo")
        QCOMPARE(widget->toolTip(), description);
    // The tooltip, which has no name beside it, tells the colour too.
    if (object.startsWith("Char1") && object.size() > 6)
        QCOMPARE(widget->toolTip(),
                 name.section(" swatch", 0, 0) + name.mid(name.indexOf(',')) + ". " + description);
    // Every name is its own: no control is read by its frame's or its neighbour's.
    if (QWidget* parent = widget->parentWidget())
        QVERIFY(accessibleText(parent, QAccessible::Name) != name);
}

void TestForm1::accessibleDescriptionsFollowTheCells()
{
    showWindow();
    type("G ");
    // Ctrl+Shift+1 colours both typed characters, the space included; cell 3 is then made dark
    // blue while empty.
    press(Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    dropSwatch(cell(3), 4);
    // Each description gives the character, spelt out as space or empty, then the colour in words
    // and its code; an uncoloured cell has no code.
    QCOMPARE(accessibleText(cell(1), QAccessible::Description), QStringLiteral("G, red, ^1"));
    QCOMPARE(accessibleText(cell(2), QAccessible::Description), QStringLiteral("space, red, ^1"));
    QCOMPARE(accessibleText(cell(3), QAccessible::Description), QStringLiteral("empty, dark blue, ^4"));
    type("x");
    QCOMPARE(accessibleText(cell(3), QAccessible::Description), QStringLiteral("x, dark blue, ^4"));
    // The first Backspace from the empty cell 4 removes x from cell 3, the second the space from
    // cell 2; cell 3 keeps its dark blue.
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    QCOMPARE(accessibleText(cell(3), QAccessible::Description), QStringLiteral("empty, dark blue, ^4"));
    button("Btn_clear")->click();
    QCOMPARE(accessibleText(cell(1), QAccessible::Description), QStringLiteral("empty, uncoloured"));
    QCOMPARE(accessibleText(cell(3), QAccessible::Description), QStringLiteral("empty, uncoloured"));
    QCOMPARE(accessibleText(cell(3), QAccessible::Name), QStringLiteral("Character 3"));
}

void TestForm1::markersAreHiddenFromAssistiveTechnology()
{
    showWindow();
    type("abc");
    QList<QObject*> reached;
    collectAccessible(QAccessible::queryAccessibleInterface(window_.get()), reached);

    // Every marker is out of the accessible tree, reports invisible and has no name, while every
    // cell is reachable.
    for (int i = 0; i < 16; ++i) {
        QVERIFY2(!reached.contains(marker(i)), MarkerNames[i]);
        QVERIFY(reached.contains(cell(i + 1)));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(marker(i));
        QVERIFY(accessible->state().invisible);
        QCOMPARE(accessible->text(QAccessible::Name), QString());
    }
    QVERIFY(reached.contains(window_->findChild<QWidget*>("Char1red")));
    QVERIFY(reached.contains(window_->findChild<QWidget*>("picture_vantrilogo")));
    // The frame's accessible name is its title.
    QCOMPARE(accessibleText(window_->findChild<QWidget*>("Frame_Choose"), QAccessible::Name),
             QStringLiteral("Name and Colour Selection"));
}

void TestForm1::cellBorderStandsOut_data()
{
    QTest::addColumn<QPalette>("palette");
    // The style is deleted when this function returns; its standard palette has already been
    // copied into the row.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QTest::newRow("light") << fusion->standardPalette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("grey") << QPalette(QColor(128, 128, 128));
    QPalette navy = fusion->standardPalette(); // a desktop whose highlight is dark blue
    navy.setColor(QPalette::Highlight, QColor(0, 0, 128));
    QTest::newRow("navy highlight") << navy;
    // qt6ct's "darker": its highlight is 2.4:1 against its window.
    QPalette darker(QColor(0x42, 0x42, 0x45), QColor(0x1e, 0x1d, 0x23));
    // The highlight is set apart from the window colour, the case of a dark theme whose highlight
    // stands out little.
    darker.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    QTest::newRow("qt6ct darker") << darker;
}

void TestForm1::cellBorderStandsOut()
{
    QFETCH(QPalette, palette);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    // The palette is set before a new window is built so the cells take it from the start.
    window_ = newWindow();
    showWindow();
    type("ab");
    const QColor window = palette.color(QPalette::Window);
    // What is painted: the border of an unfocused cell, against its black inside and the window.
    const QImage painted = cell(2)->grab().toImage();
    // Column 0 at mid-height is the unfocused cell's border, and (3, 3) lies inside it.
    const QColor border = painted.pixelColor(0, painted.height() / 2);
    const QColor inside = painted.pixelColor(3, 3);
    // The focus frame of the cell being edited, two pixels wide, against the black inside.
    const QImage focused = cell(3)->grab().toImage();
    // Cell 3 has the focus after typing ab; its two outer columns must be one colour, the
    // two-pixel focus frame.
    const QColor focus = focused.pixelColor(1, focused.height() / 2);
    QCOMPARE(focused.pixelColor(0, focused.height() / 2), focus);
    // When GLINTWORK_SHOTS names a folder, one screenshot per palette row is saved there to look
    // at.
    if (const QString shots = qEnvironmentVariable("GLINTWORK_SHOTS"); !shots.isEmpty())
        window_->grab().save(shots + "/form1-" + QTest::currentDataTag() + ".png");
    // The palette is set back before any comparison, so a failed check cannot leave it to later
    // cases.
    QApplication::setPalette(before);
    QCOMPARE(inside, QColor(Qt::black));
    // A contrast ratio of at least 3 for the border and the focus frame, each against both the
    // black inside and the window colour.
    QVERIFY2(contrastRatio(border, inside) >= 3, qPrintable(border.name()));
    QVERIFY2(contrastRatio(border, window) >= 3, qPrintable(border.name()));
    QVERIFY2(contrastRatio(focus, inside) >= 3, qPrintable(focus.name()));
    QVERIFY2(contrastRatio(focus, window) >= 3, qPrintable(focus.name()));
}

void TestForm1::logoIsSharperAtScaleTwo()
{
    auto* logo = window_->findChild<QWidget*>("picture_vantrilogo");
    QCOMPARE(logo->size(), QSize(74, 31));
    // With GLINTWORK_SHOTS set, the logo is also rendered at device pixel ratio 4 into that
    // folder.
    if (const QString shots = qEnvironmentVariable("GLINTWORK_SHOTS"); !shots.isEmpty()) {
        QPixmap pixmap(logo->size() * 4);
        pixmap.setDevicePixelRatio(4);
        logo->render(&pixmap);
        pixmap.save(shots + "/logo-at-4.png");
    }

    QVERIFY(detailGainedAtScaleTwo(logo) > 1); // a bitmap scaled up gives 0
}

void TestForm1::verifyViewsFollowTheCells() const
{
    // A marker shows exactly when its cell holds text.
    for (int i = 0; i < 16; ++i)
        QCOMPARE(marker(i)->isVisible(), !cell(i + 1)->text().isEmpty());
    // No name is nothing to show, not the name a server would give it.
    const QString code = previewNameCode(*window_, paletteColours());
    // The view's text is rebuilt from the cells: the preview code with the current palette, put
    // through the server rule to the name a server would give it, then split into the characters
    // that are drawn.
    const ServerRule& quake3 = serverRule(Game::Quake3);
    QString drawn;
    for (const DrawnCharacter& c :
         drawnCharacters(code.isEmpty() ? code : serverName(gameCode(code, quake3), quake3).code))
        drawn += c.character;
    QCOMPARE(window_->findChild<GameView*>("GameView")->shownText(), drawn);
}

QMenu* TestForm1::openCellMenu(int number)
{
    const QPoint centre = cell(number)->rect().center();
    // A Keyboard-reason context menu event at the cell's centre opens the cell's menu; the active
    // popup is returned, null if none opened.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, cell(number)->mapToGlobal(centre));
    QApplication::sendEvent(cell(number), &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void TestForm1::loadNameFromGame_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("code");        // Code after the load; "" when the cells must stay as they were
    QTest::addColumn<QString>("message");     // %1 stands for the config's path
    QTest::addColumn<QByteArray>("autoexec"); // baseq3/autoexec.cfg's bytes; none when empty

    // Of two lines setting the name, the later one is loaded, whatever the case of "name".
    QTest::newRow("the engine's line after the program's")
        << true << QByteArray("seta Name \"^2old\"\r\nseta name \"^1Ab^7c\"\n") << "^1Ab^7c"
        << "" << QByteArray();
    // The config's bytes are read as Latin-1; ^c loads as the code ^3, and ^! at the end stays
    // text.
    QTest::newRow("Latin-1, a letter code and a typed caret")
        << true << QByteArray("seta name \"^c\xe9t\xe9^!\"\n") << QString::fromLatin1("^3\xe9t\xe9^!") << ""
        << QByteArray();
    // Only 16 characters fit; the message counts the 4 left over.
    QTest::newRow("more than sixteen characters")
        << true << QByteArray("seta name \"^1abcdefghijklmnopqrst\"\n") << "^1abcdefghijklmnop"
        << "Only the first 16 characters fit in the name; 4 more were left out." << QByteArray();
    // The tab and the 0x85 byte are dropped and named in the message; the rest loads.
    QTest::newRow("a tab and a next line in the name")
        << true << QByteArray("seta name \"^1Ab\tc\x85\"\n") << "^1Abc"
        << "2 characters the game cannot show were left out: a tab and an invisible control character."
        << QByteArray();
    // Without a config nothing loads and the message names the missing path.
    QTest::newRow("no config") << false << QByteArray() << ""
                               << "There is no game config at %1. Start the game once, or choose its folder "
                                  "with Browse."
                               << QByteArray();
    QTest::newRow("no name line") << true << QByteArray("seta sensitivity 5\n// seta name \"x\"\n") << ""
                                  << "The game config %1 does not set a name." << QByteArray();
    QTest::newRow("nothing to show") << true << QByteArray("seta name \"^1^2\"\n") << ""
                                     << "The name that the game config %1 sets has no characters to show."
                                     << QByteArray();
    QTest::newRow("set in autoexec.cfg")
        << true << QByteArray("seta name \"Main\"\n") << "^2Auto"
        << "Loaded from autoexec.cfg, line 3." << QByteArray("// mine\n\nseta name \"^2Auto\"\n");
    QTest::newRow("set in autoexec.cfg, more than sixteen characters")
        << true << QByteArray("seta name \"Main\"\n") << "^1abcdefghijklmnop"
        << "Only the first 16 characters fit in the name; 4 more were left out. Loaded from autoexec.cfg, "
           "line 1."
        << QByteArray("seta name \"^1abcdefghijklmnopqrst\"\n");
    // Without q3config.cfg and without quotes the value in autoexec.cfg still loads.
    QTest::newRow("no q3config.cfg, a name in autoexec.cfg")
        << false << QByteArray() << "^3Only"
        << "Loaded from autoexec.cfg, line 1." << QByteArray("seta name ^3Only\n");
    // unset in autoexec.cfg leaves the cells as they were and says why.
    QTest::newRow("unset in autoexec.cfg")
        << true << QByteArray("seta name \"Main\"\n") << ""
        << "autoexec.cfg, line 1 removes the name, so the game starts as UnnamedPlayer."
        << QByteArray("unset name\n");
    // An autoexec.cfg that execs itself is reported at the exec line and nothing loads.
    QTest::newRow("an exec of itself") << true << QByteArray("seta name \"Main\"\n") << ""
                                       << "The game's configs never end: autoexec.cfg, line 2 runs them "
                                          "again and again, so the game does not "
                                          "get to its name."
                                       << QByteArray("seta x 1\nexec autoexec.cfg");
}

void TestForm1::loadNameFromGame()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, config);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QByteArray, autoexec);
    const QString path = emptyConfigAtStoredRoot();
    QVERIFY(!path.isEmpty());
    // autoexec.cfg is written next to q3config.cfg only for rows that give its bytes.
    if (!autoexec.isEmpty()) {
        QFile autoexecFile(QFileInfo(path).path() + "/autoexec.cfg");
        QVERIFY(autoexecFile.open(QIODevice::WriteOnly) && autoexecFile.write(autoexec) == autoexec.size());
    }
    QFile file(path);
    // The config is rewritten with the row's bytes, or removed for the rows without one.
    if (exists) {
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(config) == config.size());
        file.close();
    } else {
        QVERIFY(file.remove());
    }
    showWindow();
    // A starting name, zz with cell 1 light blue, recorded to show that a failed load changes
    // nothing.
    type("zz");
    dropSwatch(cell(1), 5);
    const NameState before = nameState(*window_);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    // Ctrl+O is Load Name; afterwards the config must be unchanged byte for byte, or still absent.
    if (exists) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), config);
    } else {
        QVERIFY(!file.exists());
    }
    QStringList texts;
    for (const Message& shown : messages_.shown) {
        texts.append(shown.text);
        QCOMPARE(shown.title, QStringLiteral("Load Name from Game"));
    }
    // %1 becomes the config's path; a row with no message expects no box at all, and every box
    // shown is titled Load Name from Game.
    QCOMPARE(texts, message.isEmpty() ? QStringList() : QStringList{message.arg(path)});
    if (code.isEmpty()) {
        QCOMPARE(nameState(*window_), before);
        return;
    }
    verifyViewsFollowTheCells();
    window_->DetermineCode(QString());
    QCOMPARE(window_->nameCode(), code);
    // The whole load is one step.
    press(Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z takes the whole load back.
    QCOMPARE(nameState(*window_), before);
}

void TestForm1::pasteFillsTheCellsFromTheCell_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");    // with a red x and a green y in the first two cells before
    QTest::addColumn<int>("focus");       // the cell with the focus afterwards; 17 for Browse
    QTest::addColumn<QString>("message"); // about what was left out

    // number is the focused cell, code the name afterwards; the starting name is a red x and a
    // green y.
    QTest::newRow("a coloured code") << "ctrl+v" << 1 << "^1Ab^7c"
                                     << "^1Ab^7c" << 4 << "";
    // Plain text takes the colours of the cells it lands in, red and green.
    QTest::newRow("plain text keeps the cells' colours") << "ctrl+v" << 1 << "ab"
                                                         << "^1a^2b" << 3 << "";
    QTest::newRow("from the context menu") << "menu" << 3 << "^3Q"
                                           << "^1x^2y^3Q" << 4 << "";
    // From cell 14 three cells remain, so c is the last to fit and the focus passes to Browse.
    QTest::newRow("past the sixteenth cell")
        << "shift+insert" << 14 << "^3abcde"
        << "^1x^2y^3abc" << 17 << "Only the first 3 characters fit in the name; 2 more were left out.";
    // On cell 16 a fits and b is left out; the message uses the singular forms.
    QTest::newRow("one past the end")
        << "ctrl+v" << 16 << "ab"
        << "^1x^2ya" << 17 << "Only the first character fits in the name; 1 more was left out.";
    // The refused tab, line break and line separator take no cell: abc fills cells 5 to 7 and the
    // focus goes to 8.
    QTest::newRow("control characters refused")
        << "drop" << 5 << "a\tb\nc\u2028"
        << "^1x^2yabc" << 8
        << "3 characters the game cannot show were left out: a tab, a line break and a line separator.";
    // Nothing is left to paste, so the name stays as it was; focus 0 skips the focus check.
    QTest::newRow("only control characters")
        << "ctrl+v" << 1 << "\r\n\t"
        << "^1x^2y" << 0
        << "3 characters the game cannot show were left out: a carriage return, a line break and a tab.";
    // The line break is dropped, so the 13 letters fill cells 3 to 15 and the focus ends in 16.
    QTest::newRow("a line break between two words")
        << "ctrl+v" << 3 << "Fragger\nCamper"
        << "^1x^2yFraggerCamper" << 16 << "1 character the game cannot show was left out: a line break.";
    QTest::newRow("left out past the end and refused")
        << "shift+insert" << 14 << "^3abc\u200f\u00adde\ufeff\u0085\u200f"
        << "^1x^2y^3abc" << 17
        << "Only the first 3 characters fit in the name; 2 more were left out. 5 characters the game cannot "
           "show "
           "were left out: 2 right-to-left marks, a soft hyphen, a byte order mark and an invisible control "
           "character.";
    // e and the combining acute become one precomposed é, so Jos and é fill cells 3 to 6 and the
    // focus goes to 7.
    QTest::newRow("a decomposed accent fills one cell") << "ctrl+v" << 3 << "Jose\u0301"
                                                        << "^1x^2yJos\u00e9" << 7 << "";
    // A text drop on the logo fills from cell 1, replacing x and y.
    QTest::newRow("on the logo") << "logo" << 1 << "^4AB"
                                 << "^4AB" << 3 << "";
}

void TestForm1::pasteFillsTheCellsFromTheCell()
{
    QFETCH(QString, way);
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(int, focus);
    QFETCH(QString, message);
    showWindow();
    type("xy");
    dropSwatch(cell(1), 1);
    dropSwatch(cell(2), 2);
    const NameState before = nameState(*window_);
    // The paste starts in the cell the row names.
    cell(number)->setFocus();

    // The application clipboard is what the cell's Ctrl+V, Shift+Insert and menu paste read.
    QGuiApplication::clipboard()->setText(text);
    if (way == "ctrl+v") {
        press(Qt::Key_V, Qt::ControlModifier);
    } else if (way == "shift+insert") {
        press(Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == "menu") {
        QMenu* menu = openCellMenu(number);
        QVERIFY(menu);
        auto* paste = menu->findChild<QAction*>("CellPaste");
        QVERIFY(paste);
        paste->trigger();
        menu->close();
    } else {
        // A drop on the cell or the logo must be answered with a copy.
        QMimeData mime;
        mime.setText(text);
        QCOMPARE(
            drop(way == "logo" ? window_->findChild<QWidget*>("picture_vantrilogo") : cell(number), &mime),
            Qt::CopyAction);
    }
    if (focus > 0)
        QCOMPARE(QApplication::focusWidget(),
                 focus == 17 ? static_cast<QWidget*>(button("Btn_browse")) : cell(focus));
    verifyViewsFollowTheCells();
    // Polled in case the box is shown after the event returns; a row without a message expects
    // none.
    QTRY_COMPARE(messages_.shown.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(messages_.shown.first().text, message);
        QCOMPARE(messages_.shown.first().title, QStringLiteral("Paste"));
    }
    // The paste is one step.
    const NameState after = nameState(*window_);
    // A paste that changed the name is undone and redone in one step each way.
    if (after != before) {
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(nameState(*window_), before);
        press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(nameState(*window_), after);
    }
    window_->DetermineCode(QString());
    QCOMPARE(window_->nameCode(), code);
}

void TestForm1::largePastesAndEmptyDropsAreSaid_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // "" for none
    // Beyond some size the count is given as more than 10,000 instead of exactly; 10,016 is still
    // counted.
    const QString many(
        "Only the first 16 characters fit in the name; more than 10,000 characters were left out.");
    QTest::newRow("10,016 characters are counted")
        << "paste" << QString(10'016, u'a')
        << "Only the first 16 characters fit in the name; 10,000 more "
           "were left out.";
    QTest::newRow("a million are not") << "paste" << QString(1'000'000, u'a') << many;
    QTest::newRow("dropped") << "drop" << QString(1'000'000, u'a') << many;
    QTest::newRow("in UTF-8 bytes, as other programs drop it")
        << "utf-8 drop" << QString(1'000'000, u'\u00e9') << many;
    QTest::newRow("a drop with no text in it")
        << "drop"
        << ""
        << "The dropped text was not taken: nothing of it arrived from the program it came from.";
}

void TestForm1::largePastesAndEmptyDropsAreSaid()
{
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Counts as the locale groups digits.
    const QLocale before;
    // The expected texts group digits with commas, as US English does.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The guard restores the previous default locale when the function returns, also when a failed
    // check returns early.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    showWindow();
    if (way == "paste") {
        QGuiApplication::clipboard()->setText(text);
        press(Qt::Key_V, Qt::ControlModifier);
    } else {
        QMimeData mime;
        if (way == "drop") {
            mime.setText(text);
        } else {
            // The bytes are what counts; the plain text is what Qt would make of all of them.
            mime.setData("text/plain;charset=utf-8", text.toUtf8());
            // Both formats are set; the UTF-8 bytes decide what is counted.
            mime.setText("not read");
        }
        // A drop that is not taken is refused to the program it came from.
        QCOMPARE(drop(cell(1), &mime), text.isEmpty() ? Qt::IgnoreAction : Qt::CopyAction);
    }
    // Exactly one box, titled Paste, information with Ok.
    QTRY_COMPARE(messages_.shown.size(), 1);
    QCOMPARE(messages_.shown.first(),
             (Message{message, "Paste", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok}));
    // A large paste still fills all 16 cells, so cell 16 holds the repeated character; a refused
    // empty drop leaves it empty.
    QCOMPARE(cell(16)->text(), text.isEmpty() ? QString() : text.left(1));
}

void TestForm1::loadAndApplySayTheSameOfTheStoredFolder_data()
{
    QTest::addColumn<QString>("stored"); // <dir> is the test's folder, which holds the game in q3/
    QTest::addColumn<QString>("told");   // by Load and by Apply; "" when both do their work

    // A folder without its final slash is still taken as the game's folder.
    QTest::newRow("the game's folder without its final slash") << "<dir>/q3"
                                                               << "";
    QTest::newRow("a relative folder") << "q3/" << noGameFolderText();
    QTest::newRow("a folder beginning with ~") << "~/q3/" << noGameFolderText();
    QTest::newRow("a line break in it") << "<dir>/q3/\n" << noGameFolderText();
    // A path to the config file is refused with a text of its own naming the file.
    QTest::newRow("the game's config")
        << "<dir>/q3/baseq3/q3config.cfg"
        << "<dir>/q3/baseq3/q3config.cfg is a file, not the game's folder. "
           "Please choose the folder that holds baseq3 or baseoa with Browse... "
           "and try again.";
    // docs holds a q3config.cfg only deeper down, in docs/mine, so it is not a game folder, and
    // nothing there may be written.
    QTest::newRow("a folder of other things")
        << "<dir>/docs"
        << "<dir>/docs/ holds neither baseq3 nor baseoa, so it is not the game's folder. Please "
           "choose the folder that holds one of them with Browse... and try again.";
}

void TestForm1::loadAndApplySayTheSameOfTheStoredFolder()
{
    QFETCH(QString, stored);
    QFETCH(QString, told);
    const QString config = dir_->path() + "/q3/baseq3/q3config.cfg";
    QVERIFY(QDir().mkpath(dir_->path() + "/q3/baseq3") && QDir().mkpath(dir_->path() + "/docs/mine"));
    // Both configs start with the same line, so the last check shows the one under docs/mine was
    // never written.
    for (const QString& path : {config, dir_->path() + "/docs/mine/q3config.cfg"}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("seta name \"^1Ab\"\n") > 0);
    }
    // replace changes stored in place, so the path with <dir> expanded is what the store receives.
    store_->WriteSetting(AppName, "Locations", "Q3Root", stored.replace("<dir>", dir_->path()));
    told.replace("<dir>", dir_->path());
    showWindow();
    messages_.shown.clear();

    action("LoadName")->trigger();
    if (told.isEmpty()) {
        QVERIFY(messages_.shown.isEmpty());
        window_->DetermineCode(QString());
        QCOMPARE(window_->nameCode(), QStringLiteral("^1Ab"));
    } else {
        // On refusal Load shows only the error; the typed Q then gives Apply a name, so its
        // refusal comes from the folder alone.
        QCOMPARE(messages_.shown, QList<Message>{errorMessage(told)});
        type("Q");
    }
    messages_.shown.clear();
    button("Btn_apply")->click();
    if (told.isEmpty()) {
        QCOMPARE(messages_.shown.last().title, QStringLiteral("Written to file"));
    } else {
        QCOMPARE(messages_.shown, QList<Message>{errorMessage(told)});
    }
    QFile mine(dir_->path() + "/docs/mine/q3config.cfg");
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("seta name \"^1Ab\"\n"));
}

void TestForm1::undoAndRedoEveryStep_data()
{
    QTest::addColumn<QString>("step");
    for (const char* step : {"typed character", "Backspace", "Delete", "swatch drop", "Ctrl+digit",
                             "context menu colour", "logo drop", "Ctrl+Shift+digit", "Clear", "F2",
                             "favourite", "load", "paste", "Code gives a coloured empty cell its space"})
        QTest::newRow(step) << step;
}

void TestForm1::undoAndRedoEveryStep()
{
    QFETCH(QString, step);
    const QString config = emptyConfigAtStoredRoot();
    QFile file(config);
    // Load has a config to read and Fav1 a stored code, so each step in the list changes the name.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("seta name \"^5Lo^6ad\"\n") > 0);
    file.close();
    store_->WriteSetting(AppName, "Favourites", "Fav1str", "^2F  a^3v");
    showWindow();
    // Starting name: Abc with a red A and a dark blue empty cell 6, focus in cell 3.
    type("Abc");
    dropSwatch(cell(1), 1);
    dropSwatch(cell(6), 4);
    cell(3)->setFocus();
    // before is taken after the setup, so each branch below adds exactly one step.
    const NameState before = nameState(*window_);

    if (step == "typed character") {
        type("Z");
    } else if (step == "Backspace") {
        cell(4)->setFocus();
        press(Qt::Key_Backspace);
    } else if (step == "Delete") {
        press(Qt::Key_Delete);
    } else if (step == "swatch drop") {
        dropSwatch(cell(2), 3);
    } else if (step == "Ctrl+digit") {
        press(Qt::Key_2, Qt::ControlModifier);
    } else if (step == "context menu colour") {
        QMenu* menu = openCellMenu(3);
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_7);
    } else if (step == "logo drop") {
        dropSwatch(window_->findChild<QWidget*>("picture_vantrilogo"), 5);
    } else if (step == "Ctrl+Shift+digit") {
        press(Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (step == "Clear") {
        button("Btn_clear")->click();
    } else if (step == "F2") {
        press(Qt::Key_F2);
    } else if (step == "favourite") {
        action("Fav1")->trigger();
    } else if (step == "load") {
        action("LoadName")->trigger();
    } else if (step == "paste") {
        QGuiApplication::clipboard()->setText("^1pa^2ste");
        press(Qt::Key_V, Qt::ControlModifier);
    } else {
        // DetermineCode gives the dark blue empty cell 6 its space, which counts as a step too.
        window_->DetermineCode(QString());
    }
    const NameState after = nameState(*window_);
    QVERIFY(after != before);

    // One step back, whatever the focus did; forward again by either key.
    for (const QKeyCombination redo : {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}) {
        // Undo takes back the one step, and either redo key brings it back; each round checks the
        // views too.
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(nameState(*window_), before);
        verifyViewsFollowTheCells();
        press(redo.key(), redo.keyboardModifiers());
        QCOMPARE(nameState(*window_), after);
        verifyViewsFollowTheCells();
    }
    // Back to the start, and no further.
    for (int i = 0; i < 10; ++i)
        press(Qt::Key_Z, Qt::ControlModifier);
    // The setup took five steps, three characters and two drops, plus the one under test; ten
    // presses go past them all, and the surplus does nothing.
    QVERIFY(allEmptyAndUncoloured());
    // At the start Undo is off and Redo on.
    QVERIFY(!action("Undo")->isEnabled() && action("Redo")->isEnabled());
    // A new step forgets what was undone.
    type("q");
    // A new step forgets what was undone, so Redo is off.
    QVERIFY(!action("Redo")->isEnabled());
}

void TestForm1::undoAnswersWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("the cell that changed") << "Char2";
    QTest::newRow("an empty cell") << "Char9";
    QTest::newRow("the root folder") << "Text1";
    QTest::newRow("a button") << "Btn_code";
}

void TestForm1::undoAnswersWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    showWindow();
    type("ab");
    cell(2)->setFocus();
    type("c"); // the cell's own history would take this back to "b"
    type("d");
    // The first undo removes d, the second puts b back in place of c, and Ctrl+Y restores c,
    // whichever widget has the focus.
    window_->findChild<QWidget*>(focus)->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(plainName(*window_), QStringLiteral("ac"));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(plainName(*window_), QStringLiteral("ab"));
    press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(plainName(*window_), QStringLiteral("ac"));
}

void TestForm1::cellMenuOffersUndoAndRedo()
{
    showWindow();
    type("ab");
    QMenu* menu = openCellMenu(1);
    QVERIFY(menu);
    QAction* undo = action("Undo");
    QAction* redo = action("Redo");
    // The window's own Undo and Redo actions are listed in the cell's menu.
    QVERIFY(menu->actions().contains(undo) && menu->actions().contains(redo));
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(redo->text(), QStringLiteral("&Redo"));
    QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                     QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    QCOMPARE(menu->actions().indexOf(undo), 9); // after the colours, in the cell's own undo's place
    QCOMPARE(menu->actions().indexOf(redo), 10);
    // After typing, Undo is enabled and Redo not; U and R are their access keys in the menu.
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    QTest::keyClick(menu, Qt::Key_U);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(plainName(*window_), QStringLiteral("a"));
    menu = openCellMenu(1);
    QVERIFY(menu && redo->isEnabled());
    QTest::keyClick(menu, Qt::Key_R);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(plainName(*window_), QStringLiteral("ab"));
}

void TestForm1::typeEveryColourName()
{
    type("Glintwork Rocks!");
    // (i + 1) % 7 + 1 gives 2 for cell 1 and then runs through 3 to 7 and back to 1, so no two
    // neighbours share a colour.
    for (int i = 0; i < 16; ++i)
        dropSwatch(cell(i + 1), (i + 1) % 7 + 1);
}

void TestForm1::fitToServerRecoloursInOneStep()
{
    showWindow();
    typeEveryColourName();
    // Fit to Server, on Ctrl+F.
    QAction* fit = action("FitToServer");
    QVERIFY(fit);
    QCOMPARE(fit->text(), QStringLiteral("&Fit to Server"));
    QCOMPARE(fit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    // In each cell's menu and the logo's, beside the patterns.
    QMenu* patterns = window_->findChild<QMenu*>("ColourPattern");
    QVERIFY(patterns);
    QCOMPARE(patterns->title(), QStringLiteral("C&olour Pattern"));
    // The cell's menu holds the Fit action and the pattern submenu.
    QMenu* menu = openCellMenu(3);
    QVERIFY(menu && menu->actions().contains(fit) && menu->actions().contains(patterns->menuAction()));
    menu->close();
    QWidget* logo = window_->findChild<QWidget*>("picture_vantrilogo");
    QCOMPARE(logo->contextMenuPolicy(), Qt::ActionsContextMenu);
    // The logo's context menu is exactly these two actions.
    QCOMPARE(logo->actions(), (QList<QAction*>{fit, patterns->menuAction()}));

    const NameState before = nameState(*window_);
    cell(1)->setFocus();
    QTest::keyClick(cell(1), Qt::Key_F, Qt::ControlModifier);
    window_->DetermineCode(PlainFlavour);
    const ServerRule& rule = serverRule(Game::Quake3);
    // Nine codes of three characters plus " Rocks!" make 34, within 35, so the letters after the
    // space give up their codes and the first nine keep theirs.
    QCOMPARE(gameCode(window_->nameCode(), rule), QStringLiteral("^2G^3l^4i^5n^6t^7w^1o^2r^3k Rocks!"));
    // A name that could be fitted is fitted without a box.
    QVERIFY(messages_.shown.isEmpty());
    // One step back.
    action("Undo")->trigger();
    // The fit is one undo step.
    QCOMPARE(nameState(*window_), before);
    action("Redo")->trigger();
    // Fitted, a second fit has nothing to do and says so.
    fit->trigger();
    QCOMPARE(
        messages_.shown,
        (QList<Message>{{"The whole name already reaches Quake 3 servers: there is nothing to fit.",
                         "Fit to Server", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok}}));

    // OpenArena keeps black, so black and red by turns cannot fit while black stays black.
    const QString root = dir_->path() + "/openarena/";
    QVERIFY(QDir().mkpath(root + "baseoa"));
    store_->WriteSetting(AppName, "Locations", "Q3Root", root);
    window_->activate();
    button("Btn_clear")->click();
    type("abcdefghijklmnop");
    for (int i = 0; i < 16; ++i)
        dropSwatch(cell(i + 1), i % 2 ? 1 : 8);
    // Palettes 8 and 1 alternate, black first. The name can only reach the server whole if its
    // black changes, so Fit says so and leaves the name as it was.
    const NameState turns = nameState(*window_);
    messages_.shown.clear();
    fit->trigger();
    QCOMPARE(
        messages_.shown,
        (QList<Message>{{"This name cannot reach OpenArena servers whole while its black "
                         "characters stay black.",
                         "Fit to Server", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok}}));
    QCOMPARE(nameState(*window_), turns);
}

void TestForm1::colourPatternsInOneStep()
{
    showWindow();
    type("ab cdef");
    QMenu* patterns = window_->findChild<QMenu*>("ColourPattern");
    QStringList captions;
    for (const QAction* entry : patterns->actions())
        captions.append(entry->text());
    // The four patterns and their access keys.
    QCOMPARE(captions, (QStringList{"&Rainbow", "&Alternate", "&Gradient", "Ra&ndom"}));
    const NameState before = nameState(*window_);
    patterns->actions().first()->trigger();
    window_->DetermineCode(PlainFlavour);
    // The rainbow gives the space a code of its own, and the accessible name stays the plain text.
    QCOMPARE(window_->nameCode(), QStringLiteral("^1a^3b^3 ^2c^5d^4e^6f"));
    QCOMPARE(window_->findChild<GameView*>()->accessibleName(), QStringLiteral("ab cdef"));
    action("Undo")->trigger();
    QCOMPARE(nameState(*window_), before);
    // Alternate runs on the undone, uncoloured name.
    patterns->actions()[1]->trigger();
    window_->DetermineCode(PlainFlavour);
    QCOMPARE(window_->nameCode(), QStringLiteral("^1a^7b^7 ^1c^7d^1e^7f"));
}

void TestForm1::applyOffersToFitACutName()
{
    QFile config(emptyConfigAtStoredRoot());
    QVERIFY(config.exists());
    showWindow();
    typeEveryColourName();
    // Fit is queued as the answer to the question Apply asks about the cut name.
    messages_.answers = {MessageAnswer::Fit};
    button("Btn_apply")->click();
    // The question quotes what servers would keep, cut after 12 characters, with No as its default
    // and Yes, Fit and No as its buttons.
    Message asked =
        question("Servers will show this name as ^2G^3l^4i^5n^6t^7w^1o^2r^3k ^5R^6o (cut after 12 "
                 "characters). Write it anyway?",
                 "Servers change this name", MessageAnswer::No);
    asked.buttons = MessageButtons::YesFitNo;
    QCOMPARE(messages_.shown.first(), asked);
    // Fitted, the name reaches the server whole and is written without another question.
    QCOMPARE(messages_.shown.size(), 2);
    // After Fit exactly one more box follows, the write confirmation, and the fitted code is
    // written.
    QCOMPARE(messages_.shown.last().title, QStringLiteral("Written to file"));
    QVERIFY(config.open(QIODevice::ReadOnly));
    QCOMPARE(config.readAll(), QByteArray("\nseta Name \"^2G^3l^4i^5n^6t^7w^1o^2r^3k Rocks!\"\r\n"));
}

void TestForm1::cellMenuPastesWithOneReadOfTheText()
{
    showWindow();
    auto* image = new CountingMimeData;
    image->setData(QStringLiteral("image/png"), QByteArray("png"));
    // The clipboard takes ownership of mime data set on it, so neither object is deleted here.
    QGuiApplication::clipboard()->setMimeData(image);
    QMenu* menu = openCellMenu(1);
    QVERIFY(menu);
    // With only an image on the clipboard, CellPaste is disabled.
    QVERIFY(!menu->findChild<QAction*>("CellPaste")->isEnabled());
    menu->close();

    auto* text = new CountingMimeData;
    text->setText(QStringLiteral("^1Ab"));
    QGuiApplication::clipboard()->setMimeData(text);
    menu = openCellMenu(1);
    QVERIFY(menu);
    auto* paste = menu->findChild<QAction*>("CellPaste");
    QVERIFY(paste->isEnabled());
    // Enabling CellPaste needs no read of the text; the paste itself reads it exactly once.
    QCOMPARE(text->textReads, 0);
    paste->trigger();
    menu->close();
    QCOMPARE(text->textReads, 1);
    QCOMPARE(plainName(*window_), QStringLiteral("Ab"));
}

void TestForm1::framesRunAroundTheirControls_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("fusion") << "Fusion";
    QTest::newRow("windows") << "Windows"; // draws the border through the caption
}

void TestForm1::framesRunAroundTheirControls()
{
    QFETCH(QString, style);
    const QString before = QApplication::style()->name();
    // The style is set before a new window is built so the frames are laid out by it; the previous
    // style's name is restored at the end.
    QApplication::setStyle(style);
    window_ = newWindow();
    showWindow();
    auto* area = window_->findChild<QWidget*>("FormArea");
    // The places of the form, in the form's own coordinates.
    const QList<std::pair<const char*, QRect>> places{
        {"lbl_name", twipsRect(210 + 360, 195 + 360, 1095, 255)},
        {"Char1", twipsRect(210 + 1320, 195 + 360, 255, 285)},
        {"Char16", twipsRect(210 + 1320 + 240 * 15, 195 + 360, 255, 285)},
        {"Char1black", twipsRect(210 + 1320 + 240 * 7, 195 + 960, 255, 255)},
        {"Text1", twipsRect(240 + 120, 1800 + 210, 4155, 315)},
        {"Btn_browse", twipsRect(240 + 4380, 1800 + 210, 975, 345)}};
    for (const auto& [name, place] : places) {
        auto* control = window_->findChild<QWidget*>(name);
        // Each control keeps its fixed place in the form's own coordinates whatever the style.
        QCOMPARE(QRect(control->mapTo(area, QPoint()), control->size()), place);
    }
    for (const char* name : {"Frame_Choose", "Frame_directory"}) {
        auto* frame = window_->findChild<QGroupBox*>(name);
        // frameInside is the area within the frame's border; each direct child of the frame must
        // lie within it.
        const QRect inside = frameInside(frame);
        for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(inside.contains(control->geometry()),
                     qPrintable(control->objectName() + " crosses the border of " + name));
        // Still within the form, and clear of each other.
        QVERIFY(area->rect().contains(frame->geometry()));
    }
    // The two frames must not overlap.
    QVERIFY(!window_->findChild<QGroupBox*>("Frame_Choose")
                 ->geometry()
                 .intersects(window_->findChild<QGroupBox*>("Frame_directory")->geometry()));
    QApplication::setStyle(before);
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
