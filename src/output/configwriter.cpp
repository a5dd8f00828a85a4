/*
 * Appends a "seta Name" line with the player's name code to the game's config files and tells the
 * player how it went. applyNameCode drives every step in order: it builds the game's code, refuses
 * characters the config cannot hold and unusable roots, asks about servers changing the name and
 * about a running game, then chooses the files (configsToWrite, addLaterConfigs). It works out the
 * game's start with the line added, without writing, to find files that would still set another
 * name. Every size check runs before the first write, each file is then appended under one shared
 * lock deadline, and the start is read again from disk to explain a name that still does not take.
 * One StartCache serves all these start computations within an Apply.
 */
#include "output/configwriter.h"

#include "name/characters.h"
#include "name/codesearch.h"
#include "name/gamerules.h"
#include "name/namecolouring.h"
#include "output/configreader.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/processes.h"
#include "settings/gameinstall.h"
#include "settings/gameroot.h"
#include "settings/gamestart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

std::optional<QString> characterRefusedByGame(const QString& code)
{
    for (const QString& character : splitCharacters(code, code.size())) {
        // A character beyond the 16-bit range is two units and so outside Latin-1 too.
        const char16_t c = character.front().unicode();
        // Returns the first failing character in text order: for a"b it returns the quote, and the
        // b is never looked at.
        if (characterTheGameWillNotSend(character) || c > 0xFF || !mayStandInACell(c))
            return character;
    }
    return std::nullopt;
}

QByteArray nameLine(const QString& code)
{
    // The leading LF keeps the line separate even when the file's last line has no line break.
    // toLatin1 depends on characterRefusedByGame having refused everything outside Latin-1, which
    // applyNameCode checks first. For the code ^1Bob the bytes are LF, seta Name "^1Bob", CR LF: 1
    // + 11 + 5 + 1 + 2 = 20 bytes.
    return QByteArrayLiteral("\nseta Name \"") + code.toLatin1() + QByteArrayLiteral("\"\r\n");
}

std::optional<QString> configsTooLargeText(const QStringList& paths, qsizetype appendedBytes)
{
    QStringList tooLarge;
    for (const QString& path : paths) {
        const auto identity = fileIdentity(path);
        // A file fails once its size plus the appended bytes reaches the buffer size. With a
        // 20-byte line, a file of CommandBufferSize - 20 bytes fails and one of CommandBufferSize
        // - 21 passes. A path with no identity is skipped here and is left to fail when it is
        // appended.
        if (identity && identity->size >= CommandBufferSize - appendedBytes)
            tooLarge.append(QCoreApplication::translate("ConfigWriter", "%1 (%2 bytes)")
                                .arg(path, localNumber(identity->size)));
    }
    if (tooLarge.isEmpty())
        return std::nullopt;
    return QCoreApplication::translate("ConfigWriter",
                                       "Nothing was written: with the name line, %1 would reach %2 bytes, "
                                       "and the game runs no config "
                                       "that large. It would start without any of its settings. The game "
                                       "writes its config anew, much "
                                       "shorter, when it exits; or remove old lines from it. Then try again.")
        .arg(listed(tooLarge), localNumber(CommandBufferSize));
}

AppendResult appendToConfig(const QString& path, const QByteArray& bytes, const AppendCalls& calls,
                            const QDeadlineTimer& lockDeadline)
{
    // The buffer size goes in as the limit, so a file that grew since configsTooLargeText checked
    // it is still refused.
    return appendToExistingFile(path, bytes, calls, {CommandBufferSize, lockDeadline});
}

QString noGameFolderText()
{
    return QCoreApplication::translate("ConfigWriter",
                                       "No game folder is chosen: the settings hold none that can be used. "
                                       "Please choose the game's folder with Browse... and try again.");
}

std::optional<QString> gameRootRefusedText(const QString& root)
{
    // A root that cannot be a game root at all gets the general text; any other root is left to
    // notAGameFolderText, which may find nothing wrong.
    if (!canBeGameRoot(root))
        return noGameFolderText();
    return notAGameFolderText(root);
}

