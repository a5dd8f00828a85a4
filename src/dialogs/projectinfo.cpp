/*
 * Adds the logo and the contact lines shared by the help and about windows to a given parent,
 * which owns the new labels.
 */
#include "dialogs/projectinfo.h"

#include "dialogs/artwork.h"
#include "platform/layout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

QLabel* addLogo(QWidget* parent, const char* name, QPoint at)
{
    auto* logo = new LogoPicture(parent);
    logo->setObjectName(QString::fromLatin1(name));
    logo->setAccessibleName(QCoreApplication::translate("ProjectInfo", "Quake 3 Glintwork logo"));
    logo->move(at);
    return logo;
}

void addContact(QWidget* parent, const char* promptName, QRect prompt, const char* addressName,
                QPoint address)
{
    // The last word ("Email:") goes on the second line whole, however long a language makes it, and
    // the address follows it there.
    const QString text = QCoreApplication::translate("ProjectInfo", ContactPrompt);
    // For example, "Problems, Comments, suggestions? Email:" splits at its last space into
    // "Problems, Comments, suggestions?" and "Email:". With no space at all, lastIndexOf gives -1,
    // the first line is empty, and mid(0) keeps the whole text on one line.
    const qsizetype lastSpace = text.lastIndexOf(u' ');
    const QString firstLine = lastSpace < 0 ? QString() : text.left(lastSpace);
    const QString lastWord = text.mid(lastSpace + 1);
    auto* label = new QLabel(firstLine.isEmpty() ? lastWord : firstLine + u'\n' + lastWord, parent);
    label->setObjectName(QString::fromLatin1(promptName));
    label->setGeometry(prompt);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the first line is measured against the label's set width.
    shrinkToWidth(label, firstLine, label->width());

    auto* email = new QLabel(ProjectInfo::EmailAddress, parent);
    email->setObjectName(QString::fromLatin1(addressName));
    email->setFont(boldFont(email->font()));
    email->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Measured in the label's font after any shrinking, so the address begins one space past the
    // end of the last word, unless the given position lies further right.
    const int afterWord = prompt.left() + QFontMetrics(label->font()).horizontalAdvance(lastWord + u' ');
    email->move(std::max(address.x(), afterWord), address.y());
    email->adjustSize();
}
