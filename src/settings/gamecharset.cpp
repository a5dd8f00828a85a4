#include "settings/gamecharset.h"

#include "settings/archivemember.h"
#include "settings/gameinstall.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLibrary>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <optional>

namespace
{

constexpr int GridCells = 16;
// Four times the game's own 256 x 256 in each direction.
constexpr int MaxCharsetSide = 1024;

// Qt reads a TGA only with the footer of the format's second version, which the game's tools often
// leave out; without it the file is still a whole TGA.
const QByteArray TgaSignature = QByteArrayLiteral("TRUEVISION-XFILE.\0");

QByteArray withTgaFooter(QByteArray data)
{
    if (!data.endsWith(TgaSignature))
        data += QByteArray(8, '\0') + TgaSignature;
    return data;
}

bool isCharsetSize(QSize size)
{
    return size.width() >= GridCells && size.height() >= GridCells && size.width() <= MaxCharsetSide &&
           size.height() <= MaxCharsetSide && size.width() % GridCells == 0 && size.height() % GridCells == 0;
}

// Whether the TGA holds every pixel its header promises: Qt's reader fills a cut-short picture with
// nothing and still calls it read.
bool tgaIsWhole(const QByteArray& tga)
{
    constexpr int HeaderSize = 18;
    if (tga.size() < HeaderSize)
        return false;
    const auto byte = [&](qsizetype at) { return qsizetype(uchar(tga[at])); };
    const qsizetype colourMapBytes = byte(1) ? (byte(5) | byte(6) << 8) * ((byte(7) + 7) / 8) : 0;
    const qsizetype pixels = (byte(12) | byte(13) << 8) * (byte(14) | byte(15) << 8);
    const qsizetype pixelBytes = (byte(16) + 7) / 8;
    qsizetype at = HeaderSize + byte(0) + colourMapBytes;
    switch (byte(2)) {
    case 1: // colour-mapped, true-colour, grey
    case 2:
    case 3:
        return at + pixels * pixelBytes <= tga.size();
    case 9: // the same, run-length encoded: packets of a repeated pixel or of raw pixels
    case 10:
    case 11:
        for (qsizetype done = 0; done < pixels;) {
            if (at >= tga.size())
                return false;
            const qsizetype packet = byte(at), count = (packet & 0x7F) + 1;
            at += 1 + (packet & 0x80 ? 1 : count) * pixelBytes;
            done += count;
        }
        return at <= tga.size();
    default:
        return false;
    }
}

// Some pixel the game would draw: not clear, not black.
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > 0 && (line[x] & RGB_MASK) != 0)
                return true;
    }
    return false;
}

// The charset only when it decodes whole to a grid of cells with some ink in it.
QImage decodedCharset(const QByteArray& data)
{
    if (!tgaIsWhole(data))
        return {};
    QByteArray tga = withTgaFooter(data);
    QBuffer buffer(&tga);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "tga");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!isCharsetSize(size))
        return {};
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (image.size() != size || !hasInk(image))
        return {};
    return image;
}

// What one archive told about the charset.
struct ArchiveLook {
    enum Kind {
        Without, // no charset the engine can read: the search goes on
        Decided, // the charset the engine takes, whatever came of reading it
        TimedOut,
        Stopped
    } kind = Without;
    FoundCharset found;
};

// The module that reads archives, loaded once, at the first search; nothing when it is not installed.
ReadArchiveMember archiveReader()
{
    static const ReadArchiveMember reader = []() -> ReadArchiveMember {
        // Beside the program as installed (bin/ and lib/), and in the build tree.
        const QString program = QCoreApplication::applicationDirPath();
        const QString folder = QStringLiteral(GLINTWORK_ARCHIVES_FOLDER);
        for (const QString& candidate :
             {program + QStringLiteral("/../") + folder, program + u'/' + folder}) {
            QLibrary module(candidate + QStringLiteral("/glintwork_archives"));
            if (const auto read = reinterpret_cast<ReadArchiveMember>(module.resolve(ReadArchiveMemberName)))
                return read;
        }
        qWarning("The game's charset cannot be read: the module glintwork_archives is missing.");
        return nullptr;
    }();
    return reader;
}

