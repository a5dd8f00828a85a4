#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>

#include <cerrno>
#include <climits>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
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
// longer than that belongs to something else, and the player is told rather than kept waiting. A free
// lock is taken even once the deadline has passed.
bool lockExclusively(int fd, const QDeadlineTimer& deadline)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return false;
        QThread::msleep(unsigned(left < 0 ? LockRetryMs : std::min<qint64>(left, LockRetryMs)));
    }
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
    if (!lockExclusively(fd, QDeadlineTimer(waitMs))) {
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

AppendResult appendToExistingFile(const QString& path, const QByteArray& bytes, const AppendCalls& calls,
                                  const AppendLimits& limits)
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
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
            !lockExclusively(fd, limits.lockDeadline))
            return AppendResult::Failed;
        const off_t start = currentSize(fd);
        if (start < 0)
            return AppendResult::Failed;
        if (start >= limits.sizeBelow - bytes.size())
            return AppendResult::TooLarge;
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

FileRead readRegularFile(const QString& path, qsizetype limit)
{
    const auto encoded = systemPath(path);
    if (!encoded)
        return {FileRead::Missing, {}};
    // Without O_NONBLOCK, opening a FIFO waits until some other program opens it for writing.
    const int fd = ::open(encoded->constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Unreadable, {}};
    FileRead file;
    struct stat status {
    };
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return file;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return {FileRead::NotAFile, {}};
    }
    file.status = FileRead::Read;
    file.size = status.st_size;
    file.pastLimit = status.st_size > limit;
    // Never more than the file said it held when it was small: a file in /proc says 0 and is read in
    // pieces up to the limit.
    file.bytes.resize(std::min<qint64>(limit, status.st_size > 0 ? status.st_size : 65536));
    qsizetype filled = 0;
    while (filled < limit) {
        if (filled == file.bytes.size())
            file.bytes.resize(std::min<qsizetype>(limit, filled * 2));
        const ssize_t n = ::read(fd, file.bytes.data() + filled, size_t(file.bytes.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            file.status = FileRead::Unreadable;
        if (n <= 0)
            break;
        filled += n;
    }
    if (file.status == FileRead::Read && filled == limit && !file.pastLimit) {
        // One more byte tells a file that grew, or one in /proc, from one that is exactly the limit.
        char more = 0;
        ssize_t n = 0;
        do
            n = ::read(fd, &more, 1);
        while (n < 0 && errno == EINTR);
        file.pastLimit = n > 0;
    }
    ::close(fd);
    if (file.status != FileRead::Read)
        return {file.status, {}};
    file.bytes.truncate(filled);
    return file;
}

bool isKernelFileSystem(const QString& path)
{
    constexpr long ProcMagic = 0x9fa0;
    constexpr long SysMagic = 0x62656572;
    const auto encoded = systemPath(path);
    struct statfs status {
    };
    if (!encoded || ::statfs(encoded->constData(), &status) != 0)
        return false;
    return long(status.f_type) == ProcMagic || long(status.f_type) == SysMagic;
}

namespace
{

FileStamp stampOf(const struct stat& status)
{
    return {status.st_size, status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

} // namespace

std::optional<FileStamp> regularFileStamp(const QString& path)
{
    const auto encoded = systemPath(path);
    struct stat status {
    };
    if (!encoded || ::stat(encoded->constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return stampOf(status);
}

bool openRegularFile(QFile& file, const QString& path, FileStamp* stamp)
{
    const auto encoded = systemPath(path);
    if (!encoded || !regularFileStamp(path))
        return false;
    // Without O_NONBLOCK, opening a FIFO put there since the look waits until some program writes to it.
    const int fd = ::open(encoded->constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    if (stamp)
        *stamp = stampOf(status);
    return true;
}
