/*
 * Builds the help window: a Done button that accepts the dialog, a framed plain-text panel that
 * starts with the initial help text, and three topic buttons made from one table. Each topic
 * button replaces the panel's text with its topic and then shrinks the panel to fit.
 * withGameNameWhole is applied to a topic's text each time it is shown, so the game's name stays
 * on one line. The logo and the contact lines come from the shared helpers that the about window
 * also uses.
 */
#include "dialogs/form3.h"

#include "dialogs/helptopics.h"
#include "dialogs/projectinfo.h"
#include "platform/layout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <QRegularExpression>

#include <array>

QString withGameNameWhole(QString text)
{
    // Static, so the pattern is compiled only once. The \b on both sides keeps it from matching
    // inside longer words, and the group captures whichever form of the number follows.
    static const QRegularExpression gameName(QStringLiteral("\\bQuake (3|III)\\b"));
    // \1 puts the captured number back, so only the space between the two words changes, and every
    // match in the text is replaced.
    return text.replace(gameName, QStringLiteral("Quake\u00A0\\1"));
}

Form3::Form3(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("So, are you stupid or something?"));
    setFixedSize(twipsSize(5445, 4380));
    useLayoutFont(this);

    auto* Command1 = new QPushButton(tr("Done"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(195, 3780, 1575, 495));
    Command1->setFont(boldFont(Command1->font()));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(1884, 60, 3480, 3690));
    Helpdisplay = new QLabel(HelpTopics::initialText(), Frame1);
    Helpdisplay->setObjectName(QStringLiteral("Helpdisplay"));
    Helpdisplay->setGeometry(twipsRect(150, 195, 3105, 3375));
    // Plain text, so that a topic's characters are shown as written and are never read as markup.
    Helpdisplay->setTextFormat(Qt::PlainText);
    Helpdisplay->setWordWrap(true);
    Helpdisplay->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    struct Topic {
        const char* name;
        const char* caption;
        int top;
        QString (*text)();
    };
    // Each entry holds the button's object name and its untranslated caption, which QT_TR_NOOP
    // marks for extraction and tr translates in the loop. It also holds the button's top
    // coordinate, spaced 600 apart, and the function that builds the topic's text.
    const std::array<Topic, 3> topics{{
        {"Command2", QT_TR_NOOP("Getting Started"), 120, HelpTopics::gettingStarted},
        {"Command3", QT_TR_NOOP("Using your name in Quake 3"), 720, HelpTopics::usingYourName},
        {"Command4", QT_TR_NOOP("Finding Name Code"), 1320, HelpTopics::findingNameCode},
    }};
    for (const Topic& topic : topics) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(topic.name));
        button->setGeometry(twipsRect(240, topic.top, 1575, 495));
        setWrappedCaption(button, tr(topic.caption));
        // The function pointer is captured by value, so each button keeps its own topic. The text
        // is built again on every click, in whatever language is loaded at that moment.
        connect(button, &QPushButton::clicked, this, [this, text = topic.text] {
            Helpdisplay->setText(withGameNameWhole(text()));
            // The longest topic was written for a narrower font than most desktops have.
            shrinkToHeight(Helpdisplay);
        });
    }

    addLogo(this, "Picture1", QPoint(twips(480), twips(1980)));
    addContact(this, "Label2", twipsRect(1905, 3855, 2685, 405), "Label3", QPoint(twips(2460), twips(4050)));

    // Focus is set only after every child exists, so the window opens with Done focused.
    Command1->setFocus();
}
