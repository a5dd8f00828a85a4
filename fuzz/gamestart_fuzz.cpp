// Runs the game's start on a config text: the text is autoexec.cfg, and every other file an exec looks
// for in the base folder is the same text, so that loops through exec come easily.
#include "settings/gameinstall.h"
#include "settings/gamestart.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const GameInstall install{Game::Quake3, QStringLiteral("/game/"), QStringLiteral("baseq3")};
    const ConfigFileReader read = [&](const QString& path) {
        if (path.endsWith(QLatin1String("/default.cfg")))
            return FileRead{FileRead::Missing, {}};
        if (path.endsWith(QLatin1String("/q3config.cfg")))
            return FileRead{FileRead::Read, QByteArrayLiteral("seta name Main\n")};
        const bool tooLong = text.size() > CommandBufferSize;
        return FileRead{FileRead::Read, text.left(CommandBufferSize), tooLong, text.size()};
    };
    const GameStart start = gameStart(install, {}, read);
    // Every place the start names lies in a file it ran.
    for (const ConfigPlace& place : {start.lastChange, start.endless.value_or(ConfigPlace{})}) {
        if (!place.path.isEmpty() && (!start.executedFile(place.path) || place.line < 1))
            std::abort();
    }
    return 0;
}
