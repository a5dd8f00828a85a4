/*
 * Tests the name writer end to end on real temporary game folders, with fake message boxes and
 * clipboards and fake or real process lists. Most tests call applyNameCode with a code and a
 * gameInstall root. They then compare the exact bytes of each config and every box shown, in
 * order. Others call the lower pieces directly: appendToExistingFile and appendToConfig with
 * injected system calls, isPlaying, clientDefaultGame, isGameClient, modConfigs, isModFolderName
 * and gameStart. Tests that need root, mount rights or chattr skip themselves otherwise. Tests
 * that change the default locale or the file size limit restore it.
 */
#include "output/configwriter.h"

#include "name/codesearch.h"
#include "output/configreader.h"
#include "platform/files.h"
#include "platform/processes.h"
#include "settings/gameinstall.h"
#include "settings/gamestart.h"
#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <QElapsedTimer>
#include <QScopeGuard>

#include <cerrno>
#include <memory>

#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{

// The general failure text, used for faults other than a missing config or a refused size. Every
// test that expects it compares the whole text.
const QString FailureText = QStringLiteral(
    "There was a problem writing to the file! Please click the CODE button, and note down the result so that "
    "you can enter it in Quake3. In addition, please make sure that you have entered the correct path for "
    "QUAKE3.EXE!");

// The box as the fake records it: titled Error, yet with no icon, unlike the other error boxes
// built with errorMessage.
const Message FailureBox{FailureText, "Error", MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok};

// Returns a marker text for a file that cannot be opened. A missing file then fails a comparison
// with readable output instead of matching an expected empty file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Creates or truncates the file. It is true only when every byte went in, so setup checks can
// catch a short write.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives the exit code, or -1 when the program fails to start, runs past waitForFinished's default
// wait, or ends by crash. Callers therefore compare against 0.
int run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit ? process.exitCode()
                                                                                     : -1;
}

// A game root folder holding baseq3/q3config.cfg with the given bytes.
struct GameFolder {
    // Without at, the game lives in its own temporary folder, removed along with this object. With
    // at, a test places it under a mount point or a folder with an unusual name. root always ends
    // in '/', which is the form gameInstall is given everywhere in these tests.
    explicit GameFolder(const QByteArray& content, const QString& at = QString())
    {
        root = (at.isEmpty() ? dir.path() : at) + '/';
        QDir().mkpath(root + "baseq3");
        writeAll(config(), content);
    }
    [[nodiscard]] QString config() const { return root + "baseq3/q3config.cfg"; }

    QTemporaryDir dir;
    QString root;
};

} // namespace

class TestConfigWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appendsExactBytes_data();
    void appendsExactBytes();
    void twoAppliesAppendTwoLines();
    void emptyCodeOpensNothing();
    void refusesCharactersTheGameCannotTake_data();
    void refusesCharactersTheGameCannotTake();
    void failuresCreateNothing_data();
    void failuresCreateNothing();
    void fileThatMayNotBeWrittenKeepsItsBytes();
    void diskFullMidWriteKeepsTheOldBytes();
    void asksBeforeWritingANameServersChange_data();
    void asksBeforeWritingANameServersChange();
    void asksBeforeWritingWhileTheGameRuns_data();
    void asksBeforeWritingWhileTheGameRuns();
    void findsAGameRunningAsThisUser_data();
    void findsAGameRunningAsThisUser();
    void faultsLeaveTheBytesExactOrSaySo_data();
    void faultsLeaveTheBytesExactOrSaySo();
    void nonRegularFileIsRefusedWithoutWaiting_data();
    void nonRegularFileIsRefusedWithoutWaiting();
    void fileSizeLimitIsAnErrorNotASignal();
    void fileLockedByAnotherWriterIsNotWrittenUnderIt();
    void modsGetTheNameToo_data();
    void modsGetTheNameToo();
    void aModThatFailsIsNamed();
    void openArenaIsNamedInEveryMessage();
    void onlyAnEnginePlayingThisGameCounts_data();
    void onlyAnEnginePlayingThisGameCounts();
    void enginesByTheirProgramNames_data();
    void enginesByTheirProgramNames();
    void aLaterConfigThatSetsTheNameIsOffered_data();
    void aLaterConfigThatSetsTheNameIsOffered();
    void modsAndTheLaterConfigAreAskedInOneSequence();
    void everyStartThatSetsTheNameIsAsked_data();
    void everyStartThatSetsTheNameIsAsked();
    void aWriteNeverPushesAFileOutOfTheBuffer();
    void saysWhenTheGameStillWouldNotStartWithTheName_data();
    void saysWhenTheGameStillWouldNotStartWithTheName();
    void theSameFileIsWrittenOnce();
    void backupFoldersAreNoMods_data();
    void backupFoldersAreNoMods();
    void configsStayBelowWhatTheEngineRuns_data();
    void configsStayBelowWhatTheEngineRuns();
    void aLockOnSeveralConfigsCostsOneWait();
    void rootsThatAreNoGameAreRefused_data();
    void rootsThatAreNoGameAreRefused();
    void modsAreOnlyTheGamesOwnFolders_data();
    void modsAreOnlyTheGamesOwnFolders();
};

void TestConfigWriter::appendsExactBytes_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("after");

    // The written line is always a line feed, "seta Name", the code in quotes, and CR LF. The
    // leading line feed is added even after a line that already ends, as the next row shows. The
    // result there is a blank line.
    QTest::newRow("empty file") << QByteArray() << "^1Ab^7c" << QByteArray("\nseta Name \"^1Ab^7c\"\r\n");
    QTest::newRow("last line ends in CR LF") << QByteArray("seta x \"1\"\r\n") << "^2Q^4 "
                                             << QByteArray("seta x \"1\"\r\n\nseta Name \"^2Q^4 \"\r\n");
    QTest::newRow("last line without line end")
        << QByteArray("bind x \"y\"") << "ab" << QByteArray("bind x \"y\"\nseta Name \"ab\"\r\n");
    // é is written as the single byte 0xE9, and the 0xFF already in the file is kept as it is.
    // This shows the append neither re-encodes nor rewrites old bytes.
    QTest::newRow("Latin-1 written as one byte")
        << QByteArray("a\xff\n") << "\u00e9^" << QByteArray("a\xff\n\nseta Name \"\xe9^\"\r\n");
    // The game stops reading at the NUL, so the line is written but never read; Apply says so.
    QTest::newRow("old bytes kept, a NUL among them")
        << QByteArray("a\0b\xff\n", 5) << "ab" << QByteArray("a\0b\xff\n\nseta Name \"ab\"\r\n", 22);
}

void TestConfigWriter::appendsExactBytes()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, code);
    QFETCH(QByteArray, after);
    GameFolder game(before);
    FakeMessageBoxes messages;
    messages.answers = {MessageAnswer::Yes}; // write it although a server shows é as "."
    applyNameCode(code, gameInstall(game.root), messages);
    QCOMPARE(readAll(game.config()), after);
    const QString written = "Name code was " + code + ". This was written successfully to file " + game.root +
                            "baseq3/q3config.cfg";
    // Only the last box is compared, because a code with é may first get a question about how
    // servers show it.
    QCOMPARE(
        messages.shown.mid(messages.shown.size() - 1),
        (QList<Message>{before.contains('\0')
                            ? Message{written + ".\n\nBut the game will still not start with this name: The "
                                                "game starts as UnnamedPlayer.",
                                      "The game will not use this name", MessageIcon::Warning,
                                      MessageButtons::Ok, MessageAnswer::Ok}
                            : Message{written + ".", "Written to file", MessageIcon::Information,
                                      MessageButtons::Ok, MessageAnswer::Ok}}));
}

void TestConfigWriter::twoAppliesAppendTwoLines()
{
    GameFolder game("seta a 1\r\n");
    FakeMessageBoxes messages;
    applyNameCode("^1x", gameInstall(game.root), messages);
    applyNameCode("^1x", gameInstall(game.root), messages);
    // Nothing merges repeats: each Apply appends one more line, and the later one decides since
    // the engine runs the file top to bottom.
    QCOMPARE(readAll(game.config()),
             QByteArray("seta a 1\r\n\nseta Name \"^1x\"\r\n\nseta Name \"^1x\"\r\n"));
}

