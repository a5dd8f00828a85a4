#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// An uncompressed 32-bit TGA, rows top down, as the game's tools write one; with or without the footer
// of the format's second version.
[[nodiscard]] QByteArray tgaFile(const QImage& picture, bool footer);

// Writes a zip archive (a .pk3) at the path, its folder made first, holding the one member. False when it
// could not be written.
[[nodiscard]] bool writeArchive(const QString& path, const QString& member, const QByteArray& data);
