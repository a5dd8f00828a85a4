/*
 * Tests the folder picker built by desktopFolderPicker() by letting it show its real modal dialog
 * and closing that dialog from a zero-delay timer. The timer fires inside the dialog's own event
 * loop, reads the open QFileDialog, then rejects it or accepts a chosen folder. pickWith sets the
 * picker's parent, prompt and start folder before ShowBrowseDlg, and SeenDialog carries what the
 * timer read back to the test. One test checks where the dialog opens for an existing folder, a
 * dot-folder and a missing start folder, along with its title, mode and filters. The other checks
 * that a hidden folder can be chosen and is returned.
 */
#include "picker/CBrowseDlg.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

// What the open folder dialog showed, read while it is open.
struct SeenDialog {
    // Stays false when the timer finds no QFileDialog as the active modal widget, so a dialog that
    // was never seen is told apart from one with empty fields.
    bool found = false;
    QString title;
    QString directory;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    bool dirsOnly = false;
    bool showsHidden = false;
};

// Shows the picker made by the program's factory; while its dialog is open, records it and either
// cancels or chooses the folder `choose`.
QString pickWith(const QString& startFolder, const QString& choose, SeenDialog& seen)
{
    // The first call returns a factory and the second makes the picker; the unique_ptr destroys it
    // when pickWith returns.
    const std::unique_ptr<FolderPicker> picker = desktopFolderPicker()();
    picker->ParentHWnd(nullptr);
    picker->Prompt("Please select your Quake 3 Root Folder.");
    picker->setStartFolder(startFolder);
    // The timer is bound to `context`, so if pickWith returns first, the lambda, which captures
    // locals by reference, is dropped rather than run.
    QObject context;
    // A zero-delay timer runs on the next pass of the event loop, which is the dialog's modal loop
    // inside ShowBrowseDlg, so the dialog is already up.
    QTimer::singleShot(0, &context, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Everything is read before reject or accept, because either call closes the dialog.
        seen = {true,
                dialog->windowTitle(),
                dialog->directory().absolutePath(),
                dialog->fileMode(),
                dialog->testOption(QFileDialog::ShowDirsOnly),
                dialog->filter().testFlag(QDir::Hidden)};
        // An empty `choose` means cancel, and ShowBrowseDlg is then expected to return an empty
        // string.
        if (choose.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(choose);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides accept(); the slot is QDialog's
    });
    // Blocks until the timer's lambda has closed the dialog.
    return picker->ShowBrowseDlg();
}

} // namespace

class TestCBrowseDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensAtTheStartFolder_data();
    void opensAtTheStartFolder();
    void choosesADotFolder();
};

void TestCBrowseDlg::opensAtTheStartFolder_data()
{
    QTest::addColumn<QString>("start"); // relative to a temporary folder
    // The folder the dialog is expected to show, also relative to the temporary folder.
    QTest::addColumn<QString>("opened");

    QTest::newRow("game folder with /") << "games/quake3/"
                                        << "games/quake3";
    QTest::newRow("dot-folder") << ".q3a"
                                << ".q3a";
    // Neither nothere nor deeper is created, so the dialog falls back to the nearest existing
    // ancestor, games.
    QTest::newRow("missing folder") << "games/nothere/deeper/"
                                    << "games";
}

void TestCBrowseDlg::opensAtTheStartFolder()
{
    QFETCH(QString, start);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("games/quake3/baseq3"));
    QVERIFY(QDir(dir.path()).mkpath(".q3a"));

    SeenDialog seen;
    // Passing an empty `choose` cancels the dialog, so the picker must answer with an empty
    // string.
    QCOMPARE(pickWith(dir.path() + '/' + start, QString(), seen), QString());
    QVERIFY(seen.found);
    QCOMPARE(seen.title, QStringLiteral("Please select your Quake 3 Root Folder."));
    // Both sides go through QDir::absolutePath, so "games/quake3/" is compared in the same form as
    // the dialog's directory().
    QCOMPARE(seen.directory, QDir(dir.path() + '/' + opened).absolutePath());
    QCOMPARE(seen.fileMode, QFileDialog::Directory);
    QVERIFY(seen.dirsOnly);
    // Without the Hidden filter, .q3a would not be listed.
    QVERIFY(seen.showsHidden);
}

void TestCBrowseDlg::choosesADotFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(".q3a/baseq3"));

    SeenDialog seen;
    // The start has a trailing slash, but the answer must be exactly the chosen hidden folder's
    // path.
    QCOMPARE(pickWith(dir.path() + '/', dir.path() + "/.q3a", seen), dir.path() + "/.q3a");
    QVERIFY(seen.found);
}

QTEST_MAIN(TestCBrowseDlg)
#include "tst_cbrowsedlg.moc"