void TestConfigWriter::emptyCodeOpensNothing()
{
    FakeMessageBoxes messages;
    // The empty code is rejected before the root is looked at. The missing root therefore causes
    // no second box.
    applyNameCode(QString(), gameInstall("/nonexistent-root/"), messages);
    QCOMPARE(messages.shown, (QList<Message>{{"Please Enter and add colour to your name!", "Error",
                                              MessageIcon::Error, MessageButtons::Ok, MessageAnswer::Ok}}));
}

void TestConfigWriter::refusesCharactersTheGameCannotTake_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("named");

    QTest::newRow("double quote") << "^1a\";quit;\""
                                  << "the character \"";
    QTest::newRow("semicolon") << "a;b"
                               << "the character ;";
    QTest::newRow("backslash") << "^7a\\b"
                               << "the character \\";
    QTest::newRow("outside Latin-1") << "a\u20acb"
                                     << "the character \u20ac";
    // A surrogate pair must be named as one character, not as two unpaired halves.
    QTest::newRow("beyond 16 bits, named whole")
        << QString::fromUtf8("a\xF0\x9F\x98\x80") << "the character " + QString::fromUtf8("\xF0\x9F\x98\x80");
    // From a favourite stored earlier or a hand-edited store: the writer is the last guard.
    QTest::newRow("line feed") << "^1a\necho INJECTED"
                               << "a line break (U+000A)";
    QTest::newRow("carriage return") << "a\rb"
                                     << "a carriage return (U+000D)";
    QTest::newRow("NUL") << QString("a") + QChar(0) << "a null character (U+0000)";
    QTest::newRow("C1 control") << "a\u0085"
                                << "an invisible control character (U+0085)";
}

void TestConfigWriter::refusesCharactersTheGameCannotTake()
{
    QFETCH(QString, code);
    QFETCH(QString, named);
    GameFolder game("keep\r\n");
    FakeMessageBoxes messages;
    applyNameCode(code, gameInstall(game.root), messages);
    // Exactly one refusal box, which names the character, and the file keeps its bytes.
    QCOMPARE(messages.shown, (QList<Message>{errorMessage("Quake 3 cannot use " + named +
                                                          " in a name. Please remove it and try again.")}));
    QCOMPARE(readAll(game.config()), QByteArray("keep\r\n"));
    // Nothing is even opened: a missing root gives the same refusal, not the failure box.
    messages.shown.clear();
    applyNameCode(code, gameInstall("/nonexistent-root/"), messages);
    // The first 19 characters are exactly "Quake 3 cannot use ", so the same refusal comes first
    // and no failure box replaces it.
    QCOMPARE(messages.shown.first().text.left(19), QStringLiteral("Quake 3 cannot use "));
}

void TestConfigWriter::failuresCreateNothing_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("missing");
    QTest::newRow("missing folder") << "none" << true;
    QTest::newRow("missing file") << "folder" << true;
    QTest::newRow("folder where the file should be") << "dir" << false;
}

void TestConfigWriter::failuresCreateNothing()
{
    QFETCH(QString, layout);
    QFETCH(bool, missing);
    QTemporaryDir dir;
    // The root lies under dir, so the entry listing below would reveal anything the writer
    // created, even the game folder itself.
    const QString root = dir.path() + "/game/";
    if (layout != "none")
        QVERIFY(QDir().mkpath(root + "baseq3"));
    if (layout == "dir")
        QVERIFY(QDir().mkpath(root + "baseq3/q3config.cfg"));
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    FakeMessageBoxes messages;
    applyNameCode("^1a", gameInstall(root), messages);
    // A missing config is told as what it is, with what to do about it on this system.
    QCOMPARE(
        messages.shown,
        (QList<Message>{missing ? errorMessage("There was a problem writing to the file! There is no game "
                                               "config at " +
                                               root +
                                               "baseq3/q3config.cfg. Start the game "
                                               "once, so that it makes one, or use Browse to choose the "
                                               "folder that holds baseq3 or baseoa.")
                                : FailureBox}));
    // A missing config is a real error box with the Error icon. A folder in the file's place gets
    // the general failure box, which has no icon.
    QCOMPARE(messages.shown.first().icon, missing ? MessageIcon::Error : MessageIcon::None);
    // Comparing against the snapshot proves that nothing was created, whether a file, baseq3 or
    // the root.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QCOMPARE(QFileInfo(root + "baseq3/q3config.cfg").isFile(), false);
}

void TestConfigWriter::fileThatMayNotBeWrittenKeepsItsBytes()
{
    GameFolder game("seta cl_maxpackets 30\r\n");
    // Root ignores file modes, so make the file immutable instead.
    if (run("chattr", {"+i", game.config()}) != 0)
        QSKIP("chattr +i is not possible here (needs root on a file system that supports it)");
    FakeMessageBoxes messages;
    applyNameCode("^1a", gameInstall(game.root), messages);
    // The immutable flag is removed before any check, so a failed QCOMPARE cannot leave a file
    // behind that the temporary folder could not delete.
    run("chattr", {"-i", game.config()});
    QCOMPARE(messages.shown, (QList<Message>{FailureBox}));
    QCOMPARE(readAll(game.config()), QByteArray("seta cl_maxpackets 30\r\n"));
}

void TestConfigWriter::diskFullMidWriteKeepsTheOldBytes()
{
    QTemporaryDir mountPoint;
    const QByteArray target = QFile::encodeName(mountPoint.path());
    // A 64 KiB tmpfs, so that filling it takes only a few writes.
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("cannot mount a small tmpfs here (needs root and mount rights)");
    // Unmounts on every exit path, including skips and failed checks after this point.
    const auto unmount = qScopeGuard([&] { ::umount(target.constData()); });

    // The config ends a few bytes short of a page and the rest of the disk is full, so the line fits
    // only partly: the write fails part way.
    const QByteArray content = QByteArray(4090, 'x');
    GameFolder game(content, mountPoint.path());
    QFile filler(mountPoint.path() + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // An unbuffered file sends each 4,096-byte write straight to the file system. The loop stops
    // at the first write that can no longer add anything, when the disk is full.
    while (filler.write(QByteArray(4096, 'f')) > 0) {
    }
    filler.close();

    FakeMessageBoxes messages;
    // A longer code, so the line is 33 bytes against the 6 bytes left in the config's last page.
    // Part of it may land before the write fails.
    applyNameCode("^1abcdefghijklmnop", gameInstall(game.root), messages);
    QCOMPARE(messages.shown, (QList<Message>{FailureBox}));
    // The part already written is removed again, and the old 4,090 bytes come back exactly.
    QCOMPARE(readAll(game.config()), content);
}

void TestConfigWriter::asksBeforeWritingANameServersChange_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("question"); // "" when none is asked
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("written");

    const QString rainbow = "^1A^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k^5l^6m^7n^1o^2p";
    // Cut clean, with no stray caret after the last character kept.
    const QString cut = "Servers will show this name as ^1A^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k (cut after 11 "
                        "characters). Write it anyway?";
    // A name servers keep whole asks nothing. The queued No is never used, and the line is
    // written.
    QTest::newRow("fits") << "^1Lazer^4Bolt"
                          << "" << MessageAnswer::No << true;
    QTest::newRow("rainbow, No") << rainbow << cut << MessageAnswer::No << false;
    QTest::newRow("rainbow, Yes") << rainbow << cut << MessageAnswer::Yes << true;
    // Fit writes nothing and returns FitWanted, so the caller can shorten the name instead.
    QTest::newRow("rainbow, Fit") << rainbow << cut << MessageAnswer::Fit << false;
    QTest::newRow("black")
        << "^1A^8B"
        << "Servers will show this name as ^1AB (black shows as the colour before it). Write it anyway?"
        << MessageAnswer::No << false;
    // Written as ^1  A, which the server keeps whole.
    QTest::newRow("leading spaces") << "  ^1A"
                                    << "" << MessageAnswer::No << true;
}

