/*
 * Runs a QtTest suite over the help dialog (Form3) and the about dialog (Form2). Each slot builds
 * fresh dialogs, finds their widgets by object name and checks texts, focus, keys and clicks, the
 * logo and icon pictures, accessibility and contrast. A slot with a matching _data slot runs once
 * per row, and QFETCH reads that row's columns. Form2 is given a FakeProcessStarter whose canStart
 * and canOpen flags steer how a link launch goes and whose started and opened lists record what
 * the dialog asked for. Only the palette slot changes application-wide state, and it puts the
 * earlier palette back after grabbing the dialog.
 */
#include "dialogs/artwork.h"
#include "dialogs/form2.h"
#include "dialogs/form3.h"

#include "platform/layout.h"
#include "support/fakes.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <cmath>

namespace
{

// The panel text the help dialog must show on opening, before any topic is pressed.
const QString InitialText =
    QStringLiteral("Operate the buttons to your left to find out how to use this easy to use program.");

// Expected panel text for each topic, compared through panelText, with plain \n line breaks.
const char* const GettingStarted =
    "1. Enter your screen name into the boxes.\n"
    "2. Pick a colour for each letter and drag it to the letter you want to colour.\n"
    "3. You can colour all the letters in your name the same colour by dragging the colour to the icon on "
    "the "
    "right of the screen.\n"
    "\n"
    "Favourites:\n"
    "1. Type out the name as above.\n"
    "2. Drop down the \"Faves\" menu and click \"Add to Faves\". The name is added to the nearest free "
    "slot.\n"
    "3. To remove a Favourite, click \"Organise Faves\" in the Faves menu, and select and delete where "
    "appropriate.\n"
    "4. To use a fave again, simply click on its title in the Faves menu.";

const char* const UsingYourName =
    "1. Make sure that the Directory displayed as the \"Quake 3 Root Folder\" is, in fact, your Quake 3 Root "
    "folder.\n"
    "2. If it is not, click the browse button to change it.\n"
    "3. Click on \"Apply\", and the name will be written straight to your q3config.cfg file.\n"
    "4. Go into the game to see your colourtacular name in action!";

const char* const FindingNameCode =
    "1. Click on the \"Code\" button to see your name in the (^1) code. To write "
    "this code to the clip board, press \"Yes\".";

// The panel's words; the no-break space that keeps the game's name on one line reads as a space.
QString panelText(const Form3& help)
{
    // Precondition: the dialog has a QLabel named Helpdisplay.
    const QString shown = help.findChild<QLabel*>("Helpdisplay")->text();
    // The shown text should carry a no-break space inside the game's name, so an ordinary space
    // here means the name may wrap. Returning a marker string makes the comparison fail with a
    // readable message instead of passing once spaces are normalised.
    if (shown.contains(QStringLiteral("Quake 3")))
        return QStringLiteral("<Quake 3 may break across lines>");
    // Copied because shown is const; once each no-break space becomes a plain space, the expected
    // texts above can be written with ordinary spaces.
    return QString(shown).replace(QChar(0xA0), u' ');
}

// The colours that qt6ct's "darker" scheme gives a window, its highlight and its links.
QPalette qt6ctDarker()
{
    // The two-colour constructor takes the button colour first and the window second and derives
    // the other roles, which are then overridden for text, highlight and link.
    QPalette palette(QColor(0x42, 0x42, 0x45), QColor(0x1e, 0x1d, 0x23));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    palette.setColor(QPalette::Link, QColor(0x09, 0x86, 0xd3));
    return palette;
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpTopics_data();
    void helpTopics();
    void gameNameStaysOnOneLine_data();
    void gameNameStaysOnOneLine();
    void helpOpensWithTheInitialTextAndDoneFocused();
    void enterClosesBoth();
    void enterPressesTheFocusedTopic();
    void logosAreSharpAtScaleTwo();
    void logoLettersKeepTheirColours_data();
    void logoLettersKeepTheirColours();
    void iconCarriesEverySize();
    void aboutTexts();
    void textsFitTheirBoxes();
    void creditLineTakesTheTitlesWidth();
    void linkStartsTheOpenerOrFallsBack_data();
    void linkStartsTheOpenerOrFallsBack();
    void linkIsReachedByTabAndOpenedByKeyboard_data();
    void linkIsReachedByTabAndOpenedByKeyboard();
    void logosHaveNames();
    void linkAndItsFocusStandOutInEveryPalette_data();
    void linkAndItsFocusStandOutInEveryPalette();
};

// Each row gives a topic button's object name, the caption it must show and be announced by, and
// the panel text it must bring up.
void TestDialogs::helpTopics_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("getting started") << "Command2"
                                     << "Getting Started" << GettingStarted;
    QTest::newRow("using your name") << "Command3"
                                     << "Using your name in Quake 3" << UsingYourName;
    QTest::newRow("finding name code") << "Command4"
                                       << "Finding Name Code" << FindingNameCode;
}

