#include "app/form1.h"

#include "platform/layout.h"
#include "settings/gameroot.h"
#include "settings/settingsstore.h"
#include "support/fakes.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/gameview.h"
#include "app/namewidgets.h"

namespace
{

constexpr Colour Red = 0x000000FF;
constexpr Colour Green = 0x0000FF00;
constexpr Colour White = 0x00FFFFFF;

// Returns the action the drop was answered with; an ignored drop answers IgnoreAction.
Qt::DropAction drop(QWidget* target, QMimeData* mime, Qt::DropActions offered = Qt::CopyAction,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, offered, mime, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent dropped(centre, offered, mime, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
}

const QString Grin = QString::fromUtf8("\xF0\x9F\x98\x80"); // beyond 16 bits: a surrogate pair

void dropSwatch(QWidget* target, int paletteNumber)
{
    std::unique_ptr<QMimeData> mime(swatchMimeData(paletteNumber));
    drop(target, mime.get());
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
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
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        found.append(child->object());
        collectAccessible(child, found);
    }
}

QPalette darkPalette()
{
    return QPalette(QColor(53, 53, 53));
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void layout();
    void nameControlsKeepTheirNames();
    void menus();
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
    void textFromAnotherProgramIsCopiedNotMoved();
    void characterBeyondSixteenBitsSurvivesCodeFavouriteAndRestart();
    void clearResetsEverythingFromButtonMenuAndF2();
    void composerGivesAColouredEmptyCellItsSpace();

    void codeButton();
    void applyWritesBelowTheShownRoot();
    void browseShowsTheChosenFolder();

    void gameViewFollowsEveryEdit();
    void gameViewFollowsTheGameOfTheRootFolder();
    void codeAndApplyUseTheShortestCodeOnlyWhenTheNameIsTooLong();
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
    void contextMenuOffersTheColours_data();
    void contextMenuOffersTheColours();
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

private:
    [[nodiscard]] QLineEdit* cell(int number) const
    {
        return window_->findChild<QLineEdit*>("Char" + QString::number(number));
    }
    [[nodiscard]] QLabel* marker(int index) const;
    // Every cell empty, uncoloured and without its marker.
    [[nodiscard]] bool allEmptyAndUncoloured() const
    {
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
    [[nodiscard]] QString text1() const { return window_->findChild<QLineEdit*>("Text1")->text(); }
    void showWindow();
    void type(const QString& characters);
    [[nodiscard]] QString emptyConfigAtStoredRoot();
    [[nodiscard]] std::unique_ptr<Form1> newWindow()
    {
        return std::make_unique<Form1>(Form1Services{*store_, messages_, clipboard_, processes_,
                                                     scriptedPickerFactory(picker_), running_});
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SettingsStore> store_;
    FakeMessageBoxes messages_;
    FakeClipboard clipboard_;
    FakeProcessStarter processes_;
    FakeProcessList running_;
    std::shared_ptr<ScriptedPicker::Log> picker_;
    std::unique_ptr<Form1> window_;
};

const std::array<const char*, 16> MarkerNames{
    "Char1i", "Char2i",  "Char3i",  "Char4i",  "Char5i",  "Char6i",  "Char7i",  "char8i",
    "Char9i", "char10i", "char11i", "char12i", "char13i", "char14i", "char15i", "char16i"};

QLabel* TestForm1::marker(int index) const
{
    return window_->findChild<QLabel*>(MarkerNames[index]);
}

void TestForm1::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<SettingsStore>(dir_->path());
    messages_ = FakeMessageBoxes();
    clipboard_ = FakeClipboard();
    picker_ = std::make_shared<ScriptedPicker::Log>();
    window_ = newWindow();
}

void TestForm1::cleanup()
{
    window_.reset();
}

void TestForm1::showWindow()
{
    window_->showCentred();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_COMPARE(QApplication::focusWidget(), cell(1));
}

// An empty q3config.cfg in a game folder that the store names; its path, or nothing if it could not be made.
QString TestForm1::emptyConfigAtStoredRoot()
{
    const QString root = dir_->path() + "/game/";
    QFile config(root + "baseq3/q3config.cfg");
    if (!QDir().mkpath(root + "baseq3") || !config.open(QIODevice::WriteOnly))
        return {};
    config.close();
    store_->WriteSetting(AppName, "Locations", "Q3Root", root);
    return config.fileName();
}

void TestForm1::type(const QString& characters)
{
    for (const QChar c : characters)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void TestForm1::layout()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Quake 3 Glintwork"));
    QCOMPARE(window_->findChild<QWidget*>("FormArea")->size(), QSize(485, 172));
    QCOMPARE(window_->findChild<QWidget*>("Frame_Choose")->geometry(), QRect(14, 13, 366, 97));
    QCOMPARE(window_->findChild<QWidget*>("Frame_directory")->geometry(), QRect(16, 120, 367, 41));
    QCOMPARE(cell(1)->geometry(), QRect(88, 24, 17, 19));
    QCOMPARE(cell(16)->geometry(), QRect(328, 24, 17, 19));
    QCOMPARE(marker(7)->geometry(), QRect(204, 44, 9, 17));
    QCOMPARE(window_->findChild<QWidget*>("Char1black")->geometry(), QRect(200, 64, 17, 17));
    QCOMPARE(button("Btn_apply")->geometry(), QRect(402, 137, 73, 23));
    QCOMPARE(button("Btn_browse")->geometry(), QRect(292, 14, 65, 23));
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
    const QStringList swatches{"Char1red",    "Char1green",  "Char1yellow", "Char1dkblue",
                               "Char1ltblue", "Char1purple", "Char1white",  "Char1black"};
    const std::array<Colour, 8> colours{0x000000FF, 0x0000FF00, 0x0000FFFF, 0x00FF0000,
                                        0x00FFFF00, 0x00FF00FF, 0x00FFFFFF, 0x00000000};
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
    const QStringList titles{"&File", "&Favorites", "&Help"};
    const QStringList names{"FileMenu", "fave", "Helpmenu"};
    const QList<QStringList> items{{"New", "Line1", "Exit"},
                                   {"add", "Organise", "line3", "Fav1", "Fav2", "Fav3", "Fav4", "Fav5"},
                                   {"Help", "Line2", "About"}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(top[i]->text(), titles[i]);
        QCOMPARE(top[i]->menu()->objectName(), names[i]);
        QStringList found;
        for (QAction* item : top[i]->menu()->actions())
            found.append(item->objectName());
        QCOMPARE(found, items[i]);
    }
    QCOMPARE(action("New")->text(), QStringLiteral("&Clear"));
    QCOMPARE(action("New")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(action("Exit")->text(), QStringLiteral("&Exit"));
    QCOMPARE(action("add")->text(), QStringLiteral("&Add to Faves..."));
    QCOMPARE(action("Organise")->text(), QStringLiteral("Orga&nise Faves"));
    QCOMPARE(action("Fav4")->text(), QStringLiteral("Favourite 4"));
    QCOMPARE(action("Help")->text(), QStringLiteral("H&elp..."));
    QCOMPARE(action("About")->text(), QStringLiteral("A&bout..."));
    QVERIFY(action("Line1")->isSeparator() && action("line3")->isSeparator() &&
            action("Line2")->isSeparator());
}

void TestForm1::activationShowsTheStoredRootOrTheDefault()
{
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
    QTest::keyClicks(text, "xyz");
    QCOMPARE(text->text(), before);
    QVERIFY(text->isReadOnly());
}

void TestForm1::typingSixteenCharactersEndsOnBrowse()
{
    showWindow();
    type("abcdefghijklmnop");
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(cell(i + 1)->text(), QString(QChar(u'a' + i)));
        QVERIFY(marker(i)->isVisible());
    }
    QCOMPARE(QApplication::focusWidget(), button("Btn_browse"));
}

void TestForm1::deletingHidesOnlyThatMarkerAndKeepsFocus()
{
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
    dropSwatch(logo, 2);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(window_->colour(i), UncolouredGrey);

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
    for (int number : {1, 2, 5, 16}) {
        QMimeData text;
        text.setText("xyz");
        drop(cell(number), &text);
    }
    QCOMPARE(cell(1)->text(), QStringLiteral("x"));
    QCOMPARE(cell(5)->text(), QStringLiteral("x"));
    QCOMPARE(cell(2)->text(), QString());
    QCOMPARE(cell(16)->text(), QString());
    QVERIFY(marker(0)->isVisible() && marker(4)->isVisible());
}

void TestForm1::hostileInputNeverReachesACell_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");

    const QList<std::pair<const char*, QString>> invisible{
        {"line feed", "\n"},  {"carriage return", "\r"}, {"tab", "\t"},        {"NUL", QString(QChar(0))},
        {"U+0001", "\u0001"}, {"DEL", "\u007f"},         {"U+0085", "\u0085"}, {"U+2028", "\u2028"}};
    const QStringList ways{"key", "input method", "paste", "drop"};
    for (const QString& way : ways) {
        for (const auto& [name, character] : invisible) {
            QTest::addRow("%s %s into an empty cell", qPrintable(way), name) << way << "" << character << "";
            QTest::addRow("%s %s into a filled cell", qPrintable(way), name)
                << way << "x" << character << "x";
        }
        QTest::addRow("%s emoji", qPrintable(way)) << way << "" << Grin << Grin;
        QTest::addRow("%s emoji over a character", qPrintable(way)) << way << "x" << Grin << Grin;
    }
    for (const QString way : {"input method", "paste", "drop"}) {
        QTest::addRow("%s line break before a command", qPrintable(way)) << way << ""
                                                                         << "\necho INJECTED"
                                                                         << "e";
        QTest::addRow("%s text on a filled cell", qPrintable(way)) << way << "x"
                                                                   << "hello"
                                                                   << "h";
    }
    for (const auto& [name, character] : invisible)
        QTest::addRow("recall %s", name) << "recall"
                                         << "" << character << "";
    QTest::newRow("recall emoji") << "recall"
                                  << "" << Grin << Grin;
}

void TestForm1::hostileInputNeverReachesACell()
{
    QFETCH(QString, way);
    QFETCH(QString, before);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    showWindow();
    cell(1)->setText(before);
    cell(1)->setFocus();

    if (way == "key") {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, input);
        QApplication::sendEvent(cell(1), &press);
    } else if (way == "input method") {
        QInputMethodEvent commit;
        commit.setCommitString(input);
        QApplication::sendEvent(cell(1), &commit);
    } else if (way == "paste") {
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(cell(1), Qt::Key_V, Qt::ControlModifier);
    } else if (way == "drop") {
        QMimeData text;
        text.setText(input);
        drop(cell(1), &text);
    } else {
        // A stored code with the character between two red pieces, as an edited store could hold it.
        store_->WriteSetting(AppName, "Favourites", "Fav1str", "^1a^1" + input + "^1b");
        action("Fav1")->trigger();
        QCOMPARE(cell(3)->text(), QStringLiteral("b"));
        QCOMPARE(cell(2)->text(), kept);
        return;
    }
    QCOMPARE(cell(1)->text(), kept);
    QCOMPARE(marker(0)->isVisible(), !kept.isEmpty());
    // The name code carries the character whole.
    dropSwatch(cell(1), 1);
    window_->DetermineCode(QString());
    QCOMPARE(window_->nameCode(), "^1" + (kept.isEmpty() ? QStringLiteral(" ") : kept));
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
    QCOMPARE(cell(1)->text(), QStringLiteral("h"));
}

