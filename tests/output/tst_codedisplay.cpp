/*
 * Checks showNameCode against fake message boxes and a fake clipboard. An empty code gives one
 * error box and leaves the clipboard alone. A Yes answer copies the code unchanged and confirms
 * it. A No answer ends after the question.
 */
#include "output/codedisplay.h"

#include "support/fakes.h"

#include <QTest>

class TestCodeDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyCodeIsAnErrorAndLeavesTheClipboard();
    void yesCopiesExactlyTheCode();
    void noShowsNothingMore();
};

void TestCodeDisplay::emptyCodeIsAnErrorAndLeavesTheClipboard()
{
    FakeMessageBoxes messages;
    FakeClipboard clipboard;
    showNameCode(QString(), messages, clipboard);
    QCOMPARE(messages.shown,
             (QList<Message>{{"Please make sure that your name is all coloured and you have typed something!",
                              "Error", MessageIcon::Error, MessageButtons::Ok, MessageAnswer::Ok}}));
    QVERIFY(clipboard.texts.isEmpty());
}

void TestCodeDisplay::yesCopiesExactlyTheCode()
{
    // The code holds a quote, carets and a trailing space, so the test shows that none of them is
    // escaped, trimmed or altered on the way to the clipboard or into the box texts.
    const QString code = QStringLiteral("^1A\"b^7 ");
    FakeMessageBoxes messages;
    FakeClipboard clipboard;
    // Answers are taken in order across both calls: Yes to the question and Ok to the
    // confirmation, twice. Two calls with one fake prove that a second show repeats the same pair
    // of boxes.
    messages.answers =
        QList<MessageAnswer>{MessageAnswer::Yes, MessageAnswer::Ok, MessageAnswer::Yes, MessageAnswer::Ok};
    showNameCode(code, messages, clipboard);
    showNameCode(code, messages, clipboard);

    QCOMPARE(clipboard.texts, (QStringList{code, code}));
    const Message asked{
        "Your name in Config form is ^1A\"b^7 . Would you like this copied to the Clipboard for you?",
        "Coloured Name Code", MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes};
    const Message copied{"The name ^1A\"b^7  was copied successfully to the clipboard.", "Coloured Name Code",
                         MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok};
    QCOMPARE(messages.shown, (QList<Message>{asked, copied, asked, copied}));
}

void TestCodeDisplay::noShowsNothingMore()
{
    FakeMessageBoxes messages;
    FakeClipboard clipboard;
    messages.answers = QList<MessageAnswer>{MessageAnswer::No};
    showNameCode(QStringLiteral("abc"), messages, clipboard);
    // Only the question box appears: after No there is neither a confirmation nor an error.
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(clipboard.texts.isEmpty());
}

QTEST_GUILESS_MAIN(TestCodeDisplay)
#include "tst_codedisplay.moc"
