#include "platform/layout.h"

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <cmath>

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

namespace
{

double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

QColor outlineColour(const QPalette& palette, const QColor& inside)
{
    constexpr double Wanted = 3.0;
    const QColor window = palette.color(QPalette::Window);
    const auto weakest = [&](const QColor& colour) {
        return std::min(contrastRatio(colour, window), contrastRatio(colour, inside));
    };
    QColor best = palette.color(QPalette::Shadow);
    for (const QPalette::ColorRole role : {QPalette::Dark, QPalette::Mid, QPalette::Midlight, QPalette::Light,
                                           QPalette::WindowText, QPalette::PlaceholderText}) {
        const QColor candidate = palette.color(role);
        if (weakest(candidate) > weakest(best))
            best = candidate;
    }
    QColor pushed = best;
    for (const QColor& end : {QColor(Qt::white), QColor(Qt::black)}) {
        for (int step = 1; step <= 20 && weakest(pushed) < Wanted; ++step) {
            const QColor candidate = mixed(best, end, step / 20.0);
            if (weakest(candidate) > weakest(pushed))
                pushed = candidate;
        }
    }
    return pushed;
}
