/*
 * Runs runConfigWork with fake message boxes and clipboard and checks where each part runs. The
 * work callback runs on a thread other than the test's. Any box it asks for is shown on the test's
 * own thread, and the fake's answer and the clipboard write reach the work. The second case keeps
 * the work busy for 200 ms and looks for a visible QLabel named ReadingConfigs while a box is up.
 * That label must be gone once the call returns.
 */
#include "app/configwork.h"
#include "support/fakes.h"

#include <QLabel>
#include <QTest>
#include <QThread>
#include <QWidget>

class TestConfigWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOffTheWindowsThreadAndAsksOnIt();
    void saysSoWhenItTakesLongerThanAFrame();
};

void TestConfigWork::runsOffTheWindowsThreadAndAsksOnIt()
{
    QWidget window;
    FakeMessageBoxes messages;
    messages.answers = {MessageAnswer::No};
    FakeClipboard clipboard;
    QThread* workThread = nullptr;
    QThread* boxThread = nullptr;
    messages.whileShown = [&](const Message&) { boxThread = QThread::currentThread(); };
    MessageAnswer answer = MessageAnswer::Yes;
    runConfigWork(&window, messages, clipboard, [&](MessageBoxes& boxes, Clipboard& board) {
        workThread = QThread::currentThread();
        answer = boxes.show(question("Go on?", "Asked", MessageAnswer::Yes));
        board.setText("copied");
    });
    // Read straight after the call, so these checks need runConfigWork to wait for the work to
    // finish; a null workThread means the callback never ran at all.
    QVERIFY(workThread && workThread != QThread::currentThread());
    QCOMPARE(boxThread, QThread::currentThread());
    QCOMPARE(answer, MessageAnswer::No);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(clipboard.texts, QStringList{"copied"});
}

void TestConfigWork::saysSoWhenItTakesLongerThanAFrame()
{
    QWidget window;
    window.resize(300, 40);
    window.show();
    FakeMessageBoxes messages;
    FakeClipboard clipboard;
    QString said;
    messages.whileShown = [&](const Message&) {
        // The hook runs while the work is still going, the only time the label can be seen.
        if (const auto* label = window.findChild<QLabel*>("ReadingConfigs"); label && label->isVisible())
            said = label->text();
    };
    runConfigWork(&window, messages, clipboard, [](MessageBoxes& boxes, Clipboard&) {
        QThread::msleep(200);
        boxes.show(errorMessage("done"));
    });
    QCOMPARE(said, QStringLiteral("Reading the game's configs…"));
    QVERIFY(!window.findChild<QLabel*>("ReadingConfigs"));
}

QTEST_MAIN(TestConfigWork)
#include "tst_configwork.moc"
