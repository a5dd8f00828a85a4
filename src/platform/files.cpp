#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <climits>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A file size limit must fail the write with EFBIG like a full disk, not kill the program part way.
void ignoreFileSizeSignal()
{
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    Q_UNUSED(ignored);
}

constexpr int LockRetryMs = 50;

// Another instance of this program may hold the lock for the moment of its own append; a lock held
// longer than that belongs to something else, and the player is told rather than kept waiting.
bool lockExclusively(int fd, int waitMs = 1000)
{
    for (int attempt = 0; attempt < waitMs / LockRetryMs; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        QThread::msleep(LockRetryMs);
    }
    return false;
}

off_t currentSize(int fd)
{
    struct stat status {
    };
    return ::fstat(fd, &status) == 0 ? status.st_size : -1;
}

bool writeAll(int fd, const QByteArray& bytes, const AppendCalls& calls, qint64& written)
{
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = calls.write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

} // namespace

std::optional<QByteArray> systemPath(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (path.contains(QChar(0)) || encoded.size() >= PATH_MAX || QFile::decodeName(encoded) != path)
        return std::nullopt;
    return encoded;
}

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    const auto encoded = systemPath(path);
    struct stat status {
    };
    if (!encoded || ::stat(encoded->constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, status.st_size,
                        status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec};
}

FolderLock::~FolderLock()
{
    ::close(fd_); // closing the last descriptor releases the lock
}

std::unique_ptr<FolderLock> FolderLock::acquire(const QString& folder, int waitMs)
{
    const auto encoded = systemPath(folder);
    if (!encoded || !QDir().mkpath(folder))
        return nullptr;
    const int fd = ::open(encoded->constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (!lockExclusively(fd, waitMs)) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

AppendCalls systemAppendCalls()
{
    return {[](int fd, const char* bytes, size_t size) { return ::write(fd, bytes, size); },
            [](int fd) { return ::fsync(fd); }, [](int fd, off_t length) { return ::ftruncate(fd, length); }};
}

AppendResult appendToExistingFile(const QString& path, const QByteArray& bytes, const AppendCalls& calls)
{
    ignoreFileSizeSignal();
    const auto encoded = systemPath(path);
    if (!encoded)
        return AppendResult::Failed;
    // Without O_NONBLOCK, opening a FIFO waits until some other program opens it for reading.
    const int fd = ::open(encoded->constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return AppendResult::Failed;
    const auto result = [&]() -> AppendResult {
        struct stat status {
        };
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || !lockExclusively(fd))
            return AppendResult::Failed;
        const off_t start = currentSize(fd);
        if (start < 0)
            return AppendResult::Failed;
        qint64 written = 0;
        if (writeAll(fd, bytes, calls, written) && calls.sync(fd) == 0)
            return AppendResult::Written;
        if (written == 0)
            return AppendResult::Failed;
        // Cut back only what is certainly ours: if anything was appended after our bytes, leave it all.
        if (currentSize(fd) == start + written && calls.truncate(fd, start) == 0) {
            calls.sync(fd);
            return AppendResult::Failed;
        }
        return AppendResult::NotRestored;
    }();
    // Once fsync has succeeded the line is on the disk, whatever close() says.
    ::close(fd);
    return result;
}

FileRead readRegularFile(const QString& path)
{
    // Without O_NONBLOCK, opening a FIFO waits until some other program opens it for writing.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Unreadable, {}};
    FileRead file;
    struct stat status {
    };
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        file.status = FileRead::Read;
        char buffer[65536];
        while (true) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                file.status = FileRead::Unreadable;
            if (n <= 0)
                break;
            file.bytes.append(buffer, n);
        }
    }
    ::close(fd);
    if (file.status != FileRead::Read)
        file.bytes.clear();
    return file;
}
