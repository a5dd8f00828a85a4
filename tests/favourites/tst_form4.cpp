/*
 * Tests for Form4, the dialog that lists the five favourite slots and deletes one after asking.
 * init gives each test a new store in a temporary folder, a fresh FakeMessageBoxes and a Form4
 * built on both. Tests that seed the store build the dialog again afterwards, so its list starts
 * from the seeded slots. Widgets are found by object name: List1 for the list, Delbtn for Delete
 * and Done. One test writes through a second store on the same folder, to check that Delete asks
 * about and removes what the store holds at that moment.
 */
#include "favourites/form4.h"

#include "favourites/slots.h"
#include "settings/settingsstore.h"
#include "support/fakes.h"

#include <QAccessible>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// The text of every row of List1, top to bottom.
QStringList entries(const Form4& dialog)
{
    const auto* list = dialog.findChild<QListWidget*>("List1");
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

} // namespace

class TestForm4 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void layout();
    void emptyStoreListsEmptyCaptionsAndRefusesToDelete();
    void deletingSlotThreeKeepsItsPlace();
    void answeringNoChangesNothing();
    void enterPressesTheFocusedButton();
    void deleteAsksAboutWhatTheStoreHoldsNow_data();
    void deleteAsksAboutWhatTheStoreHoldsNow();
    void longCaptionsAreShortened();

private:
    QListWidget* list() { return dialog_->findChild<QListWidget*>("List1"); }
    QPushButton* deleteButton() { return dialog_->findChild<QPushButton*>("Delbtn"); }
    void select(int row) { list()->setCurrentRow(row); }

    // Declared last, so the dialog is destroyed before the message boxes and the store it holds on
    // to.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SettingsStore> store_;
    FakeMessageBoxes messages_;
    std::unique_ptr<Form4> dialog_;
};

void TestForm4::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<SettingsStore>(dir_->path());
    // Clears the boxes recorded and the answers queued by the previous test.
    messages_ = FakeMessageBoxes();
    dialog_ = std::make_unique<Form4>(*store_, messages_);
}

void TestForm4::layout()
{
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Organise Favourites..."));
    // The list has a fixed place and size and an accessible name; clippedTexts is expected to find
    // no label text cut off.
    QCOMPARE(list()->geometry(), QRect(8, 7, 155, 69));
    QCOMPARE(QAccessible::queryAccessibleInterface(list())->text(QAccessible::Name),
             QStringLiteral("Favourites"));
    QCOMPARE(deleteButton()->text(), QStringLiteral("D&elete"));
    QCOMPARE(dialog_->findChild<QPushButton*>("Done")->text(), QStringLiteral("&Done"));
    QCOMPARE(clippedTexts(dialog_.get()), QStringList());
    // All five slots show without scrolling.
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
    // The fifth row must fit inside the viewport once the dialog is shown.
    QVERIFY(list()->viewport()->rect().contains(list()->visualItemRect(list()->item(4))));
}

// Delete stays disabled until a row is selected. On a slot holding its empty caption it shows a
// warning with only OK and deletes nothing.
void TestForm4::emptyStoreListsEmptyCaptionsAndRefusesToDelete()
{
    QCOMPARE(entries(*dialog_),
             (QStringList{"Favourite 1", "Favourite 2", "Favourite 3", "Favourite 4", "Favourite 5"}));
    QVERIFY(!deleteButton()->isEnabled());
    select(1);
    QVERIFY(deleteButton()->isEnabled());
    deleteButton()->click();
    QCOMPARE(messages_.shown,
             (QList<Message>{{"Sorry, this favourite appears to be empty.", "Error", MessageIcon::Warning,
                              MessageButtons::Ok, MessageAnswer::Ok}}));
}

// Slot 1 holds "Favourites", which counts as empty for deleting. Deleting slot 3 resets its
// caption to "Favourite 3" and its code to an empty string, keeps the row in place and clears the
// selection.
void TestForm4::deletingSlotThreeKeepsItsPlace()
{
    store_->WriteSetting(AppName, "Favourites", "Fav1col", "Favourites");
    store_->WriteSetting(AppName, "Favourites", "Fav3col", "R&D");
    store_->WriteSetting(AppName, "Favourites", "Fav3str", "  R  &  D");
    dialog_ = std::make_unique<Form4>(*store_, messages_);

    select(2);
    deleteButton()->click();
    QCOMPARE(messages_.shown, (QList<Message>{question("Are you sure you wish to delete favourite \"R&D\"?",
                                                       "Delete favourite?", MessageAnswer::Yes)}));
    QCOMPARE(entries(*dialog_),
             (QStringList{"Favourites", "Favourite 2", "Favourite 3", "Favourite 4", "Favourite 5"}));
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav3col", "x"), QStringLiteral("Favourite 3"));
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav3str", "x"), QString(""));
    QVERIFY(list()->selectedItems().isEmpty());

    // Delete again without a selection does nothing; "Favourites" counts as empty here.
    messages_.shown.clear();
    deleteButton()->click();
    QVERIFY(messages_.shown.isEmpty());
    select(0);
    deleteButton()->click();
    QCOMPARE(messages_.shown.first().text, QStringLiteral("Sorry, this favourite appears to be empty."));
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav1col", "x"), QStringLiteral("Favourites"));
}