ArchiveLook lookInArchive(const QString& path, const std::stop_token& stop, const MemberLimits& limits,
                          FileStamp* stamp)
{
    const ReadArchiveMember read = archiveReader();
    QFile file;
    if (!read || !openRegularFile(file, path, stamp))
        return {};
    ArchiveMemberRead member;
    read({&file, CharsetMember, limits.bytes, limits.milliseconds, &stop}, member);
    switch (member.kind) {
    case ArchiveMemberRead::Missing:
        return {};
    case ArchiveMemberRead::TimedOut:
        return {ArchiveLook::TimedOut, {}};
    case ArchiveMemberRead::Stopped:
        return {ArchiveLook::Stopped, {}};
    case ArchiveMemberRead::TooLarge:
        return {ArchiveLook::Decided, {CharsetResult::TooLarge, {}, path}};
    case ArchiveMemberRead::Read:
        break;
    }
    const GameCharset charset(decodedCharset(member.data));
    if (charset.isNull())
        return {ArchiveLook::Decided, {CharsetResult::Unreadable, {}, path}};
    return {ArchiveLook::Decided, {CharsetResult::Found, charset, path}};
}

// The game multiplies each channel of the texture by the colour's.
QImage tinted(QImage glyph, const QColor& colour)
{
    const int red = colour.red(), green = colour.green(), blue = colour.blue(), alpha = colour.alpha();
    for (int y = 0; y < glyph.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(qRed(p) * red / 255, qGreen(p) * green / 255, qBlue(p) * blue / 255,
                            qAlpha(p) * alpha / 255);
        }
    }
    return glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QStringList systemGameFolders(Game game)
{
#ifdef Q_OS_LINUX
    // Debian's packages: the engine's base folder, which links each archive from the data folder.
    switch (game) {
    case Game::Quake3:
        return {QStringLiteral("/usr/lib/ioquake3/baseq3"), QStringLiteral("/usr/share/games/quake3/baseq3")};
    case Game::OpenArena:
        return {QStringLiteral("/usr/lib/openarena/baseoa"),
                QStringLiteral("/usr/share/games/openarena/baseoa")};
    }
#else
    // A platform constant: elsewhere the game is only where the player installed it.
    Q_UNUSED(game);
#endif
    return {};
}

QStringList gameFolders(const GameInstall& install, const QStringList& systemFolders)
{
    QStringList folders = systemFolders;
    if (!install.root.isEmpty())
        folders.append(install.root + install.baseFolder);
    return folders;
}

bool engineArchiveOrder(const QString& a, const QString& b)
{
    // The engine compares the names' bytes as its own signed chars, letters in upper case, and takes
    // a backslash and ":" as "/".
    const auto comparable = [](char c) -> int {
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 'A';
        if (c == '\\' || c == ':')
            return '/';
        return static_cast<signed char>(c);
    };
    const QByteArray left = QFile::encodeName(a), right = QFile::encodeName(b);
    return std::lexicographical_compare(left.cbegin(), left.cend(), right.cbegin(), right.cend(),
                                        [&](char x, char y) { return comparable(x) < comparable(y); });
}

QStringList gameArchives(const QStringList& folders)
{
    QStringList archives;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        QStringList names = QDir(folder).entryList({QStringLiteral("*.pk3")}, QDir::Files, QDir::NoSort);
        std::sort(names.begin(), names.end(), engineArchiveOrder);
        for (const QString& name : names) {
            const QString path = QDir(folder).filePath(name);
            // A link to a FIFO or a device passes the folder's filter: the target must be a regular file.
            if (!regularFileStamp(path))
                continue;
            const QString real = QFileInfo(path).canonicalFilePath();
            if (!seen.contains(real)) {
                seen.insert(real);
                archives.append(path);
            }
        }
    }
    return archives;
}

GameCharset::GameCharset(const QImage& image)
{
    if (isCharsetSize(image.size()))
        image_ = image.convertToFormat(QImage::Format_ARGB32);
}

QSize GameCharset::cellSize() const
{
    return image_.size() / GridCells;
}

QImage GameCharset::glyph(uchar byte, const QColor& colour) const
{
    if (isNull())
        return {};
    const QSize cell = cellSize();
    return tinted(image_.copy(byte % GridCells * cell.width(), byte / GridCells * cell.height(), cell.width(),
                              cell.height()),
                  colour);
}

