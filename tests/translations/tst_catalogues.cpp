/*
 * Checks the program's translation catalogues. Every .ts entry must be finished and keep the
 * source's placeholders, access keys, colour codes and untranslatable words. Translated texts and
 * windows must fit where English does, and the desktop locale must pick the right compiled
 * catalogue. French punctuation must use no-break spaces, chosen wordings must avoid known
 * mistakes, key names must match Qt's, and plural forms must come out right. The window checks
 * build each window once in English and once under a translator, then compare the measurements
 * pair by pair in the same order.
 */
#include "app/form1.h"
#include "dialogs/form2.h"
#include "dialogs/form3.h"
#include "favourites/form4.h"
#include "platform/translations.h"
#include "platform/windowsizes.h"
#include "settings/settingsstore.h"

#include "support/fakes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace
{

// One translatable text, or one plural form of one; finished means no type attribute on the
// translation and a non-empty text.
struct Entry {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The current texts of a .ts file, each plural form of a count an entry of its own; vanished and obsolete
// ones are history, not catalogue.
QList<Entry> readCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    bool numerus = false;
    QString type;
    // type belongs to the last translation element; the numerusform elements after it share it, so
    // each plural form gets the same finished state and the same vanished/obsolete filter.
    const auto add = [&](const QString& translation) {
        entry.translation = translation;
        entry.finished = type.isEmpty() && !translation.isEmpty();
        if (type != u"vanished" && type != u"obsolete")
            entries.append(entry);
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Reset at each message, so a message without a source does not inherit the previous
            // one's.
            entry = {context, {}, {}, false};
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            entry.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            type = xml.attributes().value(QStringLiteral("type")).toString();
            // For a plural message the translation element only sets type; its forms are added one
            // by one from the numerusform elements.
            if (!numerus)
                add(xml.readElementText());
        } else if (xml.name() == u"numerusform") {
            add(xml.readElementText());
        }
    }
    // Malformed XML stops the whole test program with the parser's message.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

// Each of these marks, with how often it occurs: %1-style placeholders, the access key (a single &), the
// game's colour codes, and what must never be translated (key names, file names, the config line, the
// name a server gives).
QStringList marks(const QString& text)
{
    // && is matched first so an escaped ampersand is never taken for an access key, then dropped.
    // The sorted list is compared whole, so counts matter: "&Save %1 ^1x" gives %1, &, ^1.
    static const QRegularExpression pattern(QStringLiteral(
        R"(%\d|&&|&|\^\d|\bCtrl\b|\bShift\b|q3config\.cfg|QUAKE3\.EXE|UnnamedPlayer|--help|--version|seta Name)"));
    QStringList found;
    for (auto match = pattern.globalMatch(text); match.hasNext();) {
        const QString mark = match.next().captured();
        if (mark != u"&&")
            found.append(mark);
    }
    found.sort();
    return found;
}

// The catalogue languages, in the same order as the words for "Creator" in wordingsSayItOnce_data.
const QStringList Languages{QStringLiteral("de"),    QStringLiteral("fr"), QStringLiteral("es"),
                            QStringLiteral("pt_BR"), QStringLiteral("pl"), QStringLiteral("ru")};

QString shownText(QString text)
{
    // What a caption draws: && becomes one &, and a lone & vanishes. "R&&D &Save" becomes "R&D
    // Save"; \x01 holds the escaped ampersands aside while single ones are removed.
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    // Widest shown line of the text; an empty text measures 0.
    int widest = 0;
    for (const QString& line : shownText(text).split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// How much a widget's text overflows the room it has, in pixels at scale 1 (0 or less: it fits).
struct Fit {
    QString what;
    // Pixels beyond the room; translated fits are compared with the English fit at the same index.
    int overflow;
    qreal points; // the font's size: a label that shrinks its text to fit must not shrink it further
};

// Where each line of a label's text is drawn, with a space after it, so that two texts that touch count as
// overlapping; a picture's whole label.
QList<QRect> drawnLines(const QLabel* label)
{
    // A label without text is taken as a picture and counts as its whole geometry.
    if (label->text().isEmpty())
        return {label->geometry()};
    const QFontMetrics metrics = label->fontMetrics();
    // A wrapped label is one box: the text's bounds within the label's width and an ample height,
    // widened by a space.
    if (label->wordWrap())
        return {metrics
                    .boundingRect(QRect(label->pos(), QSize(label->width(), 10000)),
                                  int(label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
                                      Qt::TextWordWrap,
                                  shownText(label->text()))
                    .adjusted(0, 0, metrics.horizontalAdvance(u' '), 0)};
    const QStringList lines = shownText(label->text()).split(u'\n');
    QList<QRect> drawn;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Each unwrapped line is one line high and aligned across the label; lines are placed from
        // the label's top, one lineSpacing apart.
        const QSize size(metrics.horizontalAdvance(lines[i] + u' '), metrics.height());
        QRect line = QStyle::alignedRect(
            label->layoutDirection(), label->alignment() & Qt::AlignHorizontal_Mask, size, label->geometry());
        line.moveTop(label->y() + int(i) * metrics.lineSpacing());
        drawn.append(line);
    }
    return drawn;
}

// How far a label's text reaches into the text or picture of another label beside it, in pixels.
int overlapWithNeighbours(const QLabel* label)
{
    int overlap = 0;
    // Only labels with the same parent are compared; the result is the widest horizontal overlap
    // of any pair of rectangles, 0 when none meet.
    for (const QLabel* other : label->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (other == label)
            continue;
        for (const QRect& mine : drawnLines(label))
            for (const QRect& theirs : drawnLines(other))
                overlap = std::max(overlap, mine.intersected(theirs).width());
    }
    return overlap;
}

// A caption broken before a number ("Quake" / "3") or inside a hyphenated word ("E-" / "mail").
bool splitsBadly(const QString& text)
{
    // "-\n" is a break right after a hyphen; "\n" with digits up to a line end or the text's end
    // leaves a number alone on its line.
    static const QRegularExpression badBreak(QStringLiteral(R"(-\n|\n\d+(\n|$))"));
    return badBreak.match(text).hasMatch();
}

QList<Fit> fits(QWidget& window)
{
    QList<Fit> result;
    // Each measurement is labelled with class, object name and text so a fault names the widget;
    // pairs are matched by position, so the English and translated windows must yield them in the
    // same order.
    const auto add = [&result](QWidget* widget, const QString& text, int overflow) {
        result.append(
            {QStringLiteral("%1 %2: %3")
                 .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text),
             overflow, widget->font().pointSizeF()});
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // Room as the button's caption wrapping reckons it, across and down.
            add(button, button->text(),
                widestLine(button->fontMetrics(), button->text()) - (button->width() - 8));
            add(button, button->text() + QStringLiteral(" (lines)"),
                int(button->text().count(u'\n') + 1) * button->fontMetrics().lineSpacing() -
                    (button->height() - 4));
            // Yes-or-no checks give 1 or 0, so a bad split counts as overflow wherever English had
            // none.
            add(button, button->text() + QStringLiteral(" (split)"), splitsBadly(button->text()) ? 1 : 0);
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            add(label, label->text() + QStringLiteral(" (split)"), splitsBadly(label->text()) ? 1 : 0);
            add(label, label->text() + QStringLiteral(" (neighbours)"), overlapWithNeighbours(label));
            // A wrapped label overflows in height; any other label by the larger of its text
            // beyond its width and its right edge beyond its parent's width.
            if (label->wordWrap())
                add(label, label->text(), label->heightForWidth(label->width()) - label->height());
            else
                add(label, label->text(),
                    std::max(widestLine(label->fontMetrics(), label->text()) - label->width(),
                             label->geometry().right() - label->parentWidget()->width()));
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget); frame && !frame->title().isEmpty()) {
            // 16 pixels are kept for the group box's frame around its title.
            add(frame, frame->title(),
                widestLine(frame->fontMetrics(), frame->title()) - (frame->width() - 16));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isReadOnly()) {
            // Only read-only line edits are measured, with 8 pixels kept for the frame.
            add(edit, edit->text(),
                edit->fontMetrics().horizontalAdvance(edit->text()) - (edit->width() - 8));
        }
    }
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        // A menu bar too narrow for its titles wraps them into a second row.
        add(main->menuBar(), QStringLiteral("menu titles"),
            main->menuBar()->sizeHint().width() - main->width());
    }
    // A window narrower than its title is widened until the title shows whole (on Wayland and under an X11
    // window manager), but no dialog grows wider than the main window.
    add(&window, window.windowTitle() + QStringLiteral(" (title)"),
        std::max(window.width(), titleBarWidth(window.windowTitle(), QApplication::font())) - 485);
    return result;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void catalogueIsComplete_data();
    void catalogueIsComplete();
    void textsFitWhereEnglishFits_data();
    void textsFitWhereEnglishFits();
    void windowsFitWhereEnglishFits_data();
    void windowsFitWhereEnglishFits();
    void desktopLanguagePicksTheCatalogues_data();
    void desktopLanguagePicksTheCatalogues();
    void frenchSpacesDoNotBreak();
    void wordingsSayItOnce_data();
    void wordingsSayItOnce();
    void keysAreNamedAsQtNamesThem_data();
    void keysAreNamedAsQtNamesThem();
    void englishCountsHaveTheirOwnForms_data();
    void englishCountsHaveTheirOwnForms();
    void countsTakeTheLanguagesForms_data();
    void countsTakeTheLanguagesForms();