void TestConfigWriter::asksBeforeWritingANameServersChange()
{
    QFETCH(QString, code);
    QFETCH(QString, question);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, written);
    GameFolder game("keep\n");
    FakeMessageBoxes messages;
    messages.answers = {answer};
    // Both No and Yes count as Done. Only Fit hands the decision back to the caller.
    QCOMPARE(applyNameCode(code, gameInstall(game.root), messages),
             answer == MessageAnswer::Fit ? ApplyEnd::FitWanted : ApplyEnd::Done);
    // Only a name that servers cut can be fitted.
    Message asked = ::question(question, "Servers change this name", MessageAnswer::No);
    if (question.contains("(cut after"))
        asked.buttons = MessageButtons::YesFitNo;
    if (!question.isEmpty())
        QCOMPARE(messages.shown.first(), asked);
    // True exactly when the last box is the success box, so a row that writes nothing must not end
    // with one.
    QCOMPARE(messages.shown.last().title == "Written to file", written);
    // The expected bytes come from gameCode under Quake 3's server rule, not from the raw code.
    // The leading-spaces row is therefore written in its server-safe form.
    const QString sent = gameCode(code, serverRule(Game::Quake3));
    QCOMPARE(readAll(game.config()), written ? "keep\n" + nameLine(sent) : QByteArray("keep\n"));
}

void TestConfigWriter::asksBeforeWritingWhileTheGameRuns_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QStringList>("clipboard");

    // The console command offered for copying: /name with the code in quotes.
    const QStringList command{"/name \"^1A\""};
    QTest::newRow("Copy, the default") << "ioquake3" << MessageAnswer::Copy << true << false << command;
    QTest::newRow("Write anyway") << "ioquake3" << MessageAnswer::Write << true << true << QStringList();
    QTest::newRow("Cancel") << "ioquake3" << MessageAnswer::Cancel << true << false << QStringList();
    // Each client build name must trigger the question as well.
    for (const char* client : {"ioquake3.x86_64", "quake3e", "quake3e.x64", "quake3.exe"})
        QTest::addRow("%s", client) << client << MessageAnswer::Cancel << true << false << QStringList();
    // A dedicated server and an unrelated program trigger no question, and the line is written
    // straight away.
    QTest::newRow("dedicated server") << "ioq3ded" << MessageAnswer::Cancel << false << true << QStringList();
    QTest::newRow("no game") << "bash" << MessageAnswer::Cancel << false << true << QStringList();
}

void TestConfigWriter::asksBeforeWritingWhileTheGameRuns()
{
    QFETCH(QString, process);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    QFETCH(QStringList, clipboard);
    GameFolder game("keep\n");
    FakeProcessList running;
    // The game is listed after another process, so detection has to search the whole list, not
    // only the first entry.
    running.programs = {{"systemd", {}}, {process, {}}};
    FakeClipboard copied;
    FakeMessageBoxes messages;
    messages.answers = {answer};
    applyNameCode("^1A", gameInstall(game.root), messages, {&running, &copied});

    const Message asking{
        "Quake 3 is running. It does not read q3config.cfg again while it runs, and it will write "
        "the file anew, erasing the name line. You can copy the console command /name \"^1A\" to "
        "the clipboard instead and enter it in the game's console.",
        "Quake 3 is running", MessageIcon::Question, MessageButtons::CopyWriteCancel, MessageAnswer::Copy};
    // When nothing is asked, the first box is the success box instead, so the comparison is false.
    QCOMPARE(messages.shown.first() == asking, asked);
    QCOMPARE(readAll(game.config()), written ? "keep\n" + nameLine("^1A") : QByteArray("keep\n"));
    QCOMPARE(copied.texts, clipboard);
    // Only the Copy row has something on the clipboard. That row must end with the box explaining
    // where to paste the command.
    if (!clipboard.isEmpty())
        QCOMPARE(
            messages.shown.last(),
            (Message{"The command /name \"^1A\" was copied to the clipboard. Open the game's console and "
                     "paste it there.",
                     "Coloured Name Code", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok}));
}

void TestConfigWriter::findsAGameRunningAsThisUser_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("baseFolder");
    QTest::addColumn<QString>("title");

    QTest::newRow("ioquake3") << "ioquake3"
                              << "baseq3"
                              << "Quake 3 is running";
    // OpenArena's own build: its name is longer than the 15 bytes the system keeps as the process name.
    QTest::newRow("openarena.x86_64") << "openarena.x86_64"
                                      << "baseoa"
                                      << "OpenArena is running";
}

void TestConfigWriter::findsAGameRunningAsThisUser()
{
    QFETCH(QString, program);
    QFETCH(QString, baseFolder);
    QFETCH(QString, title);
    // A stand-in whose program file has the game's name: any program, copied under that name.
    QTemporaryDir dir;
    const QString standIn = dir.path() + '/' + program;
    // Copying sleep gives a process whose program file has the wanted name. Its argument 30 keeps
    // it alive long enough, and kill ends it sooner.
    QVERIFY(QFile::copy("/bin/sleep", standIn));
    QProcess game;
    game.start(standIn, {"30"});
    QVERIFY(game.waitForStarted());
    // Kills and reaps the process on every exit path, so no copy outlives the test.
    const auto stop = qScopeGuard([&] {
        game.kill();
        game.waitForFinished();
    });
    // Matches on both name and argument list, so that an unrelated process with the same name is
    // not taken for this one.
    const auto gameRuns = [&] {
        const QList<RunningProgram> programs = SystemProcessList().runningPrograms();
        return std::any_of(programs.begin(), programs.end(), [&](const RunningProgram& running) {
            return running.name == program && running.arguments == QStringList{"30"};
        });
    };
    // Polls until the system list shows the process, since it may appear only after a short delay.
    QTRY_VERIFY(gameRuns());

    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + '/' + baseFolder));
    const QString config = root.path() + '/' + baseFolder + "/q3config.cfg";
    QVERIFY(writeAll(config, "keep\n"));
    // The real process list, not a fake, so that the name lookup beyond 15 bytes is tested against
    // the system.
    SystemProcessList processes;
    FakeClipboard copied;
    FakeMessageBoxes messages;
    messages.answers = {MessageAnswer::Cancel};
    applyNameCode("^1A", gameInstall(root.path() + '/'), messages, {&processes, &copied});
    // The title names the game from the found config's folder: Quake 3 for baseq3, OpenArena for
    // baseoa.
    QCOMPARE(messages.shown.first().title, title);
    QCOMPARE(readAll(config), QByteArray("keep\n"));
}

void TestConfigWriter::faultsLeaveTheBytesExactOrSaySo_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("others"); // what a second writer appends after our bytes
    QTest::addColumn<bool>("restored");

    QTest::newRow("write fails part way") << "short write" << QByteArray() << true;
    QTest::newRow("disk full part way") << "ENOSPC" << QByteArray() << true;
    QTest::newRow("file too large") << "EFBIG" << QByteArray() << true;
    QTest::newRow("fsync fails") << "fsync" << QByteArray() << true;
    // The rollback must not cut away a line that another writer appended after ours.
    QTest::newRow("second writer between write and rollback")
        << "fsync" << QByteArray("seta other 1\n") << false;
    QTest::newRow("cut fails") << "fsync and truncate" << QByteArray() << false;
}

