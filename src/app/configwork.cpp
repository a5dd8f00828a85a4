/*
 * Runs config-reading work on a new thread while the calling thread spins a local event loop, so
 * the window keeps painting. The message boxes and clipboard the work gets are wrappers that block
 * the worker until the real call has run on the calling thread. If the work outlasts a frame, a
 * single-shot timer puts a label over `over`; the label is deleted once the thread has ended.
 */
#include "app/configwork.h"

#include "platform/clipboard.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace
{

// A frame of a 60 Hz screen: shorter work is not worth a word.
constexpr int FrameMilliseconds = 16;

// Runs each call on the thread of `home` and waits for it there.
class HandedMessageBoxes final : public MessageBoxes
{
public:
    HandedMessageBoxes(MessageBoxes& boxes, QObject* home) : boxes_(boxes), home_(home) {}
    MessageAnswer show(const Message& message) override
    {
        // Captured by reference: the blocking connection keeps this frame alive until the call has
        // run. A blocking queued call must come from a thread other than home_'s, or it deadlocks.
        MessageAnswer answer = message.defaultButton;
        QMetaObject::invokeMethod(
            home_, [&] { answer = boxes_.show(message); }, Qt::BlockingQueuedConnection);
        return answer;
    }

private:
    MessageBoxes& boxes_;
    QObject* home_;
};

class HandedClipboard final : public Clipboard
{
public:
    HandedClipboard(Clipboard& clipboard, QObject* home) : clipboard_(clipboard), home_(home) {}
    void setText(const QString& text) override
    {
        QMetaObject::invokeMethod(
            home_, [&] { clipboard_.setText(text); }, Qt::BlockingQueuedConnection);
    }

private:
    Clipboard& clipboard_;
    QObject* home_;
};

} // namespace

QString readingConfigsText()
{
    return QCoreApplication::translate("ConfigWork", "Reading the game's configs…");
}

void runConfigWork(QWidget* over, MessageBoxes& messages, Clipboard& clipboard,
                   const std::function<void(MessageBoxes&, Clipboard&)>& work)
{
    // Created here, so it belongs to the calling thread, and every handed call runs there.
    QObject home;
    HandedMessageBoxes handedMessages(messages, &home);
    HandedClipboard handedClipboard(clipboard, &home);
    std::unique_ptr<QThread> thread(QThread::create([&] { work(handedMessages, handedClipboard); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);

    // QPointer becomes null if `over` deletes the label with itself; deleting that null pointer at
    // the end does nothing.
    QPointer<QLabel> label;
    QTimer slow;
    slow.setSingleShot(true);
    QObject::connect(&slow, &QTimer::timeout, &loop, [&] {
        if (!over)
            return;
        label = new QLabel(readingConfigsText(), over);
        label->setObjectName(QStringLiteral("ReadingConfigs"));
        label->setAutoFillBackground(true);
        label->adjustSize();
        label->move(4, 4);
        label->show();
        label->raise();
    });
    // When the work ends within 16 ms, the loop quits before the timeout and no label is ever
    // made.
    slow.start(FrameMilliseconds);
    thread->start();
    // The window answers meanwhile; its owner keeps a second Load or Apply from starting.
    loop.exec();
    // finished is emitted just before the thread ends; waiting makes sure it has ended before its
    // captures go out of scope.
    thread->wait();
    delete label.data();
}