namespace
{

// Yes when the player still wants the name that servers will change; Fit when a name they cut is to be
// fitted first.
MessageAnswer acceptsServersChange(const QString& plainCode, const ServerRule& rule, MessageBoxes& messages)
{
    const ServerName server = gameServerName(plainCode, rule);
    // No reasons means servers show the name as it is, so the player is not asked.
    if (server.reasons.isEmpty())
        return MessageAnswer::Yes;
    Message asked =
        question(QCoreApplication::translate("GameRules", rule.serversWillShow)
                     .arg(server.code, listedReasons(server.reasons)),
                 QCoreApplication::translate("ConfigWriter", "Servers change this name"), MessageAnswer::No);
    // Fit is offered only when servers would cut the name; otherwise the player can only accept or
    // refuse. No is the default answer.
    if (!reachesServerWhole(plainCode, rule))
        asked.buttons = MessageButtons::YesFitNo;
    return messages.show(asked);
}

// True when Apply should go on and write.
bool writeDespiteRunningGame(const QString& code, const GameInstall& install, const RunningGameCheck& running,
                             MessageBoxes& messages)
{
    // Without a process list or a clipboard there is no check, and writing goes on.
    if (!running.processes || !running.clipboard)
        return true;
    const QString home = running.homeFolder.isEmpty() ? QDir::homePath() : running.homeFolder;
    const QList<RunningProgram> programs = running.processes->runningPrograms();
    // Any running program that isPlaying finds to be this install counts.
    if (std::none_of(programs.begin(), programs.end(),
                     [&](const RunningProgram& program) { return isPlaying(program, install, home); }))
        return true;
    // The code can hold no quote, because characterRefusedByGame refuses it, so the quoted command
    // stays whole.
    const QString command = QStringLiteral("/name \"") + code + u'"';
    const MessageAnswer answer = messages.show(
        {QCoreApplication::translate(
             "ConfigWriter",
             "%1 is running. It does not read q3config.cfg again while it runs, and it will write the file "
             "anew, erasing the name line. You can copy the console command %2 to the clipboard instead and "
             "enter it in the game's console.")
             .arg(install.gameName(), command),
         QCoreApplication::translate("ConfigWriter", "%1 is running").arg(install.gameName()),
         MessageIcon::Question, MessageButtons::CopyWriteCancel, MessageAnswer::Copy});
    // Copy never writes: after the command is copied, the function returns false, just as it does
    // on Cancel.
    if (answer == MessageAnswer::Copy) {
        running.clipboard->setText(command);
        messages.show(
            {QCoreApplication::translate(
                 "ConfigWriter",
                 "The command %1 was copied to the clipboard. Open the game's console and paste it there.")
                 .arg(command),
             QCoreApplication::translate("CodeDisplay", "Coloured Name Code"), MessageIcon::Information,
             MessageButtons::Ok, MessageAnswer::Ok});
    }
    return answer == MessageAnswer::Write;
}

// The configs to write and the mods whose start they change: the base game's, and the mods' if the
// player wants them too; nothing on Cancel.
struct ConfigsToWrite {
    QStringList paths;
    QStringList mods; // whose start to run: "" for the plain game, and mod folders
};

// Besides the plain game, every mod whose start reads one of the files written or an autoexec.cfg of its
// own; a mod whose own q3config.cfg the player keeps apart is left as the player chose.
QStringList modsStarted(const GameInstall& install, const QList<ModConfig>& keptApart)
{
    // The empty string stands for the plain game and always comes first.
    QStringList mods{QString()};
    for (const QString& mod : modsWithConfigs(install)) {
        if (std::none_of(keptApart.begin(), keptApart.end(),
                         [&](const ModConfig& config) { return config.folder == mod; }))
            mods.append(mod);
    }
    return mods;
}

std::optional<ConfigsToWrite> configsToWrite(const GameInstall& install, MessageBoxes& messages)
{
    // The base game's config is always the first path.
    ConfigsToWrite configs{{install.configPath()}, {}};
    const QList<ModConfig> mods = modConfigs(install);
    // With no separate mod settings there is nothing to ask, and the start of every mod that has
    // configs is still checked.
    if (mods.isEmpty()) {
        configs.mods = modsStarted(install, {});
        return configs;
    }
    QStringList folders;
    for (const ModConfig& mod : mods)
        folders.append(mod.folder);
    const MessageAnswer answer = messages.show(
        {(mods.size() == 1
              ? QCoreApplication::translate(
                    "ConfigWriter", "The game keeps separate settings for %1 and reads those when you "
                                    "play it. Write the name there too?")
              : QCoreApplication::translate(
                    "ConfigWriter", "The game keeps separate settings for %1 and reads those when you "
                                    "play them. Write the name there too?"))
             .arg(listed(folders)),
         QCoreApplication::translate("ConfigWriter", "Settings of mods"), MessageIcon::Question,
         MessageButtons::YesOnlyCancel, MessageAnswer::Yes,
         QCoreApplication::translate("ConfigWriter", "Only %1").arg(install.baseFolder)});
    if (answer == MessageAnswer::Cancel)
        return std::nullopt;
    if (answer == MessageAnswer::Yes) {
        for (const ModConfig& mod : mods)
            configs.paths.append(mod.path);
    }
    // On Yes every mod's config is written and every mod's start is checked. On Only the mods are
    // passed as kept apart, so their starts, which read configs left unwritten, are not checked.
    configs.mods = modsStarted(install, answer == MessageAnswer::Yes ? QList<ModConfig>{} : mods);
    return configs;
}

// A file's identity for "the same file": its real path, or the path itself where there is no file.
QString realPath(const QString& path)
{
    // canonicalFilePath follows links and is empty for a file that does not exist, so two paths to
    // the same file through a link compare equal, and a missing file falls back to its own path.
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

bool holdsFile(const QStringList& paths, const QString& path)
{
    const QString real = realPath(path);
    return std::any_of(paths.begin(), paths.end(),
                       [&](const QString& other) { return realPath(other) == real; });
}

// The start of each game played, as it would be once the line is at the end of each of these files.
QList<GameStart> startsAfterWriting(const GameInstall& install, const QStringList& mods,
                                    const QStringList& paths, const QByteArray& line, StartCache& cache)
{
    // Reads each config from disk and adds the line only to a file that is to be written and was
    // read successfully, so the start is computed as it would be after writing without anything
    // being written.
    const ConfigFileReader withLine = [&](const QString& path) {
        FileRead file = readConfigFile(path);
        if (file.status == FileRead::Read && holdsFile(paths, path))
            file.bytes += line;
        return file;
    };
    QList<GameStart> starts;
    for (const QString& mod : mods)
        starts.append(gameStart(install, mod, withLine, &cache));
    return starts;
}

// Adds the configs that the game executes after q3config.cfg and that would set another name, each as
// the player wants it; nothing on Cancel. Each file is asked about once.
// The files to write, and the start of each game played once they are written.
struct Plan {
    QStringList paths;
    QList<GameStart> starts;
};

std::optional<Plan> addLaterConfigs(const QString& code, const GameInstall& install,
                                    const ConfigsToWrite& configs, MessageBoxes& messages, StartCache& cache)
{
    QStringList paths = configs.paths;
    QStringList asked;
    const QByteArray wanted = code.toLatin1();
    QList<GameStart> starts;
    // Starts true so that the start is computed at least once.
    bool addedOne = true;
    while (addedOne) {
        addedOne = false;
        // Computed anew on each pass, because a file added to the plan changes what the start ends
        // with and can bring a later setter to light.
        starts = startsAfterWriting(install, configs.mods, paths, nameLine(code), cache);
        for (const GameStart& start : starts) {
            const QString& setter = start.lastChange.path;
            // A written config that the game does not run is for the check after writing to name.
            const bool writtenNotRun = std::any_of(paths.begin(), paths.end(), [&](const QString& path) {
                return holdsFile(start.tooLarge, path);
            });
            // Passes over starts that loop for ever, starts where a file to be written is not run
            // (whyNotStarting explains those), starts with no name or already with the wanted
            // name, and setters that are already planned or were already asked about.
            if (start.endless || writtenNotRun || !start.name || *start.name == wanted || setter.isEmpty() ||
                holdsFile(paths, setter) || holdsFile(asked, setter))
                continue;
            // Recorded before the answer, so a file answered with Only is not asked about again on
            // a later pass.
            asked.append(setter);
            const QString file = shownConfigName(install, setter);
            const MessageAnswer answer = messages.show(
                {QCoreApplication::translate(
                     "ConfigWriter", "%1 sets your name to %2 after q3config.cfg, so the game starts with "
                                     "that name. Write the new name at the end of %1 too?")
                     .arg(file, start.startName()),
                 QCoreApplication::translate("ConfigWriter", "Another config sets your name"),
                 MessageIcon::Question, MessageButtons::YesOnlyCancel, MessageAnswer::Yes,
                 QCoreApplication::translate("ConfigWriter", "Only q3config.cfg")});
            if (answer == MessageAnswer::Cancel)
                return std::nullopt;
            if (answer == MessageAnswer::Yes) {
                paths.append(setter);
                addedOne = true;
                // Ends this pass so that every start is computed again with the added file.
                break;
            }
        }
    }
    // The loop ends only after a pass that adds nothing, so these starts belong to exactly these
    // paths.
    return Plan{paths, starts};
}

// What Apply says instead of writing when the line would keep the game from running a file that it runs
// now (it would no longer fit into the command buffer beside what waits there); nothing when no file is.
std::optional<QString> pushedOutText(const GameInstall& install, const QStringList& mods, const Plan& plan,
                                     const QByteArray& line, StartCache& cache)
{
    for (qsizetype m = 0; m < mods.size(); ++m) {
        // waitingBeside[i] belongs to tooLarge[i] of the same start.
        const GameStart& start = plan.starts[m];
        for (qsizetype i = 0; i < start.tooLarge.size(); ++i) {
            const QString& path = start.tooLarge[i];
            // Only a file that is to be written, that has something waiting beside it, and that
            // the game runs today when read from disk is reported. Such a file is left out only
            // because of the line, not because it was too large already.
            if (!holdsFile(plan.paths, path) || start.waitingBeside[i] == 0 ||
                holdsFile(gameStart(install, mods[m], readConfigFile, &cache).tooLarge, path))
                continue;
            const auto identity = fileIdentity(path);
            return QCoreApplication::translate(
                       "ConfigWriter",
                       "Nothing was written: with the name line, %1 would be %2 bytes. When the game runs "
                       "it, "
                       "%3 bytes of other configs wait in its command buffer of %4 bytes, so it would no "
                       "longer fit and the game would run none of it. Remove old lines from it, then try "
                       "again.")
                .arg(path)
                .arg((identity ? identity->size : 0) + line.size())
                .arg(start.waitingBeside[i])
                .arg(CommandBufferSize);
        }
    }
    return std::nullopt;
}

// Why the game does not start with the code although it was written; nothing when it does.
std::optional<QString> whyNotStarting(const GameInstall& install, const QStringList& mods,
                                      const QStringList& written, const QString& code, StartCache& cache)
{
    for (const QString& mod : mods) {
        // Read from disk as written, with no simulated line; the first game in mods order that
        // does not start with the code gives the reason.
        const GameStart start = gameStart(install, mod, readConfigFile, &cache);
        const QString file = shownConfigName(install, start.lastChange.path);
        // An endless start is reported before anything else, because the game never reaches a name
        // in it.
        if (start.endless)
            return QCoreApplication::translate("ConfigWriter",
                                               "%1, line %2 runs the configs again and again, so the game "
                                               "never gets to the name.")
                .arg(shownConfigName(install, start.endless->path))
                .arg(localNumber(start.endless->line));
        // The start already has the code, so this game is fine and the next one is looked at.
        if (start.name == code.toLatin1())
            continue;
        for (const QString& path : written) {
            if (holdsFile(start.tooLarge, path))
                return notRunText(start, path);
        }
        // A file changed the name last but left none, so the name was removed.
        if (!start.lastChange.path.isEmpty() && !start.name)
            return QCoreApplication::translate(
                       "ConfigWriter",
                       "%1, line %2 removes the name after it, so the game starts as UnnamedPlayer.")
                .arg(file, localNumber(start.lastChange.line));
        if (!start.lastChange.path.isEmpty())
            return QCoreApplication::translate("ConfigWriter", "%1, line %2 sets the name to %3 after it.")
                .arg(file, localNumber(start.lastChange.line), start.startName());
        // No file changed the name last, so the game starts with whatever name start.startName()
        // gives.
        return QCoreApplication::translate("ConfigWriter", "The game starts as %1.").arg(start.startName());
    }
    return std::nullopt;
}

QString failureText(const GameInstall& install)
{
    // Quake III keeps its fixed text; any other game is named, with the base folder it needs.
    if (install.game == Game::Quake3)
        return QCoreApplication::translate(
            "ConfigWriter",
            "There was a problem writing to the file! Please click the CODE button, and note down the "
            "result so that you can enter it in Quake3. In addition, please make sure that you have "
            "entered the correct path for QUAKE3.EXE!");
    return QCoreApplication::translate(
               "ConfigWriter",
               "There was a problem writing to the file! Please click the CODE button, and note down the "
               "result so that you can enter it in %1. In addition, please make sure that you have chosen "
               "the folder that holds %2!")
        .arg(install.gameName(), install.baseFolder);
}

} // namespace

ApplyEnd applyNameCode(const QString& plainCode, const GameInstall& install, MessageBoxes& messages,
                       const RunningGameCheck& running, const AppendCalls& calls)
{
    // The code is made for the game's rules; an empty result means there is nothing to write.
    const QString code = gameCode(plainCode, install.rule());
    if (code.isEmpty()) {
        messages.show(errorMessage(
            QCoreApplication::translate("ConfigWriter", "Please Enter and add colour to your name!")));
        return ApplyEnd::Done;
    }
    if (const auto refused = characterRefusedByGame(code)) {
        messages.show(
            errorMessage(QCoreApplication::translate(
                             "ConfigWriter", "%1 cannot use %2 in a name. Please remove it and try again.")
                             .arg(install.gameName(), describeCharacter(*refused))));
        return ApplyEnd::Done;
    }
    if (const auto refused = gameRootRefusedText(install.root)) {
        messages.show(errorMessage(*refused));
        return ApplyEnd::Done;
    }
    // A wish to fit the name goes back to the caller before any running game is looked for.
    const MessageAnswer serversChange = acceptsServersChange(plainCode, install.rule(), messages);
    if (serversChange == MessageAnswer::Fit)
        return ApplyEnd::FitWanted;
    if (serversChange != MessageAnswer::Yes || !writeDespiteRunningGame(code, install, running, messages))
        return ApplyEnd::Done;
    const std::optional<ConfigsToWrite> configs = configsToWrite(install, messages);
    if (!configs)
        return ApplyEnd::Done;
    // Shared by every start this Apply looks at: files read the same give the same start.
    StartCache starts;
    const std::optional<Plan> plan = addLaterConfigs(code, install, *configs, messages, starts);
    if (!plan)
        return ApplyEnd::Done;
    const QStringList* paths = &plan->paths;

    const QByteArray line = nameLine(code);
    // Looked at before anything is written, so that no file gets the name while another cannot.
    if (const auto tooLarge = configsTooLargeText(*paths, line.size())) {
        messages.show(errorMessage(*tooLarge));
        return ApplyEnd::Done;
    }
    // This check needs the plan's simulated starts, so it comes after addLaterConfigs and, like
    // the size check, before any write.
    if (const auto pushedOut = pushedOutText(install, configs->mods, *plan, line, starts)) {
        messages.show(errorMessage(*pushedOut));
        return ApplyEnd::Done;
    }

    // Each file on its own: one that fails is left as it was and does not keep the others from the name.
    // A lock that another program holds costs one wait for all the files, not one each.
    const QDeadlineTimer lockDeadline(1000);
    QStringList written;
    QStringList notWritten;
    QStringList notRestored;
    for (const QString& path : *paths) {
        const AppendResult result = appendToConfig(path, line, calls, lockDeadline);
        (result == AppendResult::Written ? written : notWritten).append(path);
        if (result == AppendResult::NotRestored)
            notRestored.append(path);
    }
    if (notWritten.isEmpty()) {
        // Picks the singular or the plural text.
        const bool one = written.size() == 1;
        // Even when every file was written, the game may still start with another name; that case
        // gets a warning instead of the success message.
        if (const auto why = whyNotStarting(install, configs->mods, written, code, starts)) {
            const QString text =
                one ? QCoreApplication::translate(
                          "ConfigWriter", "Name code was %1. This was written successfully to file "
                                          "%2.\n\nBut the game will still not start with this name: %3")
                    : QCoreApplication::translate(
                          "ConfigWriter", "Name code was %1. This was written successfully to the files "
                                          "%2.\n\nBut the game will still not start with this name: %3");
            messages.show({text.arg(code, listed(written), *why),
                           QCoreApplication::translate("ConfigWriter", "The game will not use this name"),
                           MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
            return ApplyEnd::Done;
        }
        const QString done =
            (one ? QCoreApplication::translate("ConfigWriter",
                                               "Name code was %1. This was written successfully to file %2.")
                 : QCoreApplication::translate(
                       "ConfigWriter", "Name code was %1. This was written successfully to the files %2."))
                .arg(code, listed(written));
        messages.show({done, QCoreApplication::translate("ConfigWriter", "Written to file"),
                       MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
        return ApplyEnd::Done;
    }
    // The most likely cause on this system, told with what to do about it.
    if (written.isEmpty() && !QFileInfo::exists(install.configPath())) {
        messages.show(errorMessage(
            QCoreApplication::translate("ConfigWriter",
                                        "There was a problem writing to the file! There is no game config at "
                                        "%1. Start the game once, so that it makes one, or use Browse to "
                                        "choose the folder that holds baseq3 or baseoa.")
                .arg(install.configPath())));
        return ApplyEnd::Done;
    }
    // Where some files were written the path is right: only a failure of every file may be a wrong folder.
    QString text = written.isEmpty()
                       ? failureText(install)
                       : QCoreApplication::translate("ConfigWriter",
                                                     "There was a problem writing to some of the files.") +
                             QCoreApplication::translate("ConfigWriter", "\n\nThe name was written to %1.")
                                 .arg(listed(written));
    // With a single planned file the failure already names it, so the list of files not written is
    // added only for two or more.
    if (paths->size() > 1)
        text += QCoreApplication::translate("ConfigWriter", "\n\nIt was not written to %1.")
                    .arg(listed(notWritten));
    for (const QString& path : notRestored)
        text += QCoreApplication::translate(
                    "ConfigWriter",
                    "\n\nThe file could not be put back as it was and may now end in a partial line: %1")
                    .arg(path);
    // Shown with no icon and the plain Error title, unlike the errorMessage boxes above.
    messages.show({text, QCoreApplication::translate("MessageBoxes", "Error"), MessageIcon::None,
                   MessageButtons::Ok, MessageAnswer::Ok});
    return ApplyEnd::Done;
}