void TestForm1::characterBeyondSixteenBitsSurvivesCodeFavouriteAndRestart()
{
    showWindow();
    type("A");
    QInputMethodEvent commit;
    commit.setCommitString(Grin);
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
    type("B");
    QCOMPARE(QApplication::focusWidget(), cell(4));
    dropSwatch(cell(2), 1);

    messages_.answers = {MessageAnswer::Yes};
    button("Btn_code")->click();
    QCOMPARE(clipboard_.texts, QStringList{"A^1" + Grin + "B"});

    Q_EMIT window_->findChild<QMenu*>("fave")->aboutToShow();
    action("add")->trigger();
    QCOMPARE(action("Fav1")->text(), "A" + Grin + "B");

    // A later run: a new store over the same folder and a new window.
    window_.reset();
    store_ = std::make_unique<SettingsStore>(dir_->path());
    window_ = newWindow();
    showWindow();
    Q_EMIT window_->findChild<QMenu*>("fave")->aboutToShow();
    QCOMPARE(action("Fav1")->text(), "A" + Grin + "B");
    action("Fav1")->trigger();
    QCOMPARE(cell(2)->text(), Grin);
    QCOMPARE(window_->colour(1), Red);
    QCOMPARE(cell(3)->text(), QStringLiteral("B"));
}