QImage GameCharset::drawName(const QList<DrawnCharacter>& characters, int glyphSize) const
{
    if (isNull() || characters.isEmpty() || glyphSize <= 0)
        return {};
    const int shadow = shadowOffset(glyphSize);
    QImage name(int(characters.size()) * glyphSize + shadow, glyphSize + shadow,
                QImage::Format_ARGB32_Premultiplied);
    name.fill(Qt::transparent);
    const QSize cell = cellSize();
    const bool wholeMultiple = glyphSize % cell.width() == 0 && glyphSize % cell.height() == 0;
    const Qt::TransformationMode mode = wholeMultiple ? Qt::FastTransformation : Qt::SmoothTransformation;
    const auto scaled = [&](const QImage& glyph) {
        return glyph.scaled(glyphSize, glyphSize, Qt::IgnoreAspectRatio, mode);
    };
    QPainter painter(&name);
    // The game draws the whole shadow first, then the name over it.
    for (qsizetype i = 0; i < characters.size(); ++i)
        painter.drawImage(int(i) * glyphSize + shadow, shadow,
                          scaled(glyph(charsetByte(characters[i].character), Qt::black)));
    for (qsizetype i = 0; i < characters.size(); ++i) {
        // Colour keeps red in its lowest byte.
        const Colour colour = gameColour(characters[i].colourIndex);
        const QColor tint(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
        painter.drawImage(int(i) * glyphSize, 0, scaled(glyph(charsetByte(characters[i].character), tint)));
    }
    return name;
}

uchar charsetByte(const QString& character)
{
    const char32_t code = character.isEmpty() ? U'.' : character.toUcs4().value(0, U'.');
    return code <= 0xFF ? uchar(code) : uchar('.');
}

int shadowOffset(int glyphSize)
{
    return std::max(1, (glyphSize + 4) / 8);
}

int glyphSizeFor(QSize cell, int rowPixels)
{
    const int side = std::max(cell.width(), cell.height());
    if (side <= 0 || rowPixels <= 0)
        return 0;
    // Glyph and shadow: the glyph takes eight ninths of the row.
    const int room = std::max(1, rowPixels * 8 / 9);
    const int multiple = room / side * side;
    return multiple * 4 >= room * 3 ? multiple : room;
}

std::optional<CharsetArchiveCache::Entry> CharsetArchiveCache::find(const QString& archive,
                                                                    const FileStamp& stamp) const
{
    const QMutexLocker lock(&mutex_);
    const auto entry = entries_.constFind(archive);
    if (entry == entries_.cend() || entry->stamp != stamp)
        return std::nullopt;
    return *entry;
}

void CharsetArchiveCache::insert(const QString& archive, const Entry& entry)
{
    const QMutexLocker lock(&mutex_);
    entries_.insert(archive, entry);
}

FoundCharset findGameCharset(const QStringList& archives, std::stop_token stop, CharsetArchiveCache* cache,
                             const MemberLimits& limits)
{
    for (auto archive = archives.crbegin(); archive != archives.crend(); ++archive) {
        if (stop.stop_requested())
            return {CharsetResult::Stopped, {}, {}};
        const std::optional<FileStamp> now = regularFileStamp(*archive);
        if (!now)
            continue;
        if (const auto known = cache ? cache->find(*archive, *now) : std::nullopt) {
            if (known->decided)
                return known->found;
            continue;
        }
        // Remembered as the file was when it was opened.
        FileStamp stamp = *now;
        const ArchiveLook look = lookInArchive(*archive, stop, limits, &stamp);
        switch (look.kind) {
        case ArchiveLook::Stopped:
            return {CharsetResult::Stopped, {}, {}};
        case ArchiveLook::TimedOut: // may read in time once the machine is less busy: not remembered
            continue;
        case ArchiveLook::Without:
        case ArchiveLook::Decided:
            if (cache)
                cache->insert(*archive, {stamp, look.kind == ArchiveLook::Decided, look.found});
            if (look.kind == ArchiveLook::Decided)
                return look.found;
            continue;
        }
    }
    return {};
}
