#include "support/fakes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QUrl>

MessageAnswer FakeMessageBoxes::show(const Message& message)
{
    shown.append(message);
    return answers.isEmpty() ? message.defaultButton : answers.takeFirst();
}

bool FakeProcessStarter::startDetached(const QString& program, const QStringList& arguments)
{
    if (!canStart)
        return false;
    started.append(QStringList{program} + arguments);
    return true;
}

bool FakeProcessStarter::openUrl(const QUrl& url)
{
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
    return [log] { return std::make_unique<ScriptedPicker>(log); };
}

PlainCells::PlainCells()
{
    colours.fill(UncolouredGrey);
}

void PlainCells::setText(int index, const QString& text)
{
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
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        if (!fits)
            clipped.append(label->objectName());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (text.width() > button->width() - 4 || text.height() > button->height() - 4)
            clipped.append(button->objectName());
    }
    return clipped;
}