// A No leaves both the list row and the stored code unchanged.
void TestForm4::answeringNoChangesNothing()
{
    store_->WriteSetting(AppName, "Favourites", "Fav5col", "Lazer");
    store_->WriteSetting(AppName, "Favourites", "Fav5str", "^1L");
    dialog_ = std::make_unique<Form4>(*store_, messages_);
    messages_.answers = {MessageAnswer::No};
    select(4);
    deleteButton()->click();
    QCOMPARE(entries(*dialog_).last(), QStringLiteral("Lazer"));
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav5str", "x"), QStringLiteral("^1L"));
}

// Return on the focused Delete presses it, so one question is shown and the dialog stays open.
// Return on Done closes the dialog as accepted, with no further question.
void TestForm4::enterPressesTheFocusedButton()
{
    store_->WriteSetting(AppName, "Favourites", "Fav2col", "Lazer");
    store_->WriteSetting(AppName, "Favourites", "Fav2str", "^1L");
    dialog_ = std::make_unique<Form4>(*store_, messages_);
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    select(1);
    messages_.answers = {MessageAnswer::No};
    deleteButton()->setFocus();
    QTest::keyClick(deleteButton(), Qt::Key_Return);
    QCOMPARE(messages_.shown.size(), 1);
    QVERIFY(dialog_->isVisible());
    auto* done = dialog_->findChild<QPushButton*>("Done");
    done->setFocus();
    QTest::keyClick(done, Qt::Key_Return);
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    QCOMPARE(messages_.shown.size(), 1);
}

// The overwrite comes either before Delete is pressed, giving a single question about Bbb, or
// during the first question, in which case the Yes given to "Aaa" is not acted on and the user is
// asked again about "Bbb".
void TestForm4::deleteAsksAboutWhatTheStoreHoldsNow_data()
{
    QTest::addColumn<bool>("duringQuestion"); // else before Delete is pressed
    QTest::addColumn<QStringList>("askedAbout");
    QTest::newRow("changed before Delete") << false << QStringList{"Bbb"};
    QTest::newRow("changed while asked") << true << QStringList{"Aaa", "Bbb"};
}

void TestForm4::deleteAsksAboutWhatTheStoreHoldsNow()
{
    QFETCH(bool, duringQuestion);
    QFETCH(QStringList, askedAbout);
    store_->WriteSettings(AppName, "Favourites", {{"Fav1col", "Aaa"}, {"Fav1str", "  A"}});
    dialog_ = std::make_unique<Form4>(*store_, messages_);
    // Another window overwrites slot 1 while this list still shows the old name.
    SettingsStore other(dir_->path());
    const auto overwrite = [&] {
        other.WriteSettings(AppName, "Favourites", {{"Fav1col", "Bbb"}, {"Fav1str", "  B"}});
    };
    if (duringQuestion)
        messages_.whileShown = [&](const Message&) {
            if (messages_.shown.size() == 1)
                overwrite();
        };
    else
        overwrite();
    QStringList listedWhenAsked;
    // The earlier hook is captured by value, because this assignment replaces
    // messages_.whileShown; without the capture, the overwrite made during the question would be
    // lost. Each call records the list's first row and then runs the earlier hook.
    messages_.whileShown = [&, previous = messages_.whileShown](const Message& message) {
        listedWhenAsked.append(entries(*dialog_).first());
        if (previous)
            previous(message);
    };

    select(0);
    deleteButton()->click();
    QList<Message> questions;
    for (const QString& caption : askedAbout)
        questions.append(question("Are you sure you wish to delete favourite \"" + caption + "\"?",
                                  "Delete favourite?", MessageAnswer::Yes));
    QCOMPARE(messages_.shown, questions);
    // Each question came with the list showing the name it asks about, and only that one was deleted.
    QCOMPARE(listedWhenAsked, askedAbout);
    // Slot 1 is back to its empty caption in the list, and its stored code is empty.
    QCOMPARE(entries(*dialog_).first(), QStringLiteral("Favourite 1"));
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav1str", "x"), QString(""));
}

// A 500,000-character caption is shortened to 16 characters and an ellipsis, both in the list and
// in the question. Declining leaves the full caption in the store.
void TestForm4::longCaptionsAreShortened()
{
    // As long as a caption can be in a store that is read at all.
    store_->WriteSetting(AppName, "Favourites", "Fav2col", QString(500'000, u'x'));
    dialog_ = std::make_unique<Form4>(*store_, messages_);
    const QString shown = QString(16, u'x') + u'\u2026';
    QCOMPARE(entries(*dialog_)[1], shown);
    messages_.answers = {MessageAnswer::No};
    select(1);
    deleteButton()->click();
    QCOMPARE(messages_.shown.last().text, "Are you sure you wish to delete favourite \"" + shown + "\"?");
    QCOMPARE(store_->ReadSetting(AppName, "Favourites", "Fav2col", "").size(), 500'000);
}

QTEST_MAIN(TestForm4)
#include "tst_form4.moc"
