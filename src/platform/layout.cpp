#include "platform/layout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

void useLayoutFont(QWidget* window)
{
    QFont font = window->font();
    font.setPointSizeF(8.25);
    window->setFont(font);
}

QFont boldFont(const QFont& base, qreal points)
{
    QFont font = base;
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

void shrinkToWidth(QLabel* label, int width)
{
    shrinkToWidth(label, label->text(), width);
}

void shrinkToWidth(QLabel* label, const QString& text, int width)
{
    QFont font = label->font();
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

void shrinkToHeight(QLabel* label)
{
    QFont font = label->parentWidget() ? label->parentWidget()->font() : label->font();
    label->setFont(font);
    while (font.pointSizeF() > 6 && label->heightForWidth(label->width()) > label->height()) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
}

void setWrappedCaption(QPushButton* button, const QString& caption)
{
    const QFontMetrics metrics(button->font());
    const int room = button->width() - 8;
    QStringList lines;
    for (const QString& word : caption.split(u' ')) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + u' ' + word) <= room)
            lines.last() += u' ' + word;
        else
            lines.append(word);
    }
    button->setText(lines.join(u'\n'));
    button->setAccessibleName(caption);
}
