#include "dialogs/projectinfo.h"

#include "dialogs/artwork.h"
#include "platform/layout.h"

#include <QCoreApplication>
#include <QLabel>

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
    const QString text = QCoreApplication::translate("ProjectInfo", ContactPrompt);
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(promptName));
    label->setGeometry(prompt);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shrinkToWidth(label, text.section(u' ', 0, -2), label->width());

    auto* email = new QLabel(ProjectInfo::EmailAddress, parent);
    email->setObjectName(QString::fromLatin1(addressName));
    email->setFont(boldFont(email->font()));
    email->setTextInteractionFlags(Qt::TextSelectableByMouse);
    email->move(address);
    email->adjustSize();
}
