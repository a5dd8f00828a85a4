/*
 * Builds game data files for tests: an uncompressed 32-bit TGA image in memory, and a zip archive
 * on disk holding a single member.
 */
#include "support/gamefiles.h"

#include <QDir>
#include <QFileInfo>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

QByteArray tgaFile(const QImage& picture, bool footer)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // The header is 18 bytes. Byte 2 = 2 marks uncompressed true-colour, bytes 12–15 hold width
    // and height low byte first, and byte 16 gives 32 bits per pixel.
    QByteArray data(18, '\0');
    data[2] = 2;
    data[12] = char(image.width() & 0xFF);
    data[13] = char(image.width() >> 8);
    data[14] = char(image.height() & 0xFF);
    data[15] = char(image.height() >> 8);
    data[16] = 32;
    data[17] = 0x28; // eight bits of alpha, first row at the top
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Each pixel is stored blue, green, red, alpha, the order TGA uses.
            for (int channel : {qBlue(line[x]), qGreen(line[x]), qRed(line[x]), qAlpha(line[x])})
                data += char(channel);
        }
    }
    if (footer)
        data += QByteArray(8, '\0') + QByteArrayLiteral("TRUEVISION-XFILE.\0");
    return data;
}

bool writeArchive(const QString& path, const QString& member, const QByteArray& data)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    QuaZipFile out(&zip);
    if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(member)))
        return false;
    const bool written = out.write(data) == data.size();
    out.close();
    zip.close();
    // Success needs every byte written and no zip error after both closes; a folder that cannot be
    // made or an open that fails returns false earlier.
    return written && out.getZipError() == 0 && zip.getZipError() == 0;
}