void TestConfigWriter::faultsLeaveTheBytesExactOrSaySo()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, others);
    QFETCH(bool, restored);
    const QByteArray old("seta cl_maxpackets 30\r\n");
    GameFolder game(old);
    const QByteArray line = nameLine("^1abc");

    // Starts from the system calls and replaces only write, sync and truncate. real keeps the
    // originals so the replacements can pass through to them.
    AppendCalls calls = systemAppendCalls();
    const AppendCalls real = systemAppendCalls();
    calls.write = [&](int fd, const char* bytes, size_t size) -> ssize_t {
        // The first call, for the whole line, lets only 5 bytes through. Any later call, for the
        // rest, fails with ENOSPC, or EFBIG in that row. Each such row leaves 5 bytes of the line
        // that have to be removed.
        if (fault == "short write" || fault == "ENOSPC" || fault == "EFBIG") {
            const size_t part = std::min<size_t>(size, 5);
            if (size == size_t(line.size()))
                return real.write(fd, bytes, part);
            errno = fault == "EFBIG" ? EFBIG : ENOSPC;
            return -1;
        }
        // Every other row writes in full. A second writer may then append its own bytes right
        // behind ours, before the sync fails.
        const ssize_t n = real.write(fd, bytes, size);
        if (!others.isEmpty()) {
            QFile second(game.config());
            second.open(QIODevice::Append);
            second.write(others);
        }
        return n;
    };
    calls.sync = [&](int fd) {
        // Sync fails with EIO in both fsync rows, so the writer must undo a line that is already
        // in the file.
        if (fault.startsWith("fsync")) {
            errno = EIO;
            return -1;
        }
        return real.sync(fd);
    };
    calls.truncate = [&](int fd, off_t length) {
        // Only the last row also fails the cut back, so the undo itself cannot succeed.
        if (fault.endsWith("truncate")) {
            errno = EIO;
            return -1;
        }
        return real.truncate(fd, length);
    };

    const AppendResult result = appendToExistingFile(game.config(), line, calls);
    // Failed means the old bytes are back. NotRestored means the file may still hold all or part
    // of the line, and the caller must say so.
    QCOMPARE(result, restored ? AppendResult::Failed : AppendResult::NotRestored);
    if (restored)
        QCOMPARE(readAll(game.config()), old);
    else
        QVERIFY(readAll(game.config()).startsWith(old + line.left(5)) ||
                readAll(game.config()).startsWith(old));
    if (!others.isEmpty())
        QCOMPARE(readAll(game.config()), old + line + others);
}

void TestConfigWriter::nonRegularFileIsRefusedWithoutWaiting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("character device") << "device";
}

void TestConfigWriter::nonRegularFileIsRefusedWithoutWaiting()
{
    QFETCH(QString, kind);
    GameFolder game("");
    // Leaves baseq3 without a config, so a FIFO or a link can take its place.
    QFile::remove(game.config());
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(game.config()).constData(), 0600), 0);
    else
        QVERIFY(QFile::link("/dev/null", game.config()));
    // With no reader on the FIFO, a blocking open would never return; a timeout ends a hung test.
    QElapsedTimer timer;
    timer.start();
    FakeMessageBoxes messages;
    applyNameCode("^1a", gameInstall(game.root), messages);
    QVERIFY(timer.elapsed() < 5000);
    // Both kinds end in the general failure box, and nothing is written through them.
    QCOMPARE(messages.shown, (QList<Message>{FailureBox}));
}

void TestConfigWriter::fileSizeLimitIsAnErrorNotASignal()
{
    const QByteArray old(100, 'x');
    GameFolder game(old);
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tight = saved;
    // 104 bytes allowed: of the 23-byte line only 4 fit before the limit. The write fails part
    // way, and those bytes must be removed.
    tight.rlim_cur = old.size() + 4; // the line fits only partly
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    FakeMessageBoxes messages;
    // Going past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. Reaching the
    // checks below shows the apply returned instead.
    applyNameCode("^1abcdef", gameInstall(game.root), messages);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Still running: the signal that would have ended the program is ignored, and the write failed.
    QCOMPARE(messages.shown, (QList<Message>{FailureBox}));
    QCOMPARE(readAll(game.config()), old);
}

void TestConfigWriter::fileLockedByAnotherWriterIsNotWrittenUnderIt()
{
    GameFolder game("keep\n");
    QFile other(game.config());
    QVERIFY(other.open(QIODevice::ReadOnly));
    // flock locks belong to an open file description, so this lock blocks the writer's own open of
    // the same file even inside this process.
    QCOMPARE(::flock(other.handle(), LOCK_EX), 0);
    FakeMessageBoxes messages;
    applyNameCode("^1a", gameInstall(game.root), messages);
    // The writer gives up with the general failure box instead of appending under another writer's
    // lock. The file keeps its bytes.
    QCOMPARE(messages.shown, (QList<Message>{FailureBox}));
    QCOMPARE(readAll(game.config()), QByteArray("keep\n"));
    ::flock(other.handle(), LOCK_UN);
    messages.shown.clear();
    // Once unlocked, the same apply succeeds, which shows it was only the lock that stopped it.
    applyNameCode("^1a", gameInstall(game.root), messages);
    QCOMPARE(messages.shown.first().title, QStringLiteral("Written to file"));
}

void TestConfigWriter::modsGetTheNameToo_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QStringList>("written"); // folders whose config gets the line

    // The order of the expected list is also the order the success box names the files in: base
    // config first, then cpma, then osp.
    QTest::newRow("Yes, the default") << MessageAnswer::Yes << QStringList{"baseq3", "cpma", "osp"};
    QTest::newRow("Only baseq3") << MessageAnswer::Only << QStringList{"baseq3"};
    QTest::newRow("Cancel") << MessageAnswer::Cancel << QStringList{};
}

void TestConfigWriter::modsGetTheNameToo()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(QStringList, written);
    GameFolder game("base\r\n");
    // Mods with their own config; a folder without one and a dot-folder are no mods.
    const QByteArray old("seta cg_fov 110\r\n");
    // osp is made before cpma, yet the boxes name cpma first. .hidden holds a config but must be
    // passed over.
    for (const char* folder : {"osp", "cpma", ".hidden"}) {
        QDir().mkpath(game.root + folder);
        writeAll(game.root + folder + "/q3config.cfg", old);
    }
    // A folder with no config, which must not be offered as a mod.
    QDir().mkpath(game.root + "maps");
    FakeMessageBoxes messages;
    messages.answers = {answer};
    applyNameCode("^1A", gameInstall(game.root), messages);

    // The question names the mods, and its last field carries the text "Only baseq3".
    QCOMPARE(messages.shown.first(),
             (Message{"The game keeps separate settings for cpma and osp and reads those when you play them. "
                      "Write the name there too?",
                      "Settings of mods", MessageIcon::Question, MessageButtons::YesOnlyCancel,
                      MessageAnswer::Yes, "Only baseq3"}));
    QCOMPARE(readAll(game.config()),
             QByteArray(written.contains("baseq3") ? "base\r\n" + nameLine("^1A") : "base\r\n"));
    for (const char* folder : {"cpma", "osp"})
        QCOMPARE(readAll(game.root + folder + "/q3config.cfg"),
                 written.contains(folder) ? old + nameLine("^1A") : old);
    QCOMPARE(readAll(game.root + ".hidden/q3config.cfg"), old);
    QStringList paths;
    for (const QString& folder : written)
        paths.append(game.root + folder + "/q3config.cfg");
    // One file gives the singular text, three give a list joined with commas and "and", and Cancel
    // ends after the question with no second box.
    if (paths.size() == 1)
        QCOMPARE(messages.shown.last().text,
                 "Name code was ^1A. This was written successfully to file " + paths.first() + ".");
    else if (paths.size() == 3)
        QCOMPARE(messages.shown.last().text,
                 "Name code was ^1A. This was written successfully to the files " + paths[0] + ", " +
                     paths[1] + " and " + paths[2] + ".");
    else
        QCOMPARE(messages.shown.size(), 1);
}

void TestConfigWriter::aModThatFailsIsNamed()
{
    GameFolder game("base\n");
    QDir().mkpath(game.root + "cpma");
    const QString cpma = game.root + "cpma/q3config.cfg";
    writeAll(cpma, "mod\n");
    // Another program holds cpma's config locked: baseq3's gets the name, cpma's keeps its bytes.
    QFile other(cpma);
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(::flock(other.handle(), LOCK_EX), 0);
    FakeMessageBoxes messages;
    applyNameCode("^1A", gameInstall(game.root), messages);
    // With one mod the question says "play it" instead of "play them".
    QCOMPARE(messages.shown.first().text,
             QStringLiteral(
                 "The game keeps separate settings for cpma and reads those when you play it. Write the "
                 "name there too?"));
    // A partial failure names the written and the unwritten files in separate paragraphs, and
    // keeps the base config's line instead of undoing it.
    QCOMPARE(messages.shown.last(),
             (Message{"There was a problem writing to some of the files.\n\nThe name was written to " +
                          game.config() + ".\n\nIt was not written to " + cpma + ".",
                      "Error", MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok}));
    QCOMPARE(readAll(game.config()), "base\n" + nameLine("^1A"));
    QCOMPARE(readAll(cpma), QByteArray("mod\n"));
}

