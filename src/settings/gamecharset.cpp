#include "settings/gamecharset.h"

#include "settings/gameinstall.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSet>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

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

struct Member {
    CharsetResult result = CharsetResult::NotFound;
    QByteArray data;
};

// The member of one archive, if the archive can be opened and holds it; names in an archive ignore case,
// as the engine's do.
std::optional<Member> readMember(const QString& archivePath, const QString& member)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QuaZip zip(&file);
    zip.setAutoClose(false);
    if (!zip.open(QuaZip::mdUnzip))
        return std::nullopt;
    if (!zip.setCurrentFile(member, QuaZip::csInsensitive) || !zip.hasCurrentFile())
        return std::nullopt;
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info))
        return Member{CharsetResult::Unreadable, {}};
    if (info.uncompressedSize > quint64(MaxCharsetBytes))
        return Member{CharsetResult::TooLarge, {}};
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return Member{CharsetResult::Unreadable, {}};
    // The size the archive states is not trusted: one byte past the limit tells a larger member.
    QByteArray data = entry.read(MaxCharsetBytes + 1);
    if (data.size() > MaxCharsetBytes)
        return Member{CharsetResult::TooLarge, {}};
    if (entry.getZipError() != UNZ_OK || data.size() != qsizetype(info.uncompressedSize))
        return Member{CharsetResult::Unreadable, {}};
    return Member{CharsetResult::Found, data};
}

bool isCharsetSize(QSize size)
{
    return size.width() >= GridCells && size.height() >= GridCells && size.width() <= MaxCharsetSide &&
           size.height() <= MaxCharsetSide && size.width() % GridCells == 0 && size.height() % GridCells == 0;
}

QImage decodedCharset(const QByteArray& data)
{
    QByteArray tga = withTgaFooter(data);
    QBuffer buffer(&tga);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "tga");
    reader.setDecideFormatFromContent(false);
    if (!isCharsetSize(reader.size()))
        return {};
    return reader.read();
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

QStringList gameArchives(const QStringList& folders)
{
    QStringList archives;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        QStringList names =
            QDir(folder).entryList({QStringLiteral("*.pk3")}, QDir::Files | QDir::Readable, QDir::NoSort);
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (const QString& name : names) {
            const QString path = QDir(folder).filePath(name);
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

FoundCharset findGameCharset(const QStringList& archives)
{
    const QString member = QString::fromLatin1(CharsetMember);
    for (auto archive = archives.crbegin(); archive != archives.crend(); ++archive) {
        const std::optional<Member> found = readMember(*archive, member);
        if (!found)
            continue;
        if (found->result != CharsetResult::Found)
            return {found->result, {}, *archive};
        const GameCharset charset(decodedCharset(found->data));
        if (charset.isNull())
            return {CharsetResult::Unreadable, {}, *archive};
        return {CharsetResult::Found, charset, *archive};
    }
    return {};
}
