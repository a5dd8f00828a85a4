#include "platform/layout.h"

#include <QColor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <array>
#include <limits>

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

void wrapBesideRow(QLabel* label, int width, int leftmost)
{
    const QFont designed = label->font();
    QFont narrower = designed;
    narrower.setPointSizeF(designed.pointSizeF() - 0.5);
    if (QFontMetrics(narrower).horizontalAdvance(label->text()) <= width) {
        shrinkToWidth(label, width);
        return;
    }
    const QRect row = label->geometry();
    // A space's width short of the row, so that the right-aligned text does not touch it.
    const int room = row.left() + width - leftmost - label->fontMetrics().horizontalAdvance(u' ');
    QString longestWord;
    for (const QString& word : label->text().split(u' '))
        if (label->fontMetrics().horizontalAdvance(word) >
            label->fontMetrics().horizontalAdvance(longestWord))
            longestWord = word;
    shrinkToWidth(label, longestWord, room);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int height = label->heightForWidth(room);
    label->setGeometry(leftmost, row.center().y() + 1 - height / 2, room, height);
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

namespace
{

// The caption's words, a number kept with the word before it ("Quake 3"); a no-break space joins too.
QStringList unbreakableWords(const QString& caption)
{
    QStringList words;
    for (const QString& word : caption.split(u' ')) {
        static const QRegularExpression number(QStringLiteral("^\\d+$"));
        if (!words.isEmpty() && number.match(word).hasMatch())
            words.last() += u' ' + word;
        else
            words.append(word);
    }
    return words;
}

// The widest line when the words from `from` on are split into `lines` lines, split as evenly as they
// go; `breaks` gets the index of each line's first word.
int evenSplit(const QFontMetrics& metrics, const QStringList& words, qsizetype from, int lines,
              QList<qsizetype>& breaks)
{
    const auto width = [&](qsizetype first, qsizetype end) {
        return metrics.horizontalAdvance(words.mid(first, end - first).join(u' '));
    };
    if (lines == 1) {
        breaks = {from};
        return width(from, words.size());
    }
    int best = std::numeric_limits<int>::max();
    for (qsizetype end = from + 1; end <= words.size() - (lines - 1); ++end) {
        QList<qsizetype> rest;
        const int widest = std::max(width(from, end), evenSplit(metrics, words, end, lines - 1, rest));
        if (widest < best) {
            best = widest;
            breaks = QList<qsizetype>{from} + rest;
        }
    }
    return best;
}

} // namespace

void setWrappedCaption(QPushButton* button, const QString& caption)
{
    const QFontMetrics metrics(button->font());
    const int room = button->width() - 8;
    const QStringList words = unbreakableWords(caption);
    // As few lines as the words need, then as even as they go: no line is left with a lone word.
    int lines = 1;
    for (qsizetype i = 0, lineStart = 0; i < words.size(); ++i) {
        if (i > lineStart &&
            metrics.horizontalAdvance(words.mid(lineStart, i - lineStart + 1).join(u' ')) > room) {
            ++lines;
            lineStart = i;
        }
    }
    QList<qsizetype> breaks;
    evenSplit(metrics, words, 0, lines, breaks);
    QStringList shown;
    for (qsizetype i = 0; i < breaks.size(); ++i)
        shown.append(words.mid(breaks[i], (i + 1 < breaks.size() ? breaks[i + 1] : words.size()) - breaks[i])
                         .join(u' '));
    button->setText(shown.join(u'\n'));
    button->setAccessibleName(caption);
}

namespace
{

// A channel of 16 bits as QColor keeps it, as a share of full (QColor::redF() and its kin).
constexpr double channelShare(int channel)
{
    return double(float(channel) / float(std::numeric_limits<quint16>::max()));
}

// For 0 < value <= 1. Newton's steps from 1 come down to the root without passing it: the first step that
// no longer takes the root down has reached it as closely as doubles can.
constexpr double fifthRoot(double value)
{
    double root = 1;
    for (int i = 0; i < 100; ++i) {
        const double step = (root * root * root * root * root - value) / (5 * root * root * root * root);
        if (!(root - step < root))
            break;
        root -= step;
    }
    return root;
}

// The sRGB curve: how much light a channel's share stands for. Without the maths library, whose pages
// would otherwise be read in at start for this alone.
constexpr double linearFromCurve(double channel)
{
    if (channel <= 0.04045)
        return channel / 12.92;
    const double base = (channel + 0.055) / 1.055;
    return base * base * fifthRoot(base * base); // base to the power 2.4
}

// Every colour the window starts with has 8-bit channels: their light, worked out by the compiler.
constexpr std::array<double, 256> LinearByte = [] {
    std::array<double, 256> table{};
    for (int value = 0; value < 256; ++value)
        table[value] = linearFromCurve(channelShare(value * 257));
    return table;
}();

double linear(quint16 channel)
{
    return channel % 257 == 0 ? LinearByte[channel / 257] : linearFromCurve(channelShare(channel));
}

double relativeLuminance(const QColor& colour)
{
    const QRgba64 rgb = colour.toRgb().rgba64();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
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

namespace
{

// The colour, or the least mix of it towards white or black (which keeps its hue), that stands out by the
// wanted ratio against every one of the backgrounds, as drawn in 8 bits a channel; the mix that comes
// nearest where none does.
QColor standingOut(const QColor& colour, std::initializer_list<QColor> backgrounds, double wanted)
{
    constexpr int Steps = 100;
    const auto weakest = [&](const QColor& candidate) {
        double ratio = 21;
        for (const QColor& background : backgrounds)
            ratio = std::min(ratio, contrastRatio(candidate, background));
        return ratio;
    };
    QColor best(colour.rgb());
    for (int step = 1; step <= Steps && weakest(best) < wanted; ++step) {
        for (const QColor& end : {QColor(Qt::white), QColor(Qt::black)}) {
            const QColor candidate(mixed(colour, end, double(step) / Steps).rgb());
            if (weakest(candidate) > weakest(best))
                best = candidate;
        }
    }
    return best;
}

} // namespace

QColor focusColour(const QPalette& palette, const QColor& inside)
{
    return standingOut(palette.color(QPalette::Highlight), {inside, palette.color(QPalette::Window)}, 3.0);
}

QColor linkColour(const QPalette& palette)
{
    // Text of the link's size needs more than a frame's line.
    return standingOut(palette.color(QPalette::Link), {palette.color(QPalette::Window)}, 4.5);
}

namespace
{

// QGroupBox's own way of telling its style what it draws.
QStyleOptionGroupBox groupBoxOption(const QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!frame->title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    option.features = frame->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return option;
}

} // namespace

QRect frameInside(const QGroupBox* frame)
{
    const QStyleOptionGroupBox option = groupBoxOption(frame);
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, frame);
}

void fitFrameAroundControls(QGroupBox* frame)
{
    const QList<QWidget*> controls = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (controls.isEmpty())
        return;
    QRect used;
    for (const QWidget* control : controls)
        used |= control->geometry();
    const QRect inside = frameInside(frame);
    const QPoint shift(std::max(0, inside.left() - used.left()), std::max(0, inside.top() - used.top()));
    if (!shift.isNull()) {
        frame->setGeometry(frame->geometry().adjusted(-shift.x(), -shift.y(), 0, 0));
        for (QWidget* control : controls)
            control->move(control->pos() + shift);
        used.translate(shift);
    }
    const QRect grown = frameInside(frame);
    frame->resize(frame->width() + std::max(0, used.right() - grown.right()),
                  frame->height() + std::max(0, used.bottom() - grown.bottom()));
}
