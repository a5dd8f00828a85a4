/*
 * Test doubles for the program's platform interfaces (message boxes, process starting, folder
 * picking, name cells) that record each call for later checks. It also has helpers that measure
 * widgets: which labels and buttons clip their text, and how much detail a widget gains when
 * painted at twice the pixel ratio. composedAfterLoad fills PlainCells from a decoded code and
 * composes the code text from them again.
 */
#include "support/fakes.h"

#include "name/codecells.h"
#include "name/composer.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QUrl>

#include <algorithm>
#include <limits>

// The box is recorded before whileShown runs, so the callback already finds it in shown; queued
// answers are used front first, then the message's default button.
MessageAnswer FakeMessageBoxes::show(const Message& message)
{
    shown.append(message);
    if (whileShown)
        whileShown(message);
    return answers.isEmpty() ? message.defaultButton : answers.takeFirst();
}

bool FakeProcessStarter::startDetached(const QString& program, const QStringList& arguments)
{
    // A refused start is not recorded in started.
    if (!canStart)
        return false;
    started.append(QStringList{program} + arguments);
    return true;
}

bool FakeProcessStarter::openUrl(const QUrl& url)
{
    // The URL is recorded even when canOpen is false.
    opened.append(url.toString());
    return canOpen;
}

QString ScriptedPicker::ShowBrowseDlg()
{
    ++log_->shown;
    return log_->answers.isEmpty() ? QString() : log_->answers.takeFirst();
}

FolderPickerFactory scriptedPickerFactory(const std::shared_ptr<ScriptedPicker::Log>& log)
{
    // Every picker made shares the one log, so shown and released add up over all pickers the code
    // under test creates.
    return [log] { return std::make_unique<ScriptedPicker>(log); };
}

PlainCells::PlainCells()
{
    // Every cell starts uncoloured; texts start as empty strings.
    colours.fill(UncolouredGrey);
}

void PlainCells::setText(int index, const QString& text)
{
    // An unchanged text is not recorded, so textChanges lists only real changes, in order.
    if (texts[index] == text)
        return;
    texts[index] = text;
    textChanges.append(index);
}

QStringList clippedTexts(const QWidget* window)
{
    QStringList clipped;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        // A wrapped label fits when its wrapped height is within its height; any other label fits
        // when its one-line hint width is within its width.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        if (!fits)
            clipped.append(label->objectName());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Measured with the mnemonic & hidden; 4 pixels are kept for the button's frame across and
        // down.
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (text.width() > button->width() - 4 || text.height() > button->height() - 4)
            clipped.append(button->objectName());
    }
    return clipped;
}

double detailGainedAtScaleTwo(QWidget* widget)
{
    // The widget draws at its usual logical size into ratio times as many pixels, onto the same
    // transparent start for both paintings.
    const auto paint = [widget](int ratio) {
        QPixmap pixmap(widget->size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        widget->render(&pixmap);
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage sharp = paint(2);
    const QImage plain = paint(1);
    const auto differenceFrom = [&sharp](const QImage& other) {
        double difference = 0;
        for (int y = 0; y < sharp.height(); ++y) {
            for (int x = 0; x < sharp.width(); ++x) {
                const QRgb a = sharp.pixel(x, y);
                const QRgb b = other.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b));
            }
        }
        // Mean absolute difference per pixel and channel: a 200×100 sharp image whose every pixel
        // is off by 3 in each channel gives 180000 / 60000 = 3.
        return difference / (3.0 * sharp.width() * sharp.height());
    };
    // Scaled up either way a painter may scale a bitmap.
    double least = std::numeric_limits<double>::max();
    // Takes the smaller result of the two scalings, so a widget that only scales a bitmap scores
    // near zero whichever way it was scaled.
    for (const auto mode : {Qt::FastTransformation, Qt::SmoothTransformation})
        least = std::min(least, differenceFrom(plain.scaled(sharp.size(), Qt::IgnoreAspectRatio, mode)
                                                   .convertToFormat(QImage::Format_RGB32)));
    return least;
}

QString composedAfterLoad(const DecodedCode& decoded, char blackDigit)
{
    PlainCells cells;
    const SwatchColours swatches = paletteColours();
    for (qsizetype i = 0; i < decoded.cells.size(); ++i) {
        const int number = decoded.cells[i].paletteNumber;
        // Palette number 0 means uncoloured; numbers from 1 pick swatches[number - 1].
        cells.setColour(int(i), number == 0 ? UncolouredGrey : swatches[number - 1]);
        cells.setText(int(i), decoded.cells[i].character);
    }
    return composeNameCode(cells, PlainFlavour, swatches, blackDigit);
}