void TestConfigWriter::openArenaIsNamedInEveryMessage()
{
    QTemporaryDir dir;
    // A root named .openarena holding baseoa makes gameInstall report OpenArena. Every text below
    // then names that game and its folder.
    const QString root = dir.path() + "/.openarena/";
    QVERIFY(QDir().mkpath(root + "baseoa"));
    const QString config = root + "baseoa/q3config.cfg";
    QVERIFY(writeAll(config, "seta name \"Player\"\n"));
    const GameInstall install = gameInstall(root);
    QCOMPARE(install.game, Game::OpenArena);
    QCOMPARE(gameConfigPath(root), config);

    FakeMessageBoxes messages;
    // The refusal names OpenArena, not Quake 3.
    applyNameCode("a;b", install, messages);
    QCOMPARE(messages.shown.last(),
             errorMessage("OpenArena cannot use the character ; in a name. Please remove it and try again."));

    // Black is kept by OpenArena's server: nothing to ask.
    applyNameCode("^1A^8b", install, messages);
    QCOMPARE(messages.shown.last().text,
             "Name code was ^1A^8b. This was written successfully to file " + config + ".");
    QCOMPARE(readAll(config), "seta name \"Player\"\n" + nameLine("^1A^8b"));

    messages.shown.clear();
    // A name that is black alone loses all its colours on OpenArena servers, so the question is
    // asked.
    applyNameCode("^0Black", install, messages);
    QCOMPARE(
        messages.shown.first(),
        question("OpenArena servers will show this name as Black (colours removed: no letter outside black). "
                 "Write it anyway?",
                 "Servers change this name", MessageAnswer::No));

    FakeProcessList running;
    // Arguments that make ioquake3 play OpenArena with its home under .openarena. They only match
    // because the home folder below is dir.
    running.programs = {{"ioquake3",
                         {"+set", "com_basegame", "baseoa", "+set", "fs_basepath", "/usr/lib/openarena",
                          "+set", "com_homepath", ".openarena"}}};
    FakeClipboard copied;
    messages.shown.clear();
    messages.answers = {MessageAnswer::Cancel};
    // The third member is the home folder against which com_homepath is resolved, so that
    // .openarena leads to this root.
    applyNameCode("^1A", install, messages, {&running, &copied, dir.path()});
    QCOMPARE(messages.shown.first().title, QStringLiteral("OpenArena is running"));
    QVERIFY(messages.shown.first().text.startsWith("OpenArena is running. It does not read q3config.cfg"));

    // A config that cannot be written: the failure names the game.
    QFile::remove(config);
    // A folder at the config's path makes the write fail. The failure text names OpenArena and
    // baseoa.
    QVERIFY(QDir().mkpath(config));
    messages.shown.clear();
    applyNameCode("^1A", install, messages);
    QCOMPARE(
        messages.shown.last().text,
        QStringLiteral("There was a problem writing to the file! Please click the CODE button, and note down "
                       "the result so that you can enter it in OpenArena. In addition, please make sure that "
                       "you have chosen the folder that holds baseoa!"));
    // A missing one: the game's own config, and what to do.
    QVERIFY(QDir(config).removeRecursively());
    messages.shown.clear();
    applyNameCode("^1A", install, messages);
    QCOMPARE(messages.shown.last().text,
             "There was a problem writing to the file! There is no game config at " + config +
                 ". Start the game once, so that it makes one, or use Browse to choose the folder that holds "
                 "baseq3 or baseoa.");
}

void TestConfigWriter::onlyAnEnginePlayingThisGameCounts_data()
{
    QTest::addColumn<QString>("root"); // below the home folder
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("counts");

    // The arguments that turn ioquake3 into OpenArena, used for two rows.
    const QStringList openArena{"+set", "com_basegame", "baseoa",
                                "+set", "fs_basepath",  "/usr/lib/openarena",
                                "+set", "com_homepath", ".openarena"};
    QTest::newRow("Quake 3 for Quake 3") << ".q3a"
                                         << "ioquake3" << QStringList{"+map", "q3dm17"} << true;
    // ioquake3 running OpenArena does not count for a Quake 3 root.
    QTest::newRow("OpenArena for Quake 3") << ".q3a"
                                           << "ioquake3" << openArena << false;
    QTest::newRow("OpenArena for OpenArena") << ".openarena"
                                             << "ioquake3" << openArena << true;
    // Without arguments ioquake3 plays Quake 3, so it does not count for an OpenArena root.
    QTest::newRow("Quake 3 for OpenArena") << ".openarena"
                                           << "ioquake3" << QStringList{} << false;
    // The command and cvar names match in any case, while the value baseoa is given in the usual
    // case.
    QTest::newRow("names ignore case") << ".openarena"
                                       << "ioquake3" << QStringList{"+SET", "COM_BASEGAME", "baseoa"} << true;
    QTest::newRow("another home folder")
        << ".q3a"
        << "ioquake3" << QStringList{"+set", "fs_homepath", "/tmp/other"} << false;
    // '@' stands for the home folder and is replaced in the test body. The home path given with a
    // final slash still matches this root.
    QTest::newRow("this home folder") << ".q3a"
                                      << "ioquake3" << QStringList{"+set", "fs_homepath", "@/.q3a/"} << true;
    // Playing a mod of the same game still counts, since the base config may be rewritten.
    QTest::newRow("another mod folder of the same game")
        << ".q3a"
        << "ioquake3" << QStringList{"+set", "fs_game", "cpma"} << true;
    QTest::newRow("a dedicated server") << ".q3a"
                                        << "ioq3ded" << QStringList{} << false;
}

void TestConfigWriter::onlyAnEnginePlayingThisGameCounts()
{
    QFETCH(QString, root);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, counts);
    QTemporaryDir home;
    const QString folder = home.path() + '/' + root + '/';
    const bool openArena = root == ".openarena";
    QVERIFY(QDir().mkpath(folder + (openArena ? "baseoa" : "baseq3")));
    // Turns '@' into the temporary home, so the row can name a path that exists only while the
    // test runs.
    for (QString& argument : arguments)
        argument.replace('@', home.path());
    // isPlaying gets the program with its arguments, the install and the home folder that relative
    // homes are resolved against.
    QCOMPARE(isPlaying({program, arguments}, gameInstall(folder), home.path()), counts);
}

void TestConfigWriter::enginesByTheirProgramNames_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("game"); // -1: not a game client

    const int quake3 = int(Game::Quake3);
    const int openArena = int(Game::OpenArena);
    for (const char* program :
         {"ioquake3", "ioquake3.x86_64", "ioquake3.i386", "quake3e", "quake3e.x64", "quake3e-vulkan.x64",
          "quake3.x86", "quake3-smp.x86", "quake3-smp", "quake3.exe"})
        QTest::newRow(program) << program << quake3;
    for (const char* program : {"openarena.x86_64", "openarena.i386", "openarena.exe"})
        QTest::newRow(program) << program << openArena;
    // Dedicated servers of both games, and programs whose names merely share a prefix, are no
    // clients.
    for (const char* program : {"oa_ded.x86_64", "oa_ded.i386", "ioq3ded", "ioq3ded.x86_64",
                                "quake3e.ded.x64", "q3ded", "bash", "quake3-tools"})
        QTest::newRow(program) << program << -1;
}

void TestConfigWriter::enginesByTheirProgramNames()
{
    QFETCH(QString, program);
    QFETCH(int, game);
    const std::optional<Game> started = clientDefaultGame(program);
    // No default game is reported as -1, so the expected int is checked directly.
    QCOMPARE(started ? int(*started) : -1, game);
    QCOMPARE(isGameClient(program), game >= 0);
    // Without com_basegame each plays the game it starts by default, and only that one.
    QTemporaryDir home;
    for (const Game install : {Game::Quake3, Game::OpenArena}) {
        const QString root = home.path() + (install == Game::Quake3 ? "/.q3a/" : "/.openarena/");
        QVERIFY(QDir().mkpath(root + (install == Game::Quake3 ? "baseq3" : "baseoa")));
        // With no arguments a client counts only for the game it starts by default. A -1 row never
        // equals either game, so it counts for neither.
        QCOMPARE(isPlaying({program, {}}, gameInstall(root), home.path()), game == int(install));
    }
}

