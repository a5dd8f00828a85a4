#include "platform/files.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace
{

bool syncToDisk(QFile& file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return file.flush();
#endif
}

} // namespace

bool appendToExistingFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly |
                   QIODevice::Unbuffered))
        return false;
    const qint64 oldSize = file.size();
    const bool written = file.write(bytes) == bytes.size() && syncToDisk(file);
    if (!written) {
        file.resize(oldSize);
        syncToDisk(file);
    }
    file.close();
    return written && file.error() == QFileDevice::NoError;
}
