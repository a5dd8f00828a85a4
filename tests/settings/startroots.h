#pragma once

// Writes a row of startCases() into a root folder and asks the model about it, for the unit test and the
// probe that the real engine checks.

#include "settings/gameinstall.h"
#include "settings/gamestart.h"
#include "settings/startcases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Every root gets a default.cfg, which the engine needs when it starts without game data.
inline bool writeStartRoot(const StartCase& row, const QString& root)
{
    QList<std::pair<QByteArray, QByteArray>> files = row.files;
    files.prepend({"baseq3/default.cfg", "// start without game data\n"});
    for (const auto& [path, bytes] : files) {
        const QString file = root + QString::fromLatin1(path);
        QFile out(file);
        if (!QDir().mkpath(QFileInfo(file).path()) || !out.open(QIODevice::WriteOnly) ||
            out.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// The model's answer in the row's terms: the start name (nothing when endless), "file:line" of the last
// change (or of the place it stopped) and the files executed, each relative to its search folder.
struct StartAnswer {
    std::optional<QByteArray> startName;
    QString setBy;
    QStringList executed;
};

inline StartAnswer modelAnswer(const StartCase& row, const QString& root)
{
    const GameStart start = gameStart(gameInstall(root), QString::fromLatin1(row.mod));
    const auto relative = [&](const QString& path) { return path.mid(root.size()); };
    StartAnswer answer;
    if (!start.endless)
        answer.startName = start.startName().toLatin1();
    const ConfigPlace place = start.endless.value_or(start.lastChange);
    if (!place.path.isEmpty())
        answer.setBy = relative(place.path) + u':' + QString::number(place.line);
    if (!start.endless) {
        for (const QString& path : start.executedInOrder()) {
            const QString inRoot = relative(path);
            answer.executed.append(inRoot.mid(inRoot.indexOf(u'/') + 1));
        }
    }
    return answer;
}