private:
    [[nodiscard]] QList<QList<Fit>> measureWindows();

    // Held by pointer so that init makes a new folder and store for each test, and cleanup drops
    // the store before its folder.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SettingsStore> store_;
    FakeMessageBoxes messages_;
    FakeClipboard clipboard_;
    FakeProcessStarter processes_;
    FakeProcessList running_;
};

void TestCatalogues::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<SettingsStore>(dir_->path());
}

void TestCatalogues::cleanup()
{
    store_.reset();
    dir_.reset();
}

void TestCatalogues::catalogueIsComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestCatalogues::catalogueIsComplete()
{
    QFETCH(QString, language);
    // CATALOGUE_SOURCES names the folder of .ts sources and CATALOGUES the folder of compiled
    // catalogues; both come from the build.
    const QList<Entry> entries =
        readCatalogue(QStringLiteral(CATALOGUE_SOURCES "/glintwork_%1.ts").arg(language));
    // A catalogue that parses but is nearly empty would pass every check below, so a minimum size
    // is demanded first.
    QVERIFY(entries.size() > 100);
    QStringList faults;
    for (const Entry& entry : entries) {
        // An unfinished entry is reported once, without its marks being checked.
        if (!entry.finished)
            faults.append(QStringLiteral("unfinished: %1 \"%2\"").arg(entry.context, entry.source));
        else if (marks(entry.source) != marks(entry.translation))
            faults.append(QStringLiteral("%1 \"%2\" keeps %3, not %4")
                              .arg(entry.context, entry.translation, marks(entry.translation).join(u' '),
                                   marks(entry.source).join(u' ')));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestCatalogues::textsFitWhereEnglishFits_data()
{
    catalogueIsComplete_data();
}

// Message boxes wrap their text at a fixed width, so a longer text makes a taller box; half as long again
// (plus 60 pixels, about ten characters, so that a short text may take a word more) keeps every box of the
// program well inside a 768-pixel screen and keeps a title within the width that its box's text gives it.
void TestCatalogues::textsFitWhereEnglishFits()
{
    QFETCH(QString, language);
    const QFontMetrics metrics(QApplication::font());
    QStringList faults;
    for (const Entry& entry :
         readCatalogue(QStringLiteral(CATALOGUE_SOURCES "/glintwork_%1.ts").arg(language))) {
        int english = 0;
        int translated = 0;
        for (const QString& line : entry.source.split(u'\n'))
            english = std::max(english, metrics.horizontalAdvance(shownText(line)));
        for (const QString& line : entry.translation.split(u'\n'))
            translated = std::max(translated, metrics.horizontalAdvance(shownText(line)));
        // Allowed width is English × 3/2 + 60 in integer pixels: 200 px of English allows 360 px,
        // so 361 px is a fault; only each text's widest line counts, access keys removed.
        if (translated > english * 3 / 2 + 60)
            faults.append(QStringLiteral("%1 px for %2 px: \"%3\"")
                              .arg(translated)
                              .arg(english)
                              .arg(entry.translation));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestCatalogues::windowsFitWhereEnglishFits_data()
{
    catalogueIsComplete_data();
}

QList<QList<Fit>> TestCatalogues::measureWindows()
{
    QList<QList<Fit>> windows;
    {
        Form1 window({*store_, messages_, clipboard_, processes_, scriptedPickerFactory(nullptr), running_});
        // The main window takes its own size hint, which follows whichever texts are installed.
        window.adjustSize();
        windows.append(fits(window));
    }
    {
        Form2 about(processes_);
        // Shown so that its layout settles the geometry before measuring.
        about.show();
        windows.append(fits(about));
    }
    {
        Form3 help;
        windows.append(fits(help));
        // Each topic in the panel, which shrinks its font to hold the longest.
        for (const char* topic : {"Command2", "Command3", "Command4"}) {
            // Clicking a topic fills the help panel; measuring the panel's parent after each click
            // covers every topic's text and font size.
            help.findChild<QPushButton*>(topic)->click();
            windows.append(fits(*help.findChild<QLabel*>("Helpdisplay")->parentWidget()));
        }
    }
    {
        Form4 organise(*store_, messages_);
        windows.append(fits(organise));
    }
    return windows;
}

void TestCatalogues::windowsFitWhereEnglishFits()
{
    QFETCH(QString, language);
    // English first, with no translator; the same windows are then rebuilt under the translator so
    // each Fit pairs up by index.
    const QList<QList<Fit>> english = measureWindows();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("glintwork_") + language, QStringLiteral(CATALOGUES)));
    QCoreApplication::installTranslator(&translator);
    const QList<QList<Fit>> translated = measureWindows();
    // Removed before any check, so a failing comparison cannot leave the translator installed for
    // later rows.
    QCoreApplication::removeTranslator(&translator);

    // Equal counts first: a different number of windows or measurements would pair the wrong
    // widgets.
    QCOMPARE(translated.size(), english.size());
    QStringList faults;
    for (qsizetype w = 0; w < english.size(); ++w) {
        QCOMPARE(translated[w].size(), english[w].size());
        for (qsizetype i = 0; i < english[w].size(); ++i) {
            const Fit& was = english[w][i];
            const Fit& is = translated[w][i];
            // A translation may overflow as much as English did, but not at all where English fit:
            // English -3 with translation 2 is a fault; English 5 with translation 5 is not.
            if (is.overflow > std::max(0, was.overflow))
                faults.append(QStringLiteral("%1 overflows by %2 px").arg(is.what).arg(is.overflow));
            // The point size must not drop below English, so a label that shrinks its font to hold
            // the text is caught too.
            if (is.points < was.points)
                faults.append(QStringLiteral("%1 shrinks to %2 pt, English to %3 pt")
                                  .arg(is.what)
                                  .arg(is.points)
                                  .arg(was.points));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestCatalogues::desktopLanguagePicksTheCatalogues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("yes");
    QTest::newRow("C") << "C"
                       << "&File"
                       << "&Yes";
    QTest::newRow("English") << "en_US"
                             << "&File"
                             << "&Yes";
    QTest::newRow("British") << "en_GB"
                             << "&File"
                             << "&Yes";
    QTest::newRow("no catalogue") << "it_IT"
                                  << "&File"
                                  << "&Yes";
    QTest::newRow("Portuguese of Portugal") << "pt_PT"
                                            << "&File"
                                            << "&Yes";
    QTest::newRow("German") << "de_DE"
                            << "&Datei"
                            << "&Ja";
    QTest::newRow("Austrian German") << "de_AT"
                                     << "&Datei"
                                     << "&Ja";
    QTest::newRow("French") << "fr_FR"
                            << "&Fichier"
                            << "&Oui";
    QTest::newRow("Brazilian") << "pt_BR"
                               << "&Arquivo"
                               << "&Sim";
    QTest::newRow("Russian") << "ru_RU"
                             << "&Файл"
                             << "&Да";
}

void TestCatalogues::desktopLanguagePicksTheCatalogues()
{
    QFETCH(QString, locale);
    QFETCH(QString, file);
    QFETCH(QString, yes);
    // The list starts with a folder that does not exist; the catalogue must still be found in the
    // second.
    const QString folders =
        QStringLiteral("/nonexistent") + QDir::listSeparator() + QStringLiteral(CATALOGUES);
    // True only when a program catalogue was installed; the C, English, Italian and European
    // Portuguese rows expect false and English texts.
    QCOMPARE(installTranslations(*QCoreApplication::instance(), QLocale(locale), folders), file != u"&File");
    const QString shownFile = QCoreApplication::translate("Form1", "&File");
    // Qt's own catalogue, for the message boxes' buttons.
    const QString shownYes = QCoreApplication::translate("QPlatformTheme", "&Yes");
    // Deletes every translator the application holds before comparing, so a failing row leaves
    // none behind for the next.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    QCOMPARE(shownFile, file);
    QCOMPARE(shownYes, yes);
}

// A line may break at a space but not at a no-break space: French typography keeps ":", ";", "?", "!" and
// the inside of « » with the word they belong to.
void TestCatalogues::frenchSpacesDoNotBreak()
{
    static const QRegularExpression breakable(
        QStringLiteral(R"([^\x{00a0}\x{202f}][;?!]|[^\x{00a0}\x{202f}]:(?!//)|«[^\x{00a0}]|[^\x{00a0}]»)"));
    QStringList faults;
    for (const Entry& entry : readCatalogue(QStringLiteral(CATALOGUE_SOURCES "/glintwork_fr.ts"))) {
        for (auto match = breakable.globalMatch(entry.translation); match.hasNext();)
            faults.append(QStringLiteral("\"%1\" in \"%2\"").arg(match.next().captured(), entry.translation));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestCatalogues::wordingsSayItOnce_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("wrong"); // a pattern the translation must not match
    // The refused character is named by %2 ("the character \"", "a tab"): the sentence does not name it too.
    const QString refused = QStringLiteral("%1 cannot use %2 in a name. Please remove it and try again.");
    // %2 already names the character, so a translation that also says "this character" before it
    // names it twice.
    QTest::newRow("fr refused") << "fr" << refused << "ce caractère.*%2";
    QTest::newRow("es refused") << "es" << refused << "este carácter.*%2";
    QTest::newRow("pt_BR refused") << "pt_BR" << refused << "este caractere.*%2";
    QTest::newRow("pl refused") << "pl" << refused << "tego znaku.*%2";
    QTest::newRow("ru refused") << "ru" << refused << "этот символ.*%2";
    // The game is "игра": neither feminine nor masculine by the name alone.
    QTest::newRow("ru running") << "ru"
                                << "%1 is running"
                                << "^%1 запущен";
    QTest::newRow("ru running, the whole question")
        << "ru"
        << "%1 is running. It does not read q3config.cfg again while it runs, and it will write the file "
           "anew, erasing the name line. You can copy the console command %2 to the clipboard instead and "
           "enter it in the game's console."
        << "^%1 запущен";
    // The help window speaks to every player.
    const QString helpTitle = QStringLiteral("So, are you stupid or something?");
    QTest::newRow("es help title") << "es" << helpTitle << "perdido|perdida";
    QTest::newRow("pt_BR help title") << "pt_BR" << helpTitle << "perdido|perdida";
    QTest::newRow("pl help title") << "pl" << helpTitle << "łeś|łaś";
    // "Creator" is translated, in the title and in the window's title, which does not leave it out.
    const QStringList creators{"Generator", "Créateur", "Creador", "Criador", "Kreator", "онструктор"};
    // The pattern fails a translation that keeps the English word, or (through the lookahead at
    // the start) one that lacks the language's own word.
    for (qsizetype i = 0; i < Languages.size(); ++i) {
        for (const char* source : {"Quake 3 Glintwork Creator", "About Quake 3 Glintwork Creator..."})
            QTest::newRow(qPrintable(Languages[i] + ": " + source))
                << Languages[i] << source << "Creator|^(?!.*" + creators[i] + ")";
    }
    QTest::newRow("de no config") << "de"
                                  << "There is no game config at %1. Start the game once, or choose its "
                                     "folder with Browse."
                                  << "Die Konfigurationsdatei %1 des Spiels gibt es nicht";
}

void TestCatalogues::wordingsSayItOnce()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(QString, wrong);
    bool found = false;
    for (const Entry& entry :
         readCatalogue(QStringLiteral(CATALOGUE_SOURCES "/glintwork_%1.ts").arg(language))) {
        // Every entry with this source is checked, in any context; at least one must exist, so a
        // changed English source fails instead of passing unchecked.
        if (entry.source != source)
            continue;
        found = true;
        QVERIFY2(!QRegularExpression(wrong).match(entry.translation).hasMatch(),
                 qPrintable(entry.translation));
    }
    QVERIFY(found);
}

void TestCatalogues::keysAreNamedAsQtNamesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("one");       // Ctrl+1, as Qt's menus name it in that language
    QTest::addColumn<QString>("wholeName"); // Ctrl+Shift+1
    QTest::newRow("English") << "en_GB"
                             << "Ctrl+1"
                             << "Ctrl+Shift+1";
    QTest::newRow("German") << "de_DE"
                            << "Strg+1"
                            << "Strg+Umschalt+1";
    QTest::newRow("Spanish") << "es_ES"
                             << "Control+1"
                             << "Control+Mayúsculas+1";
    QTest::newRow("French") << "fr_FR"
                            << "Ctrl+1"
                            << "Ctrl+Maj+1";
}

// The swatches' and the logo's hints name the keys as the menus beside them do.
void TestCatalogues::keysAreNamedAsQtNamesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, one);
    QFETCH(QString, wholeName);
    installTranslations(*QCoreApplication::instance(), QLocale(language), QStringLiteral(CATALOGUES));
    QString swatchHint;
    QString logoHint;
    {
        Form1 window({*store_, messages_, clipboard_, processes_, scriptedPickerFactory(nullptr), running_});
        swatchHint = window.findChild<QWidget*>("Char1red")->toolTip();
        logoHint = window.findChild<QWidget*>("picture_vantrilogo")->toolTip();
    }
    // Qt's own name for Undo's keys in that language, read while the translators are still
    // installed.
    const QString undo = QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    QVERIFY2(swatchHint.contains(one + u' ') && swatchHint.contains(wholeName + u' '),
             qPrintable(swatchHint));
    // The logo's hint names Ctrl+Shift+1 and the same keys with 8, in that language's key names.
    QVERIFY2(logoHint.contains(wholeName) && logoHint.contains(wholeName.chopped(1) + u'8'),
             qPrintable(logoHint));
    // Only the first key name is compared, so the expected names are checked against Qt's and not
    // just against the catalogue.
    QCOMPARE(undo.section(u'+', 0, 0), one.section(u'+', 0, 0));
}

void TestCatalogues::englishCountsHaveTheirOwnForms_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1 << "1 more was left out.";
    QTest::newRow("two") << 2 << "2 more were left out.";
    QTest::newRow("twenty-one") << 21 << "21 more were left out.";
}

