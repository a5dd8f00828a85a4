#include "settings/archivemember.h"

#include <QDeadlineTimer>
#include <QIODevice>

#include <quazip.h>
#include <unzip.h>

#include <array>

namespace
{

bool isMember(const char* name, uLong nameSize, const char* member)
{
    const auto size = uLong(qstrlen(member));
    return nameSize == size && qstrnicmp(name, member, size) == 0;
}

// Stored or deflated: the only methods the engine reads.
bool engineReads(const unz_file_info64& info)
{
    return info.compression_method == 0 || info.compression_method == Z_DEFLATED;
}

ArchiveMemberRead readMember(const ArchiveMemberRequest& request)
{
    QuaZip zip(request.archive);
    zip.setAutoClose(false);
    if (!zip.open(QuaZip::mdUnzip))
        return {};
    unzFile archive = zip.getUnzFile();
    // The directory only: every name, nothing of the members.
    unz_file_info64 info{};
    bool holds = false;
    int status = unzGoToFirstFile(archive);
    for (qint64 entry = 1; status == UNZ_OK; ++entry, status = unzGoToNextFile(archive)) {
        if (entry % 1024 == 0 && request.stop->stop_requested())
            return {ArchiveMemberRead::Stopped, {}};
        char name[64];
        if (unzGetCurrentFileInfo64(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            return {};
        if (isMember(name, info.size_filename, request.member)) {
            holds = true;
            break;
        }
    }
    if (!holds || !engineReads(info))
        return {};
    if (info.uncompressed_size > quint64(request.maxBytes))
        return {ArchiveMemberRead::TooLarge, {}};
    // Deflate never grows data by more than a few bytes a block: a member stated larger is broken, and
    // the stated size bounds what is read of the archive.
    if (info.compressed_size > info.uncompressed_size + info.uncompressed_size / 64 + 1024)
        return {};
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return {};
    const QDeadlineTimer deadline(request.milliseconds);
    ArchiveMemberRead read{ArchiveMemberRead::Read, {}};
    read.data.reserve(qsizetype(info.uncompressed_size));
    std::array<char, 65536> chunk{};
    for (;;) {
        if (request.stop->stop_requested() || deadline.hasExpired()) {
            read.kind =
                request.stop->stop_requested() ? ArchiveMemberRead::Stopped : ArchiveMemberRead::TimedOut;
            break;
        }
        const int n = unzReadCurrentFile(archive, chunk.data(), unsigned(chunk.size()));
        if (n == 0)
            break;
        if (n < 0 || read.data.size() + n > request.maxBytes) {
            read.kind = ArchiveMemberRead::Missing;
            break;
        }
        read.data.append(chunk.data(), n);
    }
    // Closing checks the member's checksum once it has been read to its end.
    const bool checked = unzCloseCurrentFile(archive) == UNZ_OK;
    if (read.kind == ArchiveMemberRead::Read &&
        (!checked || read.data.size() != qsizetype(info.uncompressed_size)))
        read.kind = ArchiveMemberRead::Missing;
    if (read.kind != ArchiveMemberRead::Read)
        read.data.clear();
    return read;
}

} // namespace

extern "C" Q_DECL_EXPORT void glintworkReadArchiveMember(const ArchiveMemberRequest& request,
                                                         ArchiveMemberRead& read)
{
    static_assert(std::is_same_v<decltype(&glintworkReadArchiveMember), ReadArchiveMember>);
    read = readMember(request);
}