void TestForm1::clearResetsEverythingFromButtonMenuAndF2()
{
    showWindow();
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
        QCOMPARE(QApplication::focusWidget(), cell(1));
    }
}

void TestForm1::composerGivesAColouredEmptyCellItsSpace()
{
    showWindow();
    type("Q");
    dropSwatch(cell(1), 2);
    dropSwatch(cell(2), 4);
    window_->DetermineCode(QString());
    QCOMPARE(window_->nameCode(), QStringLiteral("^2Q^4 "));
    QCOMPARE(cell(2)->text(), QStringLiteral(" "));
    QVERIFY(marker(1)->isVisible());
    QCOMPARE(QApplication::focusWidget(), cell(3));
    window_->DetermineCode(QStringLiteral("  "));
    QCOMPARE(window_->nameCode(), QStringLiteral("^2Q^4 "));
}

void TestForm1::codeButton()
{
    showWindow();
    button("Btn_code")->click();
    QCOMPARE(messages_.shown.size(), 1);
    QCOMPARE(messages_.shown.first().title, QStringLiteral("Error"));
    QVERIFY(clipboard_.texts.isEmpty());

    type("ab ");
    dropSwatch(cell(1), 1);
    messages_.answers = {MessageAnswer::Yes};
    button("Btn_code")->click();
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
    QCOMPARE(config.readAll(), QByteArray("\nseta Name \"^1A\"\r\n"));
    QCOMPARE(messages_.shown.last().title, QStringLiteral("Written to file"));
}

