#include "platform/messages.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The one test that shows real message boxes: each is closed as soon as it is up.
class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxBelongsToTheMainWindowOrTheAskingDialog();
};

void TestMessages::boxBelongsToTheMainWindowOrTheAskingDialog()
{
    QMainWindow window;
    QtMessageBoxes messages;
    messages.setMainWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Nothing active, as after a drag on Wayland: the box still belongs to the main window.
    QVERIFY(!QApplication::activeModalWidget());

    QList<QWidget*> parents;
    const auto closeBox = [&parents] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        parents.append(box ? box->parentWidget() : nullptr);
        if (box)
            box->done(QMessageBox::Ok);
    };
    QTimer::singleShot(0, &window, closeBox);
    QCOMPARE(messages.show(errorMessage("first")), MessageAnswer::Ok);

    QDialog dialog(&window);
    QTimer::singleShot(0, &dialog, [&] {
        QTimer::singleShot(0, &dialog, closeBox);
        messages.show(errorMessage("second"));
        dialog.accept();
    });
    dialog.exec();
    QCOMPARE(parents, (QList<QWidget*>{&window, &dialog}));
}

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
