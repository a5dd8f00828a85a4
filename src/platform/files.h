#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include <sys/types.h>

class QFile;

// A path as the system will take it, or nothing when the system would take another one: a path holding
// a NUL (the system would stop there), one that does not survive the file name encoding, or one longer
// than the system takes.
[[nodiscard]] std::optional<QByteArray> systemPath(const QString& path);

enum class AppendResult {
    Written,     // the bytes are on the disk
    Failed,      // nothing was appended: the file holds its old bytes exactly
    NotRestored, // the append failed part way and the file could not be cut back: it may end in a partial
                 // line
    TooLarge     // nothing was appended: with the bytes the file would have reached its size limit
};

// The system calls that can fail part way through an append, so that tests can make them fail.
struct AppendCalls {
    std::function<ssize_t(int fd, const char* bytes, size_t size)> write;
    std::function<int(int fd)> sync;
    std::function<int(int fd, off_t length)> truncate;
};

[[nodiscard]] AppendCalls systemAppendCalls();

struct AppendLimits {
    // The file with the appended bytes must stay below this many bytes.
    qint64 sizeBelow = std::numeric_limits<qint64>::max();
    // Until when to wait for a lock that another program holds; one deadline can serve several appends.
    QDeadlineTimer lockDeadline = QDeadlineTimer(1000);
};

// Appends bytes to a regular file that must already exist; never creates one and never waits on it
// (a FIFO or a device is refused). Holds an exclusive advisory lock while it writes, and checks the size
// limit under it. On failure it cuts the file back only while the file still ends exactly where its own
// bytes end, so it never removes bytes that another writer appended.
[[nodiscard]] AppendResult appendToExistingFile(const QString& path, const QByteArray& bytes,
                                                const AppendCalls& calls = systemAppendCalls(),
                                                const AppendLimits& limits = {});

// What tells one version of a file from the next: a file replaced or rewritten has another identity.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long changedNs = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Nothing when there is no file there (or it cannot be looked at).
[[nodiscard]] std::optional<FileIdentity> fileIdentity(const QString& path);

// An exclusive advisory lock on a folder, held until the object is destroyed. Every user of the lock in
// any program, this one's other windows included, waits for it.
class FolderLock
{
public:
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Makes the folder if needed. Nothing when it cannot be made or the lock is not free within waitMs.
    [[nodiscard]] static std::unique_ptr<FolderLock> acquire(const QString& folder, int waitMs);

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

struct FileRead {
    enum Status { Read, Missing, Unreadable, NotAFile } status = Unreadable;
    QByteArray bytes;       // at most the limit
    bool pastLimit = false; // the file holds more than the limit (or said so when it was opened)
    qint64 size = 0;        // as the file said when it was opened; a file in /proc says 0
};

// At most `limit` bytes of a regular file. A FIFO, a device or a folder is not a file and nothing waits
// on it; a file that grows while it is read is read no further than the limit.
[[nodiscard]] FileRead readRegularFile(const QString& path, qsizetype limit);

// Whether the path lies in a file system that the kernel makes up (/proc, /sys): what looks like folders
// and files there are the system's, never a game's.
[[nodiscard]] bool isKernelFileSystem(const QString& path);

// What tells whether a file changed since it was last read: its size and the time it was last written.
struct FileStamp {
    qint64 size = 0;
    long long modifiedNs = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of a regular file, links followed; nothing for a FIFO, a device, a socket or a folder.
[[nodiscard]] std::optional<FileStamp> regularFileStamp(const QString& path);

// Opens a regular file for reading, links followed, without ever waiting on it: anything else (a FIFO, a
// device, a socket, a folder) is refused, and opened only where it took the place of a regular file
// between the look and the open. The stamp is the opened file's.
[[nodiscard]] bool openRegularFile(QFile& file, const QString& path, FileStamp* stamp = nullptr);