void TestForm1::browseShowsTheChosenFolder()
{
    showWindow();
    picker_->answers = {dir_->path()};
    const QString shownBefore = text1();
    button("Btn_browse")->click();
    QCOMPARE(text1(), dir_->path() + '/');
    QCOMPARE(picker_->parents, QList<QWidget*>{window_.get()});
    QCOMPARE(picker_->startFolders, QStringList{shownBefore});
    QCOMPARE(picker_->released, 1);
}

void TestForm1::favouritesMenuShowsStoredCaptionsLiterally()
{
    store_->WriteSetting(AppName, "Favourites", "Fav2col", "R&D");
    showWindow();
    QCOMPARE(action("Fav2")->text(), QStringLiteral("Favourite 2")); // nothing loaded before the menu opens
    auto* menu = window_->findChild<QMenu*>("fave");
    Q_EMIT menu->aboutToShow();
    QCOMPARE(action("Fav1")->text(), QStringLiteral("Favourite 1"));
    QCOMPARE(action("Fav2")->text(), QStringLiteral("R&&D"));

    // The raw caption decides: slot 1 is free, so an add goes there without a question.
    type("x");
    action("add")->trigger();
    QVERIFY(messages_.shown.isEmpty());
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav1col", ""), QStringLiteral("x"));
    QCOMPARE(action("Fav1")->text(), QStringLiteral("x"));
}

void TestForm1::gameViewFollowsEveryEdit()
{
    showWindow();
    auto* view = window_->findChild<GameView*>("GameView");
    QVERIFY(view);
    QCOMPARE(view->width(), 485);
    QCOMPARE(view->statusText(), QStringLiteral("0/35"));
    type("Ab");
    QCOMPARE(view->shownText(), QStringLiteral("Ab"));
    QCOMPARE(view->statusText(), QStringLiteral("2/35"));
    dropSwatch(cell(1), 8); // black: a server removes its code
    QCOMPARE(view->statusText(), QStringLiteral("4/35: black shows as the colour before it"));
    // A coloured empty cell shows as the space it will get, and the cells are not edited for the view.
    dropSwatch(cell(5), 1);
    QCOMPARE(view->shownText(), QStringLiteral("Ab "));
    QCOMPARE(cell(5)->text(), QString());
    button("Btn_clear")->click();
    QCOMPARE(view->statusText(), QStringLiteral("0/35"));
    // Sixteen colours cycling: no code repeats its neighbour, so a server cuts the name.
    type("ABCDEFGHIJKLMNOP");
    for (int i = 0; i < 16; ++i)
        dropSwatch(cell(i + 1), i % 7 + 1);
    QCOMPARE(view->statusText(), QStringLiteral("48/35: cut after 11 characters"));
    QCOMPARE(view->shownText(), QStringLiteral("ABCDEFGHIJK"));
    QVERIFY(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name).contains("ABCDEFGHIJK"));
}

