#include "platform/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The one test that shows real message boxes: each is closed as soon as it is up.
class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxBelongsToTheMainWindowOrTheAskingDialog();
    void yesOnlyCancelOffersTheBaseFolder();
    void onlyButtonsKeyIsTheFileItNames_data();
    void onlyButtonsKeyIsTheFileItNames();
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

void TestMessages::yesOnlyCancelOffersTheBaseFolder()
{
    QtMessageBoxes messages;
    QStringList captions;
    QString defaultCaption;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (const QAbstractButton* button : box->buttons())
            captions.append(button->text());
        defaultCaption = box->defaultButton()->text();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == "Only &baseq3")
                button->click();
        }
    });
    const MessageAnswer answer =
        messages.show({"Write the name there too?", "Settings of mods", MessageIcon::Question,
                       MessageButtons::YesOnlyCancel, MessageAnswer::Yes, "Only baseq3"});
    QCOMPARE(answer, MessageAnswer::Only);
    QCOMPARE(captions.size(), 3);
    QVERIFY2(captions.contains("&Yes") && captions.contains("Only &baseq3"), qPrintable(captions.join(", ")));
    QCOMPARE(defaultCaption, QStringLiteral("&Yes"));
}

void TestMessages::onlyButtonsKeyIsTheFileItNames_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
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