namespace
{

const QString LaterTitle = QStringLiteral("Another config sets your name");

// The box that offers to write into a config run after q3config.cfg that sets the name. file is
// shown relative to the base folder, and name is the value that config sets.
Message laterQuestion(const QString& file, const QString& name)
{
    return {file + " sets your name to " + name +
                " after q3config.cfg, so the game starts with that name. "
                "Write the new name at the end of " +
                file + " too?",
            LaterTitle,
            MessageIcon::Question,
            MessageButtons::YesOnlyCancel,
            MessageAnswer::Yes,
            "Only q3config.cfg"};
}

} // namespace

void TestConfigWriter::aLaterConfigThatSetsTheNameIsOffered_data()
{
    QTest::addColumn<QString>("file"); // below baseq3, the file that sets the name
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("outcome"); // the last box's title, or "" for none

    // Yes writes both files. Only writes q3config.cfg and warns that the game still will not use
    // the name. Cancel writes nothing and shows no second box.
    QTest::newRow("autoexec.cfg, Yes") << "autoexec.cfg" << MessageAnswer::Yes << "Written to file";
    QTest::newRow("autoexec.cfg, only q3config.cfg")
        << "autoexec.cfg" << MessageAnswer::Only << "The game will not use this name";
    QTest::newRow("autoexec.cfg, Cancel") << "autoexec.cfg" << MessageAnswer::Cancel << "";
    // autoexec.cfg only runs "exec mine", so mine.cfg is the file asked about and written to.
    QTest::newRow("a file autoexec.cfg executes") << "mine.cfg" << MessageAnswer::Yes << "Written to file";
}

void TestConfigWriter::aLaterConfigThatSetsTheNameIsOffered()
{
    QFETCH(QString, file);
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, outcome);
    GameFolder game("seta name \"Main\"\r\n");
    const QString autoexec = game.root + "baseq3/autoexec.cfg";
    const QString setter = game.root + "baseq3/" + file;
    const QByteArray own = "// mine\nseta name \"FromAutoexec\"\n";
    if (file == "autoexec.cfg") {
        QVERIFY(writeAll(autoexec, own));
    } else {
        QVERIFY(writeAll(autoexec, "exec mine\n"));
        QVERIFY(writeAll(setter, own));
    }
    FakeMessageBoxes messages;
    messages.answers = {answer};
    applyNameCode("^1New", gameInstall(game.root), messages);

    QCOMPARE(messages.shown.first(), laterQuestion(file, "FromAutoexec"));
    // Both Yes and Only write q3config.cfg. Only Yes also writes the later file.
    const bool writes = answer != MessageAnswer::Cancel;
    QCOMPARE(readAll(game.config()), "seta name \"Main\"\r\n" + (writes ? nameLine("^1New") : QByteArray()));
    QCOMPARE(readAll(setter), own + (answer == MessageAnswer::Yes ? nameLine("^1New") : QByteArray()));
    if (outcome.isEmpty()) {
        QCOMPARE(messages.shown.size(), 1);
        return;
    }
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown.last().title, outcome);
    if (answer == MessageAnswer::Yes)
        QCOMPARE(messages.shown.last().text,
                 "Name code was ^1New. This was written successfully to the files " + game.config() +
                     " and " + setter + ".");
    else
        QCOMPARE(
            messages.shown.last(),
            (Message{"Name code was ^1New. This was written successfully to file " + game.config() +
                         ".\n\nBut the game will still not start with this name: autoexec.cfg, line 2 sets "
                         "the name to FromAutoexec after it.",
                     "The game will not use this name", MessageIcon::Warning, MessageButtons::Ok,
                     MessageAnswer::Ok}));
    // The game now starts with what the model says.
    QCOMPARE(gameStart(gameInstall(game.root)).startName(),
             answer == MessageAnswer::Yes ? QStringLiteral("^1New") : QStringLiteral("FromAutoexec"));
}

void TestConfigWriter::modsAndTheLaterConfigAreAskedInOneSequence()
{
    // cpma has no autoexec.cfg, so baseq3's sets the name for both games: one question for it.
    GameFolder game("base\n");
    QVERIFY(QDir().mkpath(game.root + "cpma"));
    QVERIFY(QDir().mkpath(game.root + "osp"));
    const QString cpma = game.root + "cpma/q3config.cfg";
    const QString osp = game.root + "osp/q3config.cfg";
    const QString ospAutoexec = game.root + "osp/autoexec.cfg";
    const QString autoexec = game.root + "baseq3/autoexec.cfg";
    QVERIFY(writeAll(cpma, "mod\n") && writeAll(osp, "mod\n"));
    QVERIFY(writeAll(autoexec, "seta name Auto\n"));
    QVERIFY(writeAll(ospAutoexec, "seta name OspAuto\n"));
    FakeMessageBoxes messages;
    applyNameCode("^1A", gameInstall(game.root), messages);

    // No answers are queued, and every file ends with the line. The mods question and both
    // later-config questions each come once, in this order, followed by one success box.
    QCOMPARE(messages.shown.size(), 4);
    QCOMPARE(messages.shown[0].title, QStringLiteral("Settings of mods"));
    QCOMPARE(messages.shown[1], laterQuestion("autoexec.cfg", "Auto"));
    QCOMPARE(messages.shown[2], laterQuestion("osp/autoexec.cfg", "OspAuto"));
    QCOMPARE(messages.shown[3].title, QStringLiteral("Written to file"));
    for (const QString& path : {game.config(), cpma, osp, autoexec, ospAutoexec})
        QVERIFY2(readAll(path).endsWith(nameLine("^1A")), qPrintable(path));
    // An empty mod name means the base game. All three starts now reach ^1A.
    for (const QString& mod : {QString(), QStringLiteral("cpma"), QStringLiteral("osp")})
        QCOMPARE(gameStart(gameInstall(game.root), mod).startName(), QStringLiteral("^1A"));
}

void TestConfigWriter::everyStartThatSetsTheNameIsAsked_data()
{
    QTest::addColumn<QString>("file"); // below the root: the config that sets the name
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("setter"); // below the root
    QTest::addColumn<QString>("shown");

    QTest::newRow("a mod with its own autoexec.cfg and no q3config.cfg")
        << "osp/autoexec.cfg" << QByteArray("seta name ^4Osp\n") << "osp/autoexec.cfg"
        << "osp/autoexec.cfg";
    QTest::newRow("an exec with a backslash")
        << "baseq3/autoexec.cfg" << QByteArray("exec cfgs\\mine\n") << "baseq3/cfgs/mine.cfg"
        << "cfgs/mine.cfg";
}

void TestConfigWriter::everyStartThatSetsTheNameIsAsked()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, setter);
    QFETCH(QString, shown);
    GameFolder game("seta name Main\n");
    QVERIFY(QDir().mkpath(QFileInfo(game.root + setter).path()));
    QVERIFY(writeAll(game.root + file, content));
    // The setter is written separately only when an exec leads to it.
    if (setter != file)
        QVERIFY(writeAll(game.root + setter, "seta name ^4Osp\n"));
    FakeMessageBoxes messages;
    messages.answers = {MessageAnswer::Yes};
    applyNameCode("^1A", gameInstall(game.root), messages);

    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown[0], laterQuestion(shown, "^4Osp"));
    QCOMPARE(messages.shown[1].title, QStringLiteral("Written to file"));
    QVERIFY(readAll(game.root + setter).endsWith(nameLine("^1A")));
    for (const QString& mod : {QString(), QStringLiteral("osp")})
        QCOMPARE(gameStart(gameInstall(game.root), mod).startName(), QStringLiteral("^1A"));
}