void TestForm1::gameViewFollowsTheGameOfTheRootFolder()
{
    const QString root = dir_->path() + "/.openarena/";
    QVERIFY(QDir().mkpath(root + "baseoa"));
    store_->WriteSetting(AppName, "Locations", "Q3Root", root);
    showWindow();
    auto* view = window_->findChild<GameView*>("GameView");
    type("Ab");
    dropSwatch(cell(1), 8); // black: OpenArena's server keeps it
    QCOMPARE(view->statusText(), QStringLiteral("4/35"));
    QCOMPARE(view->accessibleName(), QStringLiteral("On an OpenArena server: Ab. 4/35"));
    // Letters in ^8 count as coloured to it: the codes stay.
    dropSwatch(cell(2), 8);
    QCOMPARE(view->statusText(), QStringLiteral("6/35"));
}

void TestForm1::codeAndApplyUseTheShortestCodeOnlyWhenTheNameIsTooLong()
{
    showWindow();
    type("abcdEFGHijklMNOP");
    for (int i = 0; i < 16; ++i)
        dropSwatch(cell(i + 1), i / 4 + 1);
    messages_.answers = {MessageAnswer::Yes};
    button("Btn_code")->click();
    QCOMPARE(clipboard_.texts, QStringList{"^1abcd^2EFGH^3ijkl^4MNOP"});
    // Favourites keep the fixed-width code whatever its length.
    Q_EMIT window_->findChild<QMenu*>("fave")->aboutToShow();
    action("add")->trigger();
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav1str", "").size(), 48);

    button("Btn_clear")->click();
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
    const QString file = store_->fileOf(AppName);
    const QString advice =
        ". It will be forgotten when the program ends. Please check that the file and its folder "
        "can be written and that the disk is not full.";
    showWindow();
    const QString shownRoot = text1();

    picker_->answers = {dir_->path()};
    button("Btn_browse")->click();
    QCOMPARE(messages_.shown, (QList<Message>{errorMessage("Could not save the game folder " + dir_->path() +
                                                           "/ to " + file + advice)}));
    QCOMPARE(text1(), shownRoot);

    messages_.shown.clear();
    type("Ab");
    auto* menu = window_->findChild<QMenu*>("fave");
    Q_EMIT menu->aboutToShow();
    action("add")->trigger();
    QCOMPARE(messages_.shown,
             (QList<Message>{errorMessage("Could not save the favourite \"Ab\" to " + file + advice)}));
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
    cell(6)->setFocus();
    type("&");
    dropSwatch(cell(6), 7);
    auto* menu = window_->findChild<QMenu*>("fave");
    Q_EMIT menu->aboutToShow();
    action("add")->trigger();
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav1str", ""), QStringLiteral("^1A  b^2 ^7&"));
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav1col", ""), QStringLiteral("Ab &"));

    button("Btn_clear")->click();
    Q_EMIT menu->aboutToShow();
    action("Fav1")->trigger();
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
}

void TestForm1::closingAWindowPutsTheFocusBackInCharOne()
{
    QFETCH(QString, opener);
    QFETCH(QString, title);
    showWindow();
    cell(9)->setFocus();
    store_->WriteSetting(AppName, "Locations", "Q3Root", "/changed/");
    QString seen;
    QTimer::singleShot(0, window_.get(), [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        seen = modal ? modal->windowTitle() : QString();
        if (modal)
            modal->close();
    });
    if (QAction* item = action(qPrintable(opener)))
        item->trigger();
    else
        QTest::mouseClick(window_->findChild<QWidget*>(opener), Qt::LeftButton);
    QCOMPARE(seen, title);
    QCOMPARE(window_->focusWidget(), cell(1));
    QTRY_COMPARE(QApplication::focusWidget(), cell(1));
    QCOMPARE(text1(), QStringLiteral("/changed/"));
}

void TestForm1::keysMoveBetweenCells_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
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
    for (int i = 0; i < 16; ++i)
        QCOMPARE(cell(i + 1)->text(), i < 3 ? QString(QChar(u'a' + i)) : QString());
}