void TestDialogs::helpTopics()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    Form3 help;
    auto* topic = help.findChild<QPushButton*>(button);
    QCOMPARE(topic->accessibleName(), caption);
    // The caption may wrap on the button, so newlines become spaces before comparing.
    QCOMPARE(topic->text().replace('\n', ' '), caption);
    topic->click();
    QCOMPARE(panelText(help), text);
    // Line breaks must be plain \n, with no carriage returns.
    QVERIFY(!panelText(help).contains('\r'));
    // A second click on the same topic must leave the same text, neither toggling it back nor
    // appending to it.
    topic->click();
    QCOMPARE(panelText(help), text);
}

void TestDialogs::gameNameStaysOnOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Rows pair input with the expected result: the name followed by a space and 3 or III gets a
    // no-break space, each time it occurs.
    QTest::newRow("english") << "your Quake 3 Root folder."
                             << "your Quake\u00A03 Root folder.";
    QTest::newRow("twice, and in french") << "Quake 3 ou Quake III Arena"
                                          << "Quake\u00A03 ou Quake\u00A0III Arena";
    // A number that merely begins with 3 stays unchanged, as does the name written without a
    // space.
    QTest::newRow("not a longer number") << "Quake 30"
                                         << "Quake 30";
    QTest::newRow("written together") << "QUAKE3.EXE, Quake3"
                                      << "QUAKE3.EXE, Quake3";
}

void TestDialogs::gameNameStaysOnOneLine()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(withGameNameWhole(text), shown);
}

void TestDialogs::helpOpensWithTheInitialTextAndDoneFocused()
{
    {
        // A first dialog is switched to a topic and destroyed, so the second one below shows that
        // the topic does not carry over between instances.
        Form3 help;
        help.findChild<QPushButton*>("Command2")->click();
    }
    Form3 help;
    QCOMPARE(help.windowTitle(), QStringLiteral("So, are you stupid or something?"));
    QCOMPARE(panelText(help), InitialText);
    QCOMPARE(help.findChild<QLabel*>("Label2")->text(),
             QStringLiteral("Problems, Comments, suggestions?\nEmail:"));
    help.show();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // Once the window is active, Done (Command1) holds the focus.
    QCOMPARE(help.focusWidget(), help.findChild<QPushButton*>("Command1"));
    QCOMPARE(help.findChild<QPushButton*>("Command1")->text(), QStringLiteral("Done"));
}

void TestDialogs::enterClosesBoth()
{
    FakeProcessStarter starter;
    Form2 about(starter);
    Form3 help;
    for (QDialog* dialog : std::initializer_list<QDialog*>{&about, &help}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Return goes to whichever widget has focus; it must accept the dialog and hide it.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }
    // Closing either dialog with Return must not start anything.
    QVERIFY(starter.started.isEmpty());
}

void TestDialogs::enterPressesTheFocusedTopic()
{
    Form3 help;
    help.show();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    auto* topic = help.findChild<QPushButton*>("Command3");
    topic->setFocus();
    // Return on a focused topic button presses that button rather than the default Done: the
    // dialog stays open and shows the topic.
    QTest::keyClick(topic, Qt::Key_Return);
    QVERIFY(help.isVisible());
    QCOMPARE(panelText(help), UsingYourName);
    // Back on Done, Enter closes again: Done stays the window's default.
    help.findChild<QPushButton*>("Command1")->setFocus();
    QVERIFY(help.findChild<QPushButton*>("Command1")->isDefault());
    // Keypad Enter is checked here, while the loop above used Return.
    QTest::keyClick(help.focusWidget(), Qt::Key_Enter);
    QVERIFY(!help.isVisible());
}