void TestConfigWriter::aWriteNeverPushesAFileOutOfTheBuffer()
{
    // autoexec.cfg runs big.cfg with 4,015 of its own bytes and the buffer's line end waiting behind it:
    // big.cfg fits now, and would not with the name line.
    GameFolder game("seta name Main\n");
    const QString autoexec = game.root + "baseq3/autoexec.cfg";
    const QString big = game.root + "baseq3/big.cfg";
    // Worked numbers: "exec big\n" is 9 bytes, so 4,015 line feeds follow it. bigConfig is 14 +
    // 127,036 = 127,050 bytes. 127,050 + 4,016 = 131,066 fits in 131,072. With the 18-byte line,
    // 127,068 + 4,016 = 131,084 does not.
    const QByteArray execBig = "exec big\n" + QByteArray(4015, '\n');
    const QByteArray bigConfig = "seta name Big\n" + QByteArray(127050 - 14, '\n');
    QVERIFY(writeAll(autoexec, execBig) && writeAll(big, bigConfig));
    FakeMessageBoxes messages;
    messages.answers = {MessageAnswer::Yes};
    applyNameCode("^1A", gameInstall(game.root), messages);

    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown[0], laterQuestion("big.cfg", "Big"));
    // A refusal, not the general failure box: nothing is written, not even q3config.cfg, although
    // the question was answered Yes.
    QCOMPARE(
        messages.shown[1],
        errorMessage("Nothing was written: with the name line, " + big +
                     " would be 127068 bytes. When the game runs it, 4016 bytes of other configs wait in "
                     "its command buffer of 131072 bytes, so it would no longer fit and the game would "
                     "run none of it. Remove old lines from it, then try again."));
    QCOMPARE(readAll(game.config()), QByteArray("seta name Main\n"));
    QCOMPARE(readAll(big), bigConfig);
    // The game still starts with Big, because the apply left everything as it was.
    QCOMPARE(gameStart(gameInstall(game.root)).startName(), QStringLiteral("Big"));
}

void TestConfigWriter::saysWhenTheGameStillWouldNotStartWithTheName_data()
{
    QTest::addColumn<QByteArray>("autoexec");
    QTest::addColumn<QString>("why");

    QTest::newRow("unset after every write")
        << QByteArray("seta x 1\nexec last\n")
        << "last.cfg, line 1 removes the name after it, so the game starts as UnnamedPlayer.";
    QTest::newRow("an exec of itself")
        << QByteArray("seta x 1\nexec autoexec")
        << "autoexec.cfg, line 2 runs the configs again and again, so the game "
           "never gets to the name.";
}

void TestConfigWriter::saysWhenTheGameStillWouldNotStartWithTheName()
{
    QFETCH(QByteArray, autoexec);
    QFETCH(QString, why);
    GameFolder game("seta name Main\n");
    QVERIFY(writeAll(game.root + "baseq3/autoexec.cfg", autoexec));
    QVERIFY(writeAll(game.root + "baseq3/last.cfg", "unset name\n"));
    FakeMessageBoxes messages;
    applyNameCode("^1A", gameInstall(game.root), messages);
    // Neither autoexec sets a name, so nothing is asked. The only box is a success carrying a
    // warning.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first(),
             (Message{"Name code was ^1A. This was written successfully to file " + game.config() +
                          ".\n\nBut the game will still not start with this name: " + why,
                      "The game will not use this name", MessageIcon::Warning, MessageButtons::Ok,
                      MessageAnswer::Ok}));
}

void TestConfigWriter::theSameFileIsWrittenOnce()
{
    // A mod config that links to the base config, and two mods sharing one file: each file once.
    GameFolder game("base\n");
    for (const char* folder : {"cpma", "linked", "same"})
        QVERIFY(QDir().mkpath(game.root + folder));
    QVERIFY(writeAll(game.root + "cpma/q3config.cfg", "mod\n"));
    // A relative link from a mod to the base config: the same file as baseq3's, so it is no
    // separate mod.
    QVERIFY(QFile::link("../baseq3/q3config.cfg", game.root + "linked/q3config.cfg"));
    // Two mods sharing cpma's file are listed once, under cpma.
    QVERIFY(QFile::link(game.root + "cpma/q3config.cfg", game.root + "same/q3config.cfg"));
    QCOMPARE(modConfigs(gameInstall(game.root)),
             (QList<ModConfig>{{"cpma", game.root + "cpma/q3config.cfg"}}));
    FakeMessageBoxes messages;
    applyNameCode("^1A", gameInstall(game.root), messages);
    // Each real file gets exactly one line, even though three mod paths reach two files.
    QCOMPARE(readAll(game.config()), "base\n" + nameLine("^1A"));
    QCOMPARE(readAll(game.root + "cpma/q3config.cfg"), "mod\n" + nameLine("^1A"));
}

void TestConfigWriter::backupFoldersAreNoMods_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("mod");

    QTest::newRow("a mod") << "cpma" << true;
    QTest::newRow("with a space") << "my mod" << true;
    QTest::newRow("missionpack") << "missionpack" << true;
    QTest::newRow(".bak") << "baseq3.bak" << false;
    // Backup suffixes are matched in any letter case.
    QTest::newRow(".BAK") << "cpma.BAK" << false;
    QTest::newRow(".old") << "cpma.old" << false;
    QTest::newRow("~") << "cpma~" << false;
    QTest::newRow("a dot-folder") << ".cpma" << false;
    // Names with characters that the engine's command line treats specially are no mods.
    QTest::newRow("a semicolon") << "a;b" << false;
    QTest::newRow("a quote") << "a\"b" << false;
    QTest::newRow("a backslash") << "a\\b" << false;
    QTest::newRow("63 bytes") << QString(63, u'm') << true;
    // 63 bytes are accepted and 64 are not.
    QTest::newRow("64 bytes") << QString(64, u'm') << false;
}

void TestConfigWriter::backupFoldersAreNoMods()
{
    QFETCH(QString, folder);
    QFETCH(bool, mod);
    QCOMPARE(isModFolderName(folder), mod);
    GameFolder game("base\n");
    QVERIFY(QDir().mkpath(game.root + folder));
    QVERIFY(writeAll(game.root + folder + "/q3config.cfg", "mod\n"));
    // modConfigs has to agree with isModFolderName on each folder that holds a config.
    QCOMPARE(modConfigs(gameInstall(game.root)).size(), mod ? 1 : 0);
}

