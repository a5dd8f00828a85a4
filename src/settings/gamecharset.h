#pragma once

#include "name/gamerules.h"
#include "platform/files.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <stop_token>

struct GameInstall;

// The image the game draws its text from, as the engine finds it in the game's archives.
inline constexpr char CharsetMember[] = "gfx/2d/bigchars.tga";
// A charset four times as fine as the game's own in each direction is still read; anything larger is
// not a charset.
inline constexpr qint64 MaxCharsetBytes = 4 * 1024 * 1024 + 1024;

// The folders where the system keeps the game's own files (Debian's packages and the engine's base
// folder), searched before the root folder's base folder.
[[nodiscard]] QStringList systemGameFolders(Game game);

// The game folders the engine searches, in its order: the system's, then the root folder's base folder,
// whose archives come later and so win.
[[nodiscard]] QStringList gameFolders(const GameInstall& install, const QStringList& systemFolders);

// The archives (.pk3, any case) of the folders in the engine's order: folder by folder, each folder's by
// name as the engine compares names (upper case, so "_" comes after the letters). Only regular files,
// links followed, are archives. A file the same archive reached through another folder counts once,
// where it first came.
[[nodiscard]] QStringList gameArchives(const QStringList& folders);

// Whether the engine puts archive a before archive b within one folder.
[[nodiscard]] bool engineArchiveOrder(const QString& a, const QString& b);

// The game's charset: a grid of 16 x 16 cells, one per byte (row byte / 16, column byte % 16), white
// glyphs whose alpha the game tints with the colour in force.
class GameCharset
{
public:
    GameCharset() = default;
    // A null charset unless the image is a grid of whole cells.
    explicit GameCharset(const QImage& image);

    [[nodiscard]] bool isNull() const { return image_.isNull(); }
    [[nodiscard]] QSize cellSize() const;
    // The cell of the byte, tinted as the game tints it (each channel times the colour's).
    [[nodiscard]] QImage glyph(uchar byte, const QColor& colour) const;
    // The characters as the game draws a name: each the glyph of its byte in its game colour, square at
    // glyphSize pixels, over the black drop shadow the game puts an eighth of a glyph below and right.
    // A multiple of the cell is scaled pixel for pixel, any other size smoothly.
    [[nodiscard]] QImage drawName(const QList<DrawnCharacter>& characters, int glyphSize) const;

private:
    QImage image_; // ARGB32, not premultiplied: tinting works on the plain channels
};

// The byte the game draws for a character: Latin-1, anything else as ".", as a server sends it.
[[nodiscard]] uchar charsetByte(const QString& character);

// The drop shadow's offset for a glyph of this size (the game's is 2 pixels at 16).
[[nodiscard]] int shadowOffset(int glyphSize);

// The glyph size for a row of rowPixels device pixels (glyph and shadow): the largest whole multiple of
// the cell that fits, while that fills at least three quarters of the row; otherwise the row, smoothly.
[[nodiscard]] int glyphSizeFor(QSize cell, int rowPixels);

// Why no charset came back: for tests and diagnostics; the program says nothing about it.
enum class CharsetResult { Found, NotFound, TooLarge, Unreadable, Stopped };

struct FoundCharset {
    CharsetResult result = CharsetResult::NotFound;
    GameCharset charset;
    QString archive; // the archive it came from
};

// How far the search reads the one member it reads.
struct MemberLimits {
    qint64 bytes = MaxCharsetBytes;
    int milliseconds = 3000;
};

// What the search learnt of each archive, kept by the archive's name, size and time, so that an archive
// that has not changed is never read again. Shared safely between threads.
class CharsetArchiveCache
{
public:
    struct Entry {
        FileStamp stamp;
        bool decided = false; // the archive holds the charset the engine takes: found says what came of it
        FoundCharset found;
    };

    [[nodiscard]] std::optional<Entry> find(const QString& archive, const FileStamp& stamp) const;
    void insert(const QString& archive, const Entry& entry);

private:
    mutable QMutex mutex_;
    QHash<QString, Entry> entries_;
};

// The charset from the last of the archives that holds it, as the engine takes it. Only directories are
// read until that one member, and only a stored or deflated member (the engine reads no other), bounded
// in bytes and time; an archive that cannot be opened, or whose member fails, is cut short or takes too
// long, is passed over like one without it. A charset that does not decode whole, to a grid of cells with
// some ink, is Unreadable. Nothing is written. A stop request ends the search within moments (Stopped).
[[nodiscard]] FoundCharset findGameCharset(const QStringList& archives, std::stop_token stop = {},
                                           CharsetArchiveCache* cache = nullptr,
                                           const MemberLimits& limits = {});
