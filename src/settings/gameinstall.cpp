/*
 * Works out from a root folder which game it holds and where its configs live, judges folder names
 * as the engine judges mods, and tells whether a running engine program is playing this root.
 * gameInstall picks the base folder by probing BaseFolders in order. configPath, modConfigs and
 * modsWithConfigs then build paths from that install's root and base folder, with modFolders
 * supplying the candidates for both mod functions. clientDefaultGame names the game from a
 * program's file name, and isPlaying combines that game with the "+set" values on the program's
 * command line to compare its base folder and home folder with the install.
 */
#include "settings/gameinstall.h"

#include "platform/files.h"
#include "platform/processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

// The one config name, used for the base folder and for every mod folder alike.
const QString ConfigFile = QStringLiteral("q3config.cfg");

// Pairs a game with the name of its base folder under the root; folder is a Latin-1 literal that
// is turned into a QString where it is used.
struct BaseFolder {
    Game game;
    const char* folder;
};
// Looked for in this order: a root holding both is Quake 3's.
constexpr std::array<BaseFolder, 2> BaseFolders{{{Game::Quake3, "baseq3"}, {Game::OpenArena, "baseoa"}}};

// Gives an empty string for a game that is not in BaseFolders.
QString baseFolderOf(Game game)
{
    for (const BaseFolder& base : BaseFolders) {
        if (base.game == game)
            return QString::fromLatin1(base.folder);
    }
    return {};
}

// The value of a "+set name value" on an engine's command line (the engine's own names ignore case);
// the last one counts, as it does for the engine.
std::optional<QString> setting(const QStringList& arguments, const QString& name)
{
    std::optional<QString> value;
    // i + 2 < size keeps room for both a name and a value, so a trailing "+set name" with no value
    // is skipped; for ["+set", "fs_game", "x"] (size 3) only i = 0 is checked.
    for (qsizetype i = 0; i + 2 < arguments.size(); ++i) {
        if (arguments[i].compare(QStringLiteral("+set"), Qt::CaseInsensitive) == 0 &&
            arguments[i + 1].compare(name, Qt::CaseInsensitive) == 0)
            value = arguments[i + 2];
    }
    return value;
}

