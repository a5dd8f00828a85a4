/*
 * Tests QtMessageBoxes by showing real QMessageBox dialogs and closing each one from a zero-delay
 * timer that fires inside the box's modal loop. showAndPress records every button caption and the
 * default button, then presses a button by caption or sends Escape, and returns these together
 * with the answer show() gave. The tests check which widget owns the box: the main window when no
 * modal widget is active, or the dialog that asked. They also check the captions, default button
 * and answers of the YesOnlyCancel and YesFitNo button sets, and where onlyButtonCaption puts the
 * keyboard accelerator.
 */
#include "platform/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{

// Captions are kept as the box shows them, with their & accelerators, in the order box->buttons()
// gives.
struct Pressed {
    MessageAnswer answer;
    QStringList captions;
    QString defaultCaption;
};

// Shows the box and presses the button with this caption (Escape for none), noting the captions first.
Pressed showAndPress(const Message& message, const QString& caption)
{
    QtMessageBoxes messages;
    Pressed pressed;
    // show() blocks until the box closes, so the locals this lambda captures by reference outlive
    // it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (const QAbstractButton* button : box->buttons())
            pressed.captions.append(button->text());
        // Read before any press, since pressing closes the box.
        pressed.defaultCaption = box->defaultButton()->text();
        // An empty caption sends Escape; the answer is then whatever the box maps Escape to, e.g.
        // No in the YesFitNo rows.
        if (caption.isEmpty())
            QTest::keyClick(box, Qt::Key_Escape);
        // Matching is on the full caption, so callers pass it with its & marker, e.g. "Only
        // &baseq3".
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == caption)
                button->click();
        }
    });
    // Blocks until the timer's lambda has closed the box.
    pressed.answer = messages.show(message);
    return pressed;
}

} // namespace

// The one test that shows real message boxes: each is closed as soon as it is up.
class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxBelongsToTheMainWindowOrTheAskingDialog();
    void yesOnlyCancelOffersTheBaseFolder();
    void yesFitNoOffersToFit_data();
    void yesFitNoOffersToFit();
    void onlyButtonsKeyIsTheFileItNames_data();
    void onlyButtonsKeyIsTheFileItNames();
};

void TestMessages::boxBelongsToTheMainWindowOrTheAskingDialog()
{
    QMainWindow window;
    QtMessageBoxes messages;
    // Gives the box a parent to use when no modal widget is active.
    messages.setMainWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Nothing active, as after a drag on Wayland: the box still belongs to the main window.
    QVERIFY(!QApplication::activeModalWidget());

    QList<QWidget*> parents;
    // Records the parent of the active modal box (nullptr when there is none) and closes the box
    // with Ok, so show() returns Ok.
    const auto closeBox = [&parents] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        parents.append(box ? box->parentWidget() : nullptr);
        if (box)
            box->done(QMessageBox::Ok);
    };
    // The window is the timer's context, so the lambda is dropped if the window goes first.
    QTimer::singleShot(0, &window, closeBox);
    QCOMPARE(messages.show(errorMessage("first")), MessageAnswer::Ok);

    QDialog dialog(&window);
    // Runs inside dialog.exec(): it queues closeBox, and then show() enters the box's loop, where
    // closeBox fires. The dialog is the active modal widget at that moment, so the box must belong
    // to it.
    QTimer::singleShot(0, &dialog, [&] {
        QTimer::singleShot(0, &dialog, closeBox);
        messages.show(errorMessage("second"));
        // Ends dialog.exec() once the box has closed.
        dialog.accept();
    });
    dialog.exec();
    // The first box must belong to the window and the second to the dialog, in that order.
    QCOMPARE(parents, (QList<QWidget*>{&window, &dialog}));
}

void TestMessages::yesOnlyCancelOffersTheBaseFolder()
{
    // The last field is the Only button's caption without an accelerator; the box shows it as
    // "Only &baseq3", which is what gets pressed.
    const auto [answer, captions, defaultCaption] =
        showAndPress({"Write the name there too?", "Settings of mods", MessageIcon::Question,
                      MessageButtons::YesOnlyCancel, MessageAnswer::Yes, "Only baseq3"},
                     "Only &baseq3");
    QCOMPARE(answer, MessageAnswer::Only);
    // Three buttons: Yes, Only and Cancel. Only the first two captions are checked by text.
    QCOMPARE(captions.size(), 3);
    QVERIFY2(captions.contains("&Yes") && captions.contains("Only &baseq3"), qPrintable(captions.join(", ")));
    QCOMPARE(defaultCaption, QStringLiteral("&Yes"));
}

void TestMessages::yesFitNoOffersToFit_data()
{
    QTest::addColumn<QString>("pressed"); // empty for Escape
    QTest::addColumn<MessageAnswer>("expected");
    QTest::newRow("Fit") << "&Fit" << MessageAnswer::Fit;
    QTest::newRow("Yes") << "&Yes" << MessageAnswer::Yes;
    // Escape must answer No, the same answer the default button gives.
    QTest::newRow("Escape") << "" << MessageAnswer::No;
}

void TestMessages::yesFitNoOffersToFit()
{
    QFETCH(QString, pressed);
    QFETCH(MessageAnswer, expected);
    const auto [answer, captions, defaultCaption] = showAndPress(
        {"Servers will show this name as A (cut after 1 character). Write it anyway?",
         "Servers change this name", MessageIcon::Question, MessageButtons::YesFitNo, MessageAnswer::No},
        pressed);
    QCOMPARE(answer, expected);
    QCOMPARE(captions.size(), 3);
    QVERIFY2(captions.contains("&Yes") && captions.contains("&Fit") && captions.contains("&No"),
             qPrintable(captions.join(", ")));
    // The default button follows the message's default answer: No here, and Yes in the
    // YesOnlyCancel test.
    QCOMPARE(defaultCaption, QStringLiteral("&No"));
}

void TestMessages::onlyButtonsKeyIsTheFileItNames_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    // The & goes before the file name, not before the first word: in the Portuguese row it skips
    // "o" and marks q3config.cfg. A caption that already has an & is left as it is.
    QTest::newRow("english") << "Only baseq3"
                             << "Only &baseq3";
    QTest::newRow("an article before the file") << "Só o q3config.cfg"
                                                << "Só o &q3config.cfg";
    QTest::newRow("a key of the translator's own") << "Nur &q3config.cfg"
                                                   << "Nur &q3config.cfg";
}

void TestMessages::onlyButtonsKeyIsTheFileItNames()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QCOMPARE(onlyButtonCaption(caption), shown);
}

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