void TestForm1::backspaceInAnEmptyCellEmptiesThePreviousOne()
{
    showWindow();
    type("abc");
    dropSwatch(cell(3), 1);
    QCOMPARE(QApplication::focusWidget(), cell(4));
    press(Qt::Key_Backspace);
    QCOMPARE(cell(3)->text(), QString());
    QVERIFY(marker(2)->isHidden() && marker(1)->isVisible());
    QCOMPARE(window_->colour(2), Red); // only the character goes
    QCOMPARE(QApplication::focusWidget(), cell(3));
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
    press(Qt::Key_4, Qt::ControlModifier); // the empty third cell
    QCOMPARE(window_->colour(2), Colour(0x00FF0000));
    QCOMPARE(QApplication::focusWidget(), cell(3));
    press(Qt::Key_Home);
    press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(window_->colour(0), Red);
    QCOMPARE(window_->colour(1), UncolouredGrey);
    QCOMPARE(QApplication::focusWidget(), cell(1));
    // Like a drop on the logo: every filled cell, and the empty one keeps its colour.
    press(Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window_->colour(0), Green);
    QCOMPARE(window_->colour(1), Green);
    QCOMPARE(window_->colour(2), Colour(0x00FF0000));
    QCOMPARE(QApplication::focusWidget(), cell(1));
    // The colour is the swatch's own, as with a drop.
    auto* white = window_->findChild<QWidget*>("Char1white");
    QPalette palette = white->palette();
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    white->setPalette(palette);
    press(Qt::Key_7, Qt::ControlModifier);
    QCOMPARE(window_->colour(0), Colour(0x00030201));
    // Outside the cells Ctrl+digit colours nothing.
    button("Btn_code")->setFocus();
    press(Qt::Key_8, Qt::ControlModifier);
    for (int i = 0; i < 16; ++i)
        QVERIFY(window_->colour(i) != Colour(0));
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
    const QStringList colours{"Red (^&1)\tCtrl+1",       "Green (^&2)\tCtrl+2",      "Yellow (^&3)\tCtrl+3",
                              "Dark blue (^&4)\tCtrl+4", "Light blue (^&5)\tCtrl+5", "Purple (^&6)\tCtrl+6",
                              "White (^&7)\tCtrl+7",     "Black (^&8)\tCtrl+8"};
    QCOMPARE(texts.mid(0, 8), colours);
    QVERIFY(menu->actions().at(8)->isSeparator());
    QVERIFY(texts.contains(QStringLiteral("&Paste")) || texts.size() > 12); // the usual edit actions stay
    // The digit picks the colour, as in its code.
    QTest::keyClick(menu, Qt::Key_6);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(window_->colour(1), Colour(0x00FF00FF));
    QCOMPARE(window_->colour(0), UncolouredGrey);
}

void TestForm1::keyboardOnlyPlayerComposesAName()
{
    showWindow();
    type("Glinz");
    press(Qt::Key_Backspace);
    type("t");
    QCOMPARE(QApplication::focusWidget(), cell(6));
    press(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Home);
    press(Qt::Key_1, Qt::ControlModifier);
    press(Qt::Key_End);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), cell(14));
    // The menu's colour for an empty cell gives it a coloured space.
    press(Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_4);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    messages_.answers = {MessageAnswer::Yes};
    press(Qt::Key_O, Qt::AltModifier);
    // An access key presses its button the way a click would: after a short animation.
    QTRY_COMPARE(clipboard_.texts, QStringList{"^1G^3l^3i^3n^3t^4 "});
}

void TestForm1::applyHasAnAccessKeyOfItsOwn()
{
    const QString apply = button("Btn_apply")->text();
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
    for (const QString& caption : captions) {
        const qsizetype amp = caption.indexOf(u'&');
        if (amp >= 0 && amp + 1 < caption.size())
            QVERIFY2(caption.at(amp + 1).toLower() != key, qPrintable(caption));
    }

    QFile config(emptyConfigAtStoredRoot());
    QVERIFY(config.exists());
    showWindow();
    type("A");
    press(Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key(Qt::Key_A + (key.unicode() - u'a')), Qt::AltModifier);
    QTRY_COMPARE(messages_.shown.size(), 1);
    QVERIFY(config.open(QIODevice::ReadOnly));
    QCOMPARE(config.readAll(), QByteArray("\nseta Name \"^1A\"\r\n"));
}