void TestConfigWriter::configsStayBelowWhatTheEngineRuns_data()
{
    // Sizes of the base config and of a mod's; the name line is 18 bytes ("\nseta Name \"^1A\"\r\n").
    QTest::addColumn<qint64>("base");
    QTest::addColumn<qint64>("mod");
    QTest::addColumn<QString>("told"); // "" when both are written

    // 131,072 − 1 − 18 = 131,053, so base plus the line ends at byte 131,071, the last the engine
    // runs. 131,054 would reach 131,072 exactly.
    const qint64 last = CommandBufferSize - 1 - nameLine("^1A").size();
    QTest::newRow("the base config ends at the last byte the engine runs") << last << qint64(10) << "";
    QTest::newRow("one byte more would reach the command buffer")
        << last + 1 << qint64(10) << "<base> (131,054 bytes)";
    QTest::newRow("a config the engine already ignores")
        << qint64(1) << qint64(200'000) << "<mod> (200,000 bytes)";
    QTest::newRow("both") << qint64(131060) << last + 1 << "<base> (131,060 bytes) and <mod> (131,054 bytes)";
}

void TestConfigWriter::configsStayBelowWhatTheEngineRuns()
{
    QFETCH(qint64, base);
    QFETCH(qint64, mod);
    QFETCH(QString, told);
    // Byte counts as the locale groups digits.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    // A folder name that looks like the message's own placeholders must stay as it is.
    QTemporaryDir parent;
    // The root contains %1 and %2, which must reach the box unchanged instead of being filled in.
    GameFolder game("", parent.path() + "/q3 %1 %2");
    const QString modConfig = game.root + "cpma/q3config.cfg";
    QVERIFY(QDir().mkpath(game.root + "cpma"));
    // Blank lines, not a sparse file: the engine stops reading at a NUL, and would never reach the name.
    for (const auto& [path, size] : {std::pair(game.config(), base), std::pair(modConfig, mod)})
        QVERIFY(writeAll(path, QByteArray(size, '\n')));
    FakeMessageBoxes messages;
    messages.answers = {MessageAnswer::Yes}; // the mod too
    applyNameCode("^1A", gameInstall(game.root), messages);

    const qint64 line = nameLine("^1A").size();
    if (told.isEmpty()) {
        QCOMPARE(messages.shown.last().title, QStringLiteral("Written to file"));
        QCOMPARE(QFileInfo(game.config()).size(), base + line);
        QCOMPARE(QFileInfo(modConfig).size(), mod + line);
        // When written, each file grows by exactly the 18-byte line, and the base config stays
        // under the buffer size.
        QVERIFY(QFileInfo(game.config()).size() < CommandBufferSize);
        return;
    }
    told.replace("<base>", game.config()).replace("<mod>", modConfig);
    // One error names every file that would get too large, with its size before the line. Neither
    // file is touched.
    QCOMPARE(messages.shown.last(),
             errorMessage("Nothing was written: with the name line, " + told +
                          " would reach 131,072 bytes, and the game runs no config that large. It would "
                          "start without any of its settings. The game writes its config anew, much "
                          "shorter, when it exits; or remove old lines from it. Then try again."));
    QCOMPARE(QFileInfo(game.config()).size(), base);
    QCOMPARE(QFileInfo(modConfig).size(), mod);

    // The same limit holds under the file's lock, for a file that grew after it was looked at.
    QCOMPARE(appendToConfig(game.config(), QByteArray(CommandBufferSize - base, 'x'), systemAppendCalls(),
                            QDeadlineTimer(0)),
             AppendResult::TooLarge);
    QCOMPARE(QFileInfo(game.config()).size(), base);
}

void TestConfigWriter::aLockOnSeveralConfigsCostsOneWait()
{
    GameFolder game("keep\n");
    QList<std::shared_ptr<QFile>> locks;
    for (const char* mod : {"cpma", "osp", "q3ut4", "defrag"}) {
        QVERIFY(QDir().mkpath(game.root + mod));
        writeAll(game.root + mod + "/q3config.cfg", "keep\n");
    }
    // Locks the base config and all four mod configs, five files in all. Each QFile is kept open
    // in locks, since closing it would release its lock.
    for (const QString& path : QDir(game.root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        auto file = std::make_shared<QFile>(game.root + path + "/q3config.cfg");
        QVERIFY(file->open(QIODevice::ReadOnly));
        QCOMPARE(::flock(file->handle(), LOCK_EX), 0);
        locks.append(file);
    }
    FakeMessageBoxes messages;
    // Yes to the mods question, so all five files are tried.
    messages.answers = {MessageAnswer::Yes};
    QElapsedTimer timer;
    timer.start();
    applyNameCode("^1a", gameInstall(game.root), messages);
    // One second of waiting in all, not one for each of the five files; generous for a busy machine.
    QVERIFY2(timer.elapsed() < 3000, QByteArray::number(timer.elapsed()));
    // The apply ends in an error, and every locked file keeps its bytes.
    QCOMPARE(messages.shown.last().title, QStringLiteral("Error"));
    for (const auto& file : locks)
        QCOMPARE(readAll(file->fileName()), QByteArray("keep\n"));
}

void TestConfigWriter::rootsThatAreNoGameAreRefused_data()
{
    QTest::addColumn<QString>("root"); // as stored
    QTest::addColumn<QString>("told"); // "" when it is written

    // The refusal for a folder with neither base folder in it. <folder> is replaced with its last
    // path part.
    const QString refused(
        "<dir>/<folder>/ holds neither baseq3 nor baseoa, so it is not the game's folder. Please "
        "choose the folder that holds one of them with Browse... and try again.");
    QTest::newRow("a game's folder without its final slash") << "<dir>/q3"
                                                             << "";
    QTest::newRow("a file") << "<dir>/q3/baseq3/q3config.cfg"
                            << "<dir>/q3/baseq3/q3config.cfg is a file, not the game's folder. Please choose "
                               "the folder that holds "
                               "baseq3 or baseoa with Browse... and try again.";
    QTest::newRow("a folder of other things")
        << "<dir>/home/" << QString(refused).replace("<folder>", "home");
    QTest::newRow("the same without its final slash")
        << "<dir>/home" << QString(refused).replace("<folder>", "home");
    // /proc/self has folders of its own but holds neither base folder, so it is refused like any
    // other folder.
    QTest::newRow("a link to /proc/self") << "<dir>/self/" << QString(refused).replace("<folder>", "self");
}

void TestConfigWriter::rootsThatAreNoGameAreRefused()
{
    QFETCH(QString, root);
    QFETCH(QString, told);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.path() + "/q3/baseq3"));
    writeAll(dir.path() + "/q3/baseq3/q3config.cfg", "keep\n");
    // What a wrong pick holds: a config that is no game's, beside a folder that looks like a mod.
    QVERIFY(QDir().mkpath(dir.path() + "/home/Documents"));
    writeAll(dir.path() + "/home/Documents/q3config.cfg", "mine\n");
    QVERIFY(QFile::link("/proc/self", dir.path() + "/self"));
    root.replace("<dir>", dir.path());
    // The folder that a /proc link leads to has folders, but no mod is looked for there.
    QCOMPARE(modConfigs(gameInstall(root)), QList<ModConfig>{});

    FakeMessageBoxes messages;
    messages.answers = {MessageAnswer::Yes};
    applyNameCode("^1A", gameInstall(root), messages);
    // The config below Documents is never written, whether the root is refused or accepted.
    QCOMPARE(readAll(dir.path() + "/home/Documents/q3config.cfg"), QByteArray("mine\n"));
    if (told.isEmpty()) {
        QCOMPARE(messages.shown,
                 (QList<Message>{{"Name code was ^1A. This was written successfully to file " + dir.path() +
                                      "/q3/baseq3/q3config.cfg.",
                                  "Written to file", MessageIcon::Information, MessageButtons::Ok,
                                  MessageAnswer::Ok}}));
        QCOMPARE(readAll(dir.path() + "/q3/baseq3/q3config.cfg"), "keep\n" + nameLine("^1A"));
        return;
    }
    // A refused root gives one error box, and the real game's config keeps its bytes.
    QCOMPARE(messages.shown, QList<Message>{errorMessage(told.replace("<dir>", dir.path()))});
    QCOMPARE(readAll(dir.path() + "/q3/baseq3/q3config.cfg"), QByteArray("keep\n"));
}

void TestConfigWriter::modsAreOnlyTheGamesOwnFolders_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("a real folder") << "real" << QStringList{"cpma"};
    // A mod folder that is a symlink to somewhere else is not offered. The config it leads to
    // stays untouched.
    QTest::newRow("a link to a folder elsewhere") << "linked" << QStringList{};
    // A FIFO at the config's path is still offered, and it is named as the file that could not be
    // written.
    QTest::newRow("a FIFO in place of the config is named") << "fifo" << QStringList{"cpma"};
    // A folder standing in the config's place is not offered.
    QTest::newRow("a folder in place of the config") << "folder" << QStringList{};
}

void TestConfigWriter::modsAreOnlyTheGamesOwnFolders()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, offered);
    GameFolder game("base\n");
    QTemporaryDir elsewhere;
    writeAll(elsewhere.path() + "/q3config.cfg", "other\n");
    const QString mod = game.root + "cpma";
    const QString config = mod + "/q3config.cfg";
    if (layout == "linked") {
        QVERIFY(QFile::link(elsewhere.path(), mod));
    } else {
        QVERIFY(QDir().mkpath(mod));
        if (layout == "real")
            writeAll(config, "mod\n");
        else if (layout == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(config).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(config));
    }
    QList<ModConfig> expected;
    for (const QString& folder : offered)
        expected.append({folder, game.root + folder + "/q3config.cfg"});
    QCOMPARE(modConfigs(gameInstall(game.root)), expected);

    FakeMessageBoxes messages;
    messages.answers = {MessageAnswer::Yes};
    applyNameCode("^1A", gameInstall(game.root), messages);
    // The config outside the game is never written, whatever the layout.
    QCOMPARE(readAll(elsewhere.path() + "/q3config.cfg"), QByteArray("other\n"));
    if (layout == "fifo")
        QCOMPARE(messages.shown.last().text,
                 "There was a problem writing to some of the files.\n\nThe name was written to " +
                     game.config() + ".\n\nIt was not written to " + config + ".");
}

QTEST_GUILESS_MAIN(TestConfigWriter)
#include "tst_configwriter.moc"