void TestDialogs::logosAreSharpAtScaleTwo()
{
    FakeProcessStarter starter;
    Form2 about(starter);
    Form3 help;
    for (QDialog* dialog : std::initializer_list<QDialog*>{&about, &help}) {
        auto* logo = dialog->findChild<LogoPicture*>("Picture1");
        QVERIFY(logo);
        // 74 x 31 is the logo's size in its own units, the frame used by
        // logoLettersKeepTheirColours.
        QCOMPARE(logo->size(), QSize(74, 31));
        QVERIFY(detailGainedAtScaleTwo(logo) > 1); // a bitmap scaled up gives 0
    }
}

void TestDialogs::logoLettersKeepTheirColours_data()
{
    // Pixels wholly inside each piece of the logo, in its own units (74 x 31), looked at at scale 1 and 3.
    QTest::addColumn<QPointF>("point");
    // Each row gives a point inside one piece of the logo and the colour expected there.
    QTest::addColumn<QColor>("colour");
    QTest::newRow("plate") << QPointF(4.5, 4.5) << QColor(0x10, 0x10, 0x14);
    QTest::newRow("1") << QPointF(24.5, 15) << QColor(0xff, 0x00, 0x00);
    QTest::newRow("G") << QPointF(30.5, 15) << QColor(0xff, 0xff, 0x00);
    QTest::newRow("l") << QPointF(42.5, 15) << QColor(0x00, 0xff, 0x00);
    QTest::newRow("i") << QPointF(47.5, 16) << QColor(0x00, 0xff, 0xff);
    QTest::newRow("n") << QPointF(52.3, 17) << QColor(0xff, 0x00, 0xff);
    QTest::newRow("t") << QPointF(62.5, 16) << QColor(0xff, 0xff, 0xff);
    QTest::newRow("inside the G") << QPointF(34.2, 15) << QColor(0x10, 0x10, 0x14);
    QTest::newRow("bar") << QPointF(37, 26) << QColor(0x5a, 0x5a, 0x66);
}

