/*
 * Supplies the help window's texts, each translated in the "HelpTopics" context at the moment it
 * is called, so the wording follows whatever catalogue is installed then. Two topics are built
 * from one translatable string per line and then joined. Translators therefore see each step on
 * its own, and an empty entry gives a blank line between sections. The other texts are single
 * strings.
 */
#include "dialogs/helptopics.h"

#include <QCoreApplication>
#include <QStringList>

namespace HelpTopics
{

QString initialText()
{
    // Shown in the panel before any topic button is pressed.
    return QCoreApplication::translate(
        "HelpTopics", "Operate the buttons to your left to find out how to use this easy to use program.");
}

// Lines are joined by a line feed alone.
QString gettingStarted()
{
    // The empty QString between the two numbered lists becomes a blank line, because join puts a
    // line feed on each side of it.
    return QStringList{
        QCoreApplication::translate("HelpTopics", "1. Enter your screen name into the boxes."),
        QCoreApplication::translate(
            "HelpTopics", "2. Pick a colour for each letter and drag it to the letter you want to colour."),
        QCoreApplication::translate(
            "HelpTopics",
            "3. You can colour all the letters in your name the same colour by dragging the colour to "
            "the icon on the right of the screen."),
        QString(),
        QCoreApplication::translate("HelpTopics", "Favourites:"),
        QCoreApplication::translate("HelpTopics", "1. Type out the name as above."),
        QCoreApplication::translate(
            "HelpTopics",
            "2. Drop down the \"Faves\" menu and click \"Add to Faves\". The name is added to the nearest "
            "free slot."),
        QCoreApplication::translate(
            "HelpTopics",
            "3. To remove a Favourite, click \"Organise Faves\" in the Faves menu, and select and delete "
            "where appropriate."),
        QCoreApplication::translate("HelpTopics",
                                    "4. To use a fave again, simply click on its title in the Faves menu."),
    }
        .join(u'\n');
}

QString usingYourName()
{
    // Four numbered steps with no blank line between them; each step's number is part of its own
    // translatable string.
    return QStringList{
        QCoreApplication::translate(
            "HelpTopics",
            "1. Make sure that the Directory displayed as the \"Quake 3 Root Folder\" is, in fact, your "
            "Quake 3 Root folder."),
        QCoreApplication::translate("HelpTopics", "2. If it is not, click the browse button to change it."),
        QCoreApplication::translate(
            "HelpTopics",
            "3. Click on \"Apply\", and the name will be written straight to your q3config.cfg file."),
        QCoreApplication::translate("HelpTopics",
                                    "4. Go into the game to see your colourtacular name in action!"),
    }
        .join(u'\n');
}

QString findingNameCode()
{
    // A single step, kept as one string rather than a list.
    return QCoreApplication::translate(
        "HelpTopics",
        "1. Click on the \"Code\" button to see your name in the (^1) code. To write this code to "
        "the clip board, press \"Yes\".");
}

} // namespace HelpTopics
