#include "dialogs/projectinfo.h"

#include "platform/layout.h"

#include <QLabel>

void fitContactPrompt(QLabel* label)
{
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shrinkToWidth(label, ContactPrompt.section(u' ', 0, -2), label->width());
}
