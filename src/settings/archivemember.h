#pragma once

#include <QByteArray>

#include <stop_token>

class QIODevice;

// Reading a member of a zip archive is the only work that needs the archive libraries (QuaZip, and
// through it Qt's Core5Compat and bzip2). It lives in a module of its own, loaded only when the program
// first reads an archive, so that start-up never loads them.

struct ArchiveMemberRequest {
    QIODevice* archive = nullptr;
    const char* member = nullptr; // matched ignoring case, as the engine matches names
    qint64 maxBytes = 0;
    int milliseconds = 0;
    const std::stop_token* stop = nullptr;
};

struct ArchiveMemberRead {
    enum Kind {
        Missing, // not in the archive, or not whole: cut short, a checksum that does not match, a method
                 // the engine does not read
        Read,
        TooLarge, // stated larger than maxBytes
        TimedOut,
        Stopped
    } kind = Missing;
    QByteArray data;
};

// The module's one function, by the name it exports.
inline constexpr char ReadArchiveMemberName[] = "glintworkReadArchiveMember";
using ReadArchiveMember = void (*)(const ArchiveMemberRequest& request, ArchiveMemberRead& read);
