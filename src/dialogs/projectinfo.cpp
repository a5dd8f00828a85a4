#include "dialogs/projectinfo.h"

#include "dialogs/artwork.h"
#include "platform/layout.h"

#include <QLabel>

QLabel* addLogo(QWidget* parent, const char* name, QPoint at)
{
    auto* logo = new LogoPicture(parent);
    logo->setObjectName(QString::fromLatin1(name));
    logo->setAccessibleName(QStringLiteral("Quake 3 Glintwork logo"));
    logo->move(at);
    return logo;
}

void addContact(QWidget* parent, const char* promptName, QRect prompt, const char* addressName,
                QPoint address)
{
    auto* label = new QLabel(ContactPrompt, parent);
    label->setObjectName(QString::fromLatin1(promptName));
    label->setGeometry(prompt);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shrinkToWidth(label, ContactPrompt.section(u' ', 0, -2), label->width());

    auto* email = new QLabel(ProjectInfo::EmailAddress, parent);
    email->setObjectName(QString::fromLatin1(addressName));
    email->setFont(boldFont(email->font()));
    email->setTextInteractionFlags(Qt::TextSelectableByMouse);
    email->move(address);
    email->adjustSize();
}