void TestForm1::messageBoxesBelongToTheWindow()
{
    QCOMPARE(messages_.mainWindow, window_.get());
}

void TestForm1::accessibleNames_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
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
        const QString n = QString::number(i + 1);
        QTest::newRow(qPrintable(swatches[i]))
            << swatches[i] << names[i] + " swatch, ^" + n
            << names[i] + ", ^" + n + ". Ctrl+" + n + " colours the character being edited, Ctrl+Shift+" + n +
                   " every typed character; or drag it onto a character.";
    }
    QTest::newRow("logo")
        << "picture_vantrilogo"
        << "Colour all characters"
        << "Drop a swatch here, or press Ctrl+Shift and a digit from 1 to 8, to colour every "
           "typed character. Click for About.";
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
    if (!object.startsWith("Char") || object.size() > 6)
        QCOMPARE(widget->toolTip(), description);
}

void TestForm1::accessibleDescriptionsFollowTheCells()
{
    showWindow();
    type("G ");
    press(Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    dropSwatch(cell(3), 4);
    QCOMPARE(accessibleText(cell(1), QAccessible::Description), QStringLiteral("G, red, ^1"));
    QCOMPARE(accessibleText(cell(2), QAccessible::Description), QStringLiteral("space, red, ^1"));
    QCOMPARE(accessibleText(cell(3), QAccessible::Description), QStringLiteral("empty, dark blue, ^4"));
    type("x");
    QCOMPARE(accessibleText(cell(3), QAccessible::Description), QStringLiteral("x, dark blue, ^4"));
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

    for (int i = 0; i < 16; ++i) {
        QVERIFY2(!reached.contains(marker(i)), MarkerNames[i]);
        QVERIFY(reached.contains(cell(i + 1)));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(marker(i));
        QVERIFY(accessible->state().invisible);
        QCOMPARE(accessible->text(QAccessible::Name), QString());
    }
    QVERIFY(reached.contains(window_->findChild<QWidget*>("Char1red")));
    QVERIFY(reached.contains(window_->findChild<QWidget*>("picture_vantrilogo")));
    QCOMPARE(accessibleText(window_->findChild<QWidget*>("Frame_Choose"), QAccessible::Name),
             QStringLiteral("Name and Colour Selection"));
}

void TestForm1::cellBorderStandsOut_data()
{
    QTest::addColumn<QPalette>("palette");
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QTest::newRow("light") << fusion->standardPalette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("grey") << QPalette(QColor(128, 128, 128));
}

void TestForm1::cellBorderStandsOut()
{
    QFETCH(QPalette, palette);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    window_ = newWindow();
    showWindow();
    type("ab");
    const QColor window = palette.color(QPalette::Window);
    // What is painted: the border of an unfocused cell, against its black inside and the window.
    const QImage painted = cell(2)->grab().toImage();
    const QColor border = painted.pixelColor(0, painted.height() / 2);
    const QColor inside = painted.pixelColor(2, 2);
    if (const QString shots = qEnvironmentVariable("GLINTWORK_SHOTS"); !shots.isEmpty())
        window_->grab().save(shots + "/form1-" + QTest::currentDataTag() + ".png");
    QApplication::setPalette(before);
    QCOMPARE(inside, QColor(Qt::black));
    QVERIFY2(contrastRatio(border, inside) >= 3, qPrintable(border.name()));
    QVERIFY2(contrastRatio(border, window) >= 3, qPrintable(border.name()));
}

void TestForm1::logoIsSharperAtScaleTwo()
{
    auto* logo = window_->findChild<QWidget*>("picture_vantrilogo");
    QCOMPARE(logo->size(), QSize(74, 31));
    if (const QString shots = qEnvironmentVariable("GLINTWORK_SHOTS"); !shots.isEmpty()) {
        QPixmap pixmap(logo->size() * 4);
        pixmap.setDevicePixelRatio(4);
        logo->render(&pixmap);
        pixmap.save(shots + "/logo-at-4.png");
    }

    QVERIFY(detailGainedAtScaleTwo(logo) > 1); // a bitmap scaled up gives 0
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