void TestDialogs::logoLettersKeepTheirColours()
{
    QFETCH(QPointF, point);
    QFETCH(QColor, colour);
    Form3 help;
    auto* logo = help.findChild<LogoPicture*>("Picture1");
    for (const int ratio : {1, 3}) {
        // A pixmap of ratio times the logo's size with the same device pixel ratio makes render
        // draw at that scale in logical units.
        QPixmap pixmap(logo->size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        logo->render(&pixmap);
        // The point is scaled and truncated: 52.3 at ratio 3 gives 156.9, so pixel 156; at ratio
        // 1, pixel 52.
        const QPoint pixel(int(point.x() * ratio), int(point.y() * ratio));
        // Comparing #rrggbb names ignores alpha.
        QCOMPARE(pixmap.toImage().pixelColor(pixel).name(), colour.name());
    }
}

void TestDialogs::iconCarriesEverySize()
{
    const QIcon icon = programIcon();
    // Each size of the desktop's icon set is its own bitmap, not another size scaled.
    for (const int size : {32, 48, 64, 128}) {
        // The bitmap stored in the resources for this size.
        const QPixmap bitmap(QStringLiteral(":/glintwork/icons/icon-%1.png").arg(size));
        QCOMPARE(icon.pixmap(QSize(size, size)).toImage(), bitmap.toImage());
    }
    // Exactly these four sizes, in this order, so no other size is offered.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{32, 32}, {48, 48}, {64, 64}, {128, 128}}));
}

void TestDialogs::aboutTexts()
{
    FakeProcessStarter starter;
    Form2 about(starter);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Quake 3 Glintwork Creator..."));
    QCOMPARE(about.findChild<QLabel*>("Label1")->text(), QStringLiteral("Quake 3 Glintwork Creator"));
    QCOMPARE(about.findChild<QLabel*>("Label6")->text(),
             QStringLiteral("Problems, Comments, suggestions?\nEmail:"));
    QCOMPARE(about.findChild<QPushButton*>("Command1")->text(), QStringLiteral("OK"));
    const auto* link = about.findChild<QLabel*>("Label2");
    // The link label's text takes the dialog palette's Link colour.
    QCOMPARE(link->palette().color(QPalette::WindowText), about.palette().color(QPalette::Link));
    QVERIFY(link->font().underline() && link->font().bold());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
}

void TestDialogs::textsFitTheirBoxes()
{
    FakeProcessStarter starter;
    Form2 about(starter);
    Form3 help;
    // clippedTexts lists the texts that do not fit. Joining an empty list gives an empty string,
    // and on failure the clipped texts appear in the message.
    QCOMPARE(clippedTexts(&about).join(' '), QString());
    QCOMPARE(clippedTexts(&help).join(' '), QString());
    // Each topic changes the panel's text, so the check is repeated for each one.
    for (const char* topic : {"Command2", "Command3", "Command4"}) {
        help.findChild<QPushButton*>(topic)->click();
        QCOMPARE(clippedTexts(&help).join(' '), QString());
    }
}

void TestDialogs::creditLineTakesTheTitlesWidth()
{
    FakeProcessStarter starter;
    Form2 about(starter);
    auto* title = about.findChild<QLabel*>("Label1");
    about.show();
    // Label3 only matches the title's width after layout, so the window must be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.findChild<QLabel*>("Label3")->width(), title->width());
    QVERIFY(title->width() != 222); // sized to its text, not left at its design width
}

void TestDialogs::linkStartsTheOpenerOrFallsBack_data()
{
    QTest::addColumn<bool>("canStart");
    QTest::addColumn<bool>("canOpen");
    QTest::addColumn<int>("started");
    QTest::addColumn<int>("opened");
    // Columns: whether the fake can start the opener, whether it can open a URL itself, then how
    // many starts and opens are expected. When starting fails, the dialog falls back to opening
    // the URL once.
    QTest::newRow("opener starts") << true << true << 1 << 0;
    QTest::newRow("opener missing") << false << true << 0 << 1;
    // The fallback is tried even when it also fails, and the dialog stays open.
    QTest::newRow("neither works") << false << false << 0 << 1;
}

void TestDialogs::linkStartsTheOpenerOrFallsBack()
{
    QFETCH(bool, canStart);
    QFETCH(bool, canOpen);
    QFETCH(int, started);
    QFETCH(int, opened);
    FakeProcessStarter starter;
    starter.canStart = canStart;
    starter.canOpen = canOpen;
    Form2 about(starter);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* link = about.findChild<QLabel*>("Label2");
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(about.focusWidget(), about.findChild<QPushButton*>("Command1")); // Enter still means OK
    QCOMPARE(starter.started.size(), started);
    if (started)
        QCOMPARE(starter.started.first(), (QStringList{"xdg-open", link->text()}));
    QCOMPARE(starter.opened.size(), opened);
    if (opened)
        QCOMPARE(starter.opened.first(), link->text());
    QVERIFY(about.isVisible());
}

void TestDialogs::linkIsReachedByTabAndOpenedByKeyboard_data()
{
    QTest::addColumn<int>("key");
    // Return, keypad Enter and Space must each open the link.
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    QTest::newRow("space") << int(Qt::Key_Space);
}

void TestDialogs::linkIsReachedByTabAndOpenedByKeyboard()
{
    QFETCH(int, key);
    FakeProcessStarter starter;
    Form2 about(starter);
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    auto* link = about.findChild<QLabel*>("Label2");
    QCOMPARE(about.focusWidget(), about.findChild<QPushButton*>("Command1"));
    // Tab from OK lands on the link, so the link comes next in the focus chain.
    QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
    QCOMPARE(about.focusWidget(), link);
    QTest::keyClick(link, Qt::Key(key));
    // Exactly one start, so the key is not handled twice.
    QCOMPARE(starter.started, (QList<QStringList>{{"xdg-open", link->text()}}));
    QVERIFY(about.isVisible()); // the key opened the link, it did not press OK
    // To assistive technology it is a link whose press action opens it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), link->text());
    // The accessible press action opens the link the same way the key does, adding a second start.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(starter.started.size(), 2);
}

void TestDialogs::logosHaveNames()
{
    FakeProcessStarter starter;
    Form2 about(starter);
    Form3 help;
    for (QDialog* dialog : std::initializer_list<QDialog*>{&about, &help}) {
        QAccessibleInterface* logo =
            QAccessible::queryAccessibleInterface(dialog->findChild<LogoPicture*>("Picture1"));
        QCOMPARE(logo->text(QAccessible::Name), QStringLiteral("Quake 3 Glintwork logo"));
    }
}

void TestDialogs::linkAndItsFocusStandOutInEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    // Fusion's standard palette is a fixed light one, whatever the desktop uses. Each palette is
    // stored in its row, so the style can be deleted when this slot returns.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QTest::newRow("light") << fusion->standardPalette();
    // The one-colour constructor derives every role from the button colour.
    QTest::newRow("fusion dark") << QPalette(QColor(53, 53, 53));
    QTest::newRow("qt6ct darker") << qt6ctDarker();
    QTest::newRow("grey") << QPalette(QColor(128, 128, 128));
    // Fusion's light palette with only the window darkened, so its link colour no longer stands
    // out and the dialog must pick another shade.
    QPalette darkBlueLink = fusion->standardPalette();
    darkBlueLink.setColor(QPalette::Window, QColor(0x20, 0x20, 0x40));
    QTest::newRow("dark blue window") << darkBlueLink;
}