bool sameFolder(const QString& a, const QString& b)
{
    // cleanPath drops a trailing separator, so "/home/p/.q3a/" and "/home/p/.q3a" match; links and
    // case are not resolved.
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

QString GameInstall::configPath() const
{
    return root + baseFolder + u'/' + ConfigFile;
}

QString withFinalSlash(const QString& folder)
{
    // An empty folder stays empty rather than becoming "/", which would name the file system's
    // root.
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

GameInstall gameInstall(const QString& root)
{
    // Starts as Quake 3 with "baseq3", so a root that holds neither base folder still yields a
    // config path.
    GameInstall install{Game::Quake3, withFinalSlash(root), baseFolderOf(Game::Quake3)};
    for (const BaseFolder& base : BaseFolders) {
        if (QFileInfo(install.root + QString::fromLatin1(base.folder)).isDir()) {
            install.game = base.game;
            install.baseFolder = QString::fromLatin1(base.folder);
            // Stopping at the first folder found is what makes a root that holds both Quake 3's.
            break;
        }
    }
    return install;
}

QString gameConfigPath(const QString& root)
{
    return gameInstall(root).configPath();
}

bool isModFolderName(const QString& folder)
{
    static const QStringList backupEndings{QStringLiteral(".bak"), QStringLiteral(".old"),
                                           QStringLiteral("~")};
    // QFile::encodeName gives bytes in the local file-name encoding, so the limit counts bytes
    // rather than characters: 40 two-byte characters make 80 bytes and are refused.
    if (folder.isEmpty() || folder.startsWith(u'.') || QFile::encodeName(folder).size() >= 64)
        return false;
    for (const QString& ending : backupEndings) {
        if (folder.endsWith(ending, Qt::CaseInsensitive))
            return false;
    }
    // A name of "." or ".." has already been refused above by its leading dot.
    return !folder.contains(u'/') && !folder.contains(u'\\') && !folder.contains(u'"') &&
           !folder.contains(u';');
}

std::optional<QString> notAGameFolderText(const QString& root)
{
    // Without the final slash, which would make a file look missing.
    const QString path = QDir::cleanPath(root);
    const QFileInfo info(path);
    // An empty or missing root gives nothing, since the game may still create the folder.
    if (root.isEmpty() || !info.exists())
        return std::nullopt;
    if (!info.isDir())
        return QCoreApplication::translate("GameInstall",
                                           "%1 is a file, not the game's folder. Please choose the folder "
                                           "that holds baseq3 or baseoa with Browse... and try again.")
            .arg(path);
    // Probing for the base folders needs the final slash to join the root and the base folder
    // name, unlike the existence check above.
    const QString folder = withFinalSlash(root);
    for (const BaseFolder& base : BaseFolders) {
        if (QFileInfo(folder + QString::fromLatin1(base.folder)).isDir())
            return std::nullopt;
    }
    return QCoreApplication::translate("GameInstall",
                                       "%1 holds neither baseq3 nor baseoa, so it is not the game's folder. "
                                       "Please choose the folder that holds one of them with Browse... and "
                                       "try again.")
        .arg(folder);
}

namespace
{

// The root's own folders that the engine takes as mods, by name: only where the root holds the base
// folder, no link to a folder elsewhere, nothing in /proc.
QStringList modFolders(const GameInstall& install)
{
    QStringList folders;
    // Without the base folder the root's subfolders could be anything, so no mods are listed.
    if (install.root.isEmpty() || !QFileInfo(install.root + install.baseFolder).isDir() ||
        isKernelFileSystem(install.root))
        return folders;
    const QDir root(install.root);
    for (const QString& folder :
         root.entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name)) {
        // The base folder itself is skipped, because its config is the base config.
        if (folder != install.baseFolder && isModFolderName(folder))
            folders.append(folder);
    }
    return folders;
}

bool holdsConfig(const QString& path)
{
    const QFileInfo config(path);
    // Anything that exists and is not a folder counts, even a file that cannot be read or written,
    // so that Apply can report it.
    return config.exists() && !config.isDir();
}

} // namespace

QList<ModConfig> modConfigs(const GameInstall& install)
{
    QList<ModConfig> mods;
    // Seeded with the base config's real path, so a mod config that links to the base config is
    // skipped.
    QStringList realPaths{QFileInfo(install.configPath()).canonicalFilePath()};
    for (const QString& folder : modFolders(install)) {
        const QString path = install.root + folder + u'/' + ConfigFile;
        if (!holdsConfig(path))
            continue;
        const QString realPath = QFileInfo(path).canonicalFilePath();
        // When two mod folders link to the same file, only the first in name order keeps it.
        if (realPaths.contains(realPath))
            continue;
        realPaths.append(realPath);
        mods.append({folder, path});
    }
    return mods;
}

QStringList modsWithConfigs(const GameInstall& install)
{
    QStringList mods;
    for (const QString& folder : modFolders(install)) {
        const QString configs = install.root + folder + u'/';
        // An autoexec.cfg on its own is enough here, whereas modConfigs needs a q3config.cfg.
        if (holdsConfig(configs + ConfigFile) || holdsConfig(configs + QStringLiteral("autoexec.cfg")))
            mods.append(folder);
    }
    return mods;
}

QStringList defaultGameRoots(const QString& homeFolder)
{
    return {homeFolder + QStringLiteral("/.config/Quake3/"), homeFolder + QStringLiteral("/.q3a/"),
            homeFolder + QStringLiteral("/.openarena/")};
}

std::optional<Game> clientDefaultGame(const QString& programName)
{
    struct Engine {
        const char* program;
        Game game;
    };
    static constexpr std::array<Engine, 6> clients{{{"ioquake3", Game::Quake3},
                                                    {"quake3e", Game::Quake3},
                                                    {"quake3e-vulkan", Game::Quake3},
                                                    {"quake3", Game::Quake3},
                                                    {"quake3-smp", Game::Quake3},
                                                    {"openarena", Game::OpenArena}}};
    // "quake3e.ded.x64" is Quake3e's dedicated server.
    const QStringList parts = programName.split(u'.');
    // A "ded" part anywhere in the name marks a dedicated server: "quake3e.ded.x64" splits into
    // ["quake3e", "ded", "x64"] and gives nothing, even though "quake3e" is a client.
    if (parts.contains(QStringLiteral("ded"), Qt::CaseInsensitive))
        return std::nullopt;
    for (const Engine& client : clients) {
        // Only the first part is matched, so "ioquake3.x86_64" is ioquake3. split always returns
        // at least one part, so first() is valid even for an empty name.
        if (parts.first().compare(QLatin1String(client.program), Qt::CaseInsensitive) == 0)
            return client.game;
    }
    return std::nullopt;
}

bool isGameClient(const QString& programName)
{
    return clientDefaultGame(programName).has_value();
}

bool isPlaying(const RunningProgram& program, const GameInstall& install, const QString& homeFolder)
{
    const std::optional<Game> game = clientDefaultGame(program.name);
    if (!game)
        return false;
    const QStringList& arguments = program.arguments;
    // Without com_basegame the engine's own base folder is used: "openarena" gives "baseoa", which
    // does not match a Quake 3 install's "baseq3".
    const QString baseGame = setting(arguments, QStringLiteral("com_basegame")).value_or(baseFolderOf(*game));
    if (baseGame != install.baseFolder)
        return false;
    // A home folder named on the command line is where the engine reads and writes its configs; without
    // one it is one of the engine's own folders, which may well be this root.
    if (const auto home = setting(arguments, QStringLiteral("fs_homepath"))) {
        // A relative fs_homepath cannot be compared with the root, so it falls through to the
        // final return.
        if (QDir::isAbsolutePath(*home))
            return sameFolder(*home, install.root);
    } else if (const auto homeName = setting(arguments, QStringLiteral("com_homepath"))) {
        // com_homepath is checked only when no fs_homepath is set, and only a single folder name
        // is placed under the home folder: "q3a" with a home of "/home/p" compares "/home/p/q3a"
        // with the root.
        if (!homeName->isEmpty() && !homeName->contains(u'/'))
            return sameFolder(homeFolder + u'/' + *homeName, install.root);
    }
    // Any program that was not ruled out above counts as playing, including one whose home folder
    // cannot be placed.
    return true;
}