// Also on a desktop whose language has no catalogue, and in the C locale.
void TestCatalogues::englishCountsHaveTheirOwnForms()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    // Neither locale installs a program catalogue, yet both must get the English plural forms that
    // every test program installs at startup.
    for (const char* locale : {"C", "it_IT"}) {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
        QVERIFY(
            !installTranslations(*QCoreApplication::instance(), QLocale(locale), QStringLiteral(CATALOGUES)));
        // 1 takes the singular; 2 and 21 take the plural, unlike Russian, where 21 takes the
        // singular.
        QCOMPARE(QCoreApplication::translate("ConfigReader", "%Ln more were left out.", nullptr, count),
                 text);
    }
}

void TestCatalogues::countsTakeTheLanguagesForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    const QString left = QStringLiteral("%Ln more were left out.");
    const QString cut = QStringLiteral("cut after %n character(s)");
    QTest::newRow("ru 1") << "ru" << left << 1 << "ещё 1 символ пропущен.";
    QTest::newRow("ru 3") << "ru" << left << 3 << "ещё 3 символа пропущены.";
    QTest::newRow("ru 5") << "ru" << left << 5 << "ещё 5 символов пропущено.";
    QTest::newRow("ru 11") << "ru" << left << 11 << "ещё 11 символов пропущено.";
    QTest::newRow("ru 21") << "ru" << left << 21 << "ещё 21 символ пропущен.";
    QTest::newRow("ru cut 11") << "ru" << cut << 11 << "обрезан после 11 символов";
    QTest::newRow("ru cut 1") << "ru" << cut << 1 << "обрезан после 1 символа";
    QTest::newRow("pl 1") << "pl" << left << 1 << "pominięto jeszcze 1 znak.";
    QTest::newRow("pl 3") << "pl" << left << 3 << "pominięto jeszcze 3 znaki.";
    QTest::newRow("pl 12") << "pl" << left << 12 << "pominięto jeszcze 12 znaków.";
    QTest::newRow("pl 22") << "pl" << left << 22 << "pominięto jeszcze 22 znaki.";
    QTest::newRow("pl cut 11") << "pl" << cut << 11 << "ucięty po 11 znakach";
    QTest::newRow("fr 1") << "fr" << left << 1 << "1 autre a été laissé de côté.";
    QTest::newRow("de 4") << "de" << left << 4 << "4 weitere wurden weggelassen.";
}

// Polish and Russian have three forms for a count, and none of them is abbreviated.
void TestCatalogues::countsTakeTheLanguagesForms()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QString, text);
    // The context follows from the source: the left-out text starts with %, the cut text does not.
    const char* context = source.startsWith(u'%') ? "ConfigReader" : "GameRules";
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("glintwork_") + language, QStringLiteral(CATALOGUES)));
    QCoreApplication::installTranslator(&translator);
    // Russian 1 and 21 share a form, 3 takes another, 5 and 11 a third; Polish 3 and 22 share a
    // form while 12 takes another.
    const QString shown = QCoreApplication::translate(context, source.toUtf8().constData(), nullptr, count);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, text);
}

// A full QApplication, since the windows under test are widgets.
QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
