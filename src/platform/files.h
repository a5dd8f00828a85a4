#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/types.h>

enum class AppendResult {
    Written,    // the bytes are on the disk
    Failed,     // nothing was appended: the file holds its old bytes exactly
    NotRestored // the append failed part way and the file could not be cut back: it may end in a partial line
};

// The system calls that can fail part way through an append, so that tests can make them fail.
struct AppendCalls {
    std::function<ssize_t(int fd, const char* bytes, size_t size)> write;
    std::function<int(int fd)> sync;
    std::function<int(int fd, off_t length)> truncate;
};

[[nodiscard]] AppendCalls systemAppendCalls();

// Appends bytes to a regular file that must already exist; never creates one and never waits on it
// (a FIFO or a device is refused). Holds an exclusive advisory lock while it writes. On failure it cuts
// the file back only while the file still ends exactly where its own bytes end, so it never removes
// bytes that another writer appended.
[[nodiscard]] AppendResult appendToExistingFile(const QString& path, const QByteArray& bytes,
                                                const AppendCalls& calls = systemAppendCalls());

struct FileRead {
    enum Status { Read, Missing, Unreadable } status = Unreadable;
    QByteArray bytes;
};

// The whole content of a regular file; a FIFO, a device or a folder is unreadable, and nothing waits.
[[nodiscard]] FileRead readRegularFile(const QString& path);