void TestDialogs::linkAndItsFocusStandOutInEveryPalette()
{
    QFETCH(QPalette, palette);
    const QPalette before = QApplication::palette();
    // Set before the dialog is built so the dialog takes it on.
    QApplication::setPalette(palette);
    FakeProcessStarter starter;
    Form2 about(starter);
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    auto* link = about.findChild<QLabel*>("Label2");
    QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
    QCOMPARE(about.focusWidget(), link);
    // Grabbed while the link has focus, so the focus frame is in the picture.
    const QImage painted = link->grab().toImage();
    // When GLINTWORK_SHOTS names a directory, a picture of the whole dialog is saved there for
    // each row.
    if (const QString shots = qEnvironmentVariable("GLINTWORK_SHOTS"); !shots.isEmpty())
        about.grab().save(shots + "/form2-" + QTest::currentDataTag() + ".png");
    // Restored before the checks, so a failing check still leaves later rows with the earlier
    // palette.
    QApplication::setPalette(before);
    const QColor window = palette.color(QPalette::Window);
    // The text in the palette's own link colour where that stands out, the focus frame around it.
    const QColor text = link->palette().color(QPalette::WindowText);
    // Link text needs a contrast ratio of at least 4.5 against the window; the focus frame below
    // needs 3.
    QVERIFY2(contrastRatio(text, window) >= 4.5, qPrintable(text.name()));
    const QColor asked = palette.color(QPalette::Link);
    // The palette's own link colour is kept whenever it already reaches 4.5; otherwise only its
    // hue is bound.
    if (contrastRatio(asked, window) >= 4.5)
        QCOMPARE(text, asked);
    // Lighter or darker, but the same colour.
    QVERIFY2(std::abs(text.hsvHue() - asked.hsvHue()) <= 3, qPrintable(text.name() + " " + asked.name()));
    // The frame is sampled at the link's left edge, halfway down.
    const QColor frame = painted.pixelColor(0, painted.height() / 2);
    QVERIFY2(contrastRatio(frame, window) >= 3, qPrintable(frame.name()));
    // Some pixel of the link is drawn in its colour.
    bool drawn = false;
    // Scans inside a two-pixel margin, clear of the frame, and stops at the first pixel that
    // exactly matches the text colour.
    for (int y = 2; y < painted.height() - 2 && !drawn; ++y) {
        for (int x = 2; x < painted.width() - 2 && !drawn; ++x)
            drawn = painted.pixelColor(x, y).rgb() == text.rgb();
    }
    QVERIFY(drawn);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
