#pragma once

#include "name/namecells.h"
#include "platform/clipboard.h"
#include "platform/folderpicker.h"
#include "platform/messages.h"
#include "platform/processes.h"

#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

// Records every box and answers from a queue; a box with nothing queued gets its default button.
class FakeMessageBoxes final : public MessageBoxes
{
public:
    MessageAnswer show(const Message& message) override;
    void setMainWindow(QWidget* window) override { mainWindow = window; }

    QList<Message> shown;
    QList<MessageAnswer> answers; // taken from the front
    QWidget* mainWindow = nullptr;
    std::function<void(const Message&)> whileShown; // what happens elsewhere while the box is open
};

class FakeClipboard final : public Clipboard
{
public:
    void setText(const QString& text) override { texts.append(text); }

    QStringList texts;
};

class FakeProcessStarter final : public ProcessStarter
{
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QUrl& url) override;

    bool canStart = true;
    bool canOpen = true;
    QList<QStringList> started; // program, then its arguments
    QStringList opened;
};

class FakeProcessList final : public ProcessList
{
public:
    [[nodiscard]] QList<RunningProgram> runningPrograms() const override { return programs; }

    QList<RunningProgram> programs;
};

// Hands out the queued answers in turn; an empty queue answers as a cancel.
class ScriptedPicker final : public FolderPicker
{
public:
    struct Log {
        QStringList prompts;
        QList<QWidget*> parents;
        QStringList startFolders;
        int shown = 0;
        int released = 0;
        QStringList answers;
    };

    explicit ScriptedPicker(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    ~ScriptedPicker() override { ++log_->released; }

    void Prompt(const QString& prompt) override { log_->prompts.append(prompt); }
    void ParentHWnd(QWidget* parent) override { log_->parents.append(parent); }
    void setStartFolder(const QString& folder) override { log_->startFolders.append(folder); }
    QString ShowBrowseDlg() override;

private:
    std::shared_ptr<Log> log_;
};

[[nodiscard]] FolderPickerFactory scriptedPickerFactory(const std::shared_ptr<ScriptedPicker::Log>& log);

// Sixteen cells over plain values. Like the window's cells, a text change counts only when the text
// differs, and every change is recorded.
class PlainCells final : public NameCells
{
public:
    PlainCells();

    [[nodiscard]] QString text(int index) const override { return texts[index]; }
    [[nodiscard]] Colour colour(int index) const override { return colours[index]; }
    void setText(int index, const QString& text) override;
    void setColour(int index, Colour colour) override { colours[index] = colour; }

    std::array<QString, Count> texts;
    std::array<Colour, Count> colours;
    QList<int> textChanges;
};

struct DecodedCode;

// The plain code that Code gives once a decoded code fills the first cells, each character in its own
// code's colour or uncoloured; black written with `blackDigit`, as the game writes it.
[[nodiscard]] QString composedAfterLoad(const DecodedCode& decoded, char blackDigit = '8');

class QWidget;

// The names of the labels and buttons in a window whose text does not fit their box.
[[nodiscard]] QStringList clippedTexts(const QWidget* window);

// How much a widget painted at device pixel ratio 2 differs from its painting at ratio 1 scaled up:
// the mean difference per pixel and channel (0..255). A bitmap scaled up gains nothing.
[[nodiscard]] double detailGainedAtScaleTwo(QWidget* widget);
