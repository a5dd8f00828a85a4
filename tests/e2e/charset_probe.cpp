// Compares a name as the game view draws it with the same name in the engine's own screenshot, glyph by
// glyph: the same characters in the same colours, the same shapes once both are scaled to one size.
//
//   charset_probe ENGINE_SHOT.tga VIEW_SHOT.png VIEW_TOP CODE
//
// ENGINE_SHOT is the engine's screenshot (uncompressed TGA, 640 x 480) with the name on one of its text
// lines at the top; VIEW_SHOT a picture of the main window whose rows from VIEW_TOP down are the game
// view; CODE the name's code. Prints each glyph's difference; exits with 1 when a check fails.
#include "name/gamerules.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace
{

// Each glyph is scaled to this grid of coverage values, whatever size either picture draws it at.
constexpr int GridWidth = 8;
constexpr int GridHeight = 12;
// The engine draws text in lines of 16 pixels at 640 x 480.
constexpr int EngineLine = 16;
constexpr int EngineLines = 4;
// Most a glyph's coverage may differ from the engine's, on average over the grid (0 to 1). The engine
// squeezes the 16 x 16 glyph into 8 x 16 pixels and filters it over the map behind it: an edge may move
// by one engine pixel, an eighth of a glyph's width, and each glyph has about four such edges a row.
constexpr double Tolerance = 0.2;

struct Glyph {
    int left = 0, right = 0; // columns, inclusive
    int colourIndex = -1;
    QList<double> grid;
};

QTextStream out(stdout);

// The colour index whose colour the pixel shows with at least 60 % coverage over a dark background, or
// -1. Over black (the view) a pixel is coverage times the colour; over the map the background adds little.
int inkColour(QRgb pixel, const QList<int>& indices)
{
    for (int index : indices) {
        const Colour colour = gameColour(index);
        const int channels[3] = {int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF)};
        const int shown[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
        bool close = true;
        for (int c = 0; c < 3; ++c)
            close = close && qAbs(shown[c] - channels[c]) < 102;
        if (close)
            return index;
    }
    return -1;
}

// The glyphs of one band of rows: runs of columns holding ink, each with its colour and its coverage
// scaled to the grid (the band's inked rows make the glyph's height, the run its width).
QList<Glyph> glyphsIn(const QImage& image, QRect band, const QList<int>& indices)
{
    QImage ink(band.size(), QImage::Format_Grayscale8);
    ink.fill(0);
    QList<int> colourOf(band.width(), -1);
    QList<QHash<int, int>> votes(band.width());
    int top = band.height(), bottom = -1;
    for (int y = 0; y < band.height(); ++y) {
        for (int x = 0; x < band.width(); ++x) {
            const int index = inkColour(image.pixel(band.x() + x, band.y() + y), indices);
            if (index < 0)
                continue;
            ink.setPixel(x, y, 255);
            ++votes[x][index];
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    QList<Glyph> glyphs;
    for (int x = 0; x < band.width();) {
        if (votes[x].isEmpty()) {
            ++x;
            continue;
        }
        Glyph glyph;
        glyph.left = x;
        QHash<int, int> colours;
        while (x < band.width() && !votes[x].isEmpty()) {
            for (auto vote = votes[x].cbegin(); vote != votes[x].cend(); ++vote)
                colours[vote.key()] += vote.value();
            ++x;
        }
        glyph.right = x - 1;
        int best = 0;
        for (auto colour = colours.cbegin(); colour != colours.cend(); ++colour) {
            if (colour.value() > best) {
                best = colour.value();
                glyph.colourIndex = colour.key();
            }
        }
        const QImage cut =
            ink.copy(glyph.left, top, glyph.right - glyph.left + 1, bottom - top + 1)
                .scaled(GridWidth, GridHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int gy = 0; gy < GridHeight; ++gy)
            for (int gx = 0; gx < GridWidth; ++gx)
                glyph.grid.append(qGray(cut.pixel(gx, gy)) / 255.0);
        glyphs.append(glyph);
    }
    return glyphs;
}

double difference(const Glyph& a, const Glyph& b)
{
    double sum = 0;
    for (qsizetype i = 0; i < a.grid.size(); ++i)
        sum += qAbs(a.grid[i] - b.grid[i]);
    return sum / double(a.grid.size());
}

std::optional<QImage> engineShot(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The engine writes a TGA without the footer that Qt's reader looks for.
    QByteArray data = file.readAll() + QByteArray(8, '\0') + QByteArrayLiteral("TRUEVISION-XFILE.\0");
    QImage image = QImage::fromData(data, "tga");
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 5) {
        std::fputs("usage: charset_probe ENGINE_SHOT.tga VIEW_SHOT.png VIEW_TOP CODE\n", stderr);
        return 2;
    }
    const std::optional<QImage> engine = engineShot(arguments[1]);
    const QImage view(arguments[2]);
    const int viewTop = arguments[3].toInt();
    const QList<DrawnCharacter> name = drawnCharacters(arguments[4]);
    if (!engine || view.isNull() || viewTop <= 0 || viewTop >= view.height()) {
        std::fputs("charset_probe: cannot read the pictures\n", stderr);
        return 2;
    }
    QList<int> indices;
    QString characters;
    for (const DrawnCharacter& c : name) {
        characters += c.character;
        if (!indices.contains(c.colourIndex))
            indices.append(c.colourIndex);
    }

    // The engine's line that shows the name: the first whose glyphs in the name's colours are as many.
    QList<Glyph> engineGlyphs;
    for (int line = 0; line < EngineLines && engineGlyphs.size() != name.size(); ++line)
        engineGlyphs = glyphsIn(*engine, QRect(0, line * EngineLine, engine->width(), EngineLine), indices);
    // The view's name row lies above its grey status line; only the name is in the name's colours.
    const QList<Glyph> viewGlyphs =
        glyphsIn(view, QRect(0, viewTop, view.width(), view.height() - viewTop), indices);
    out << "characters: " << characters << "; the engine shows " << engineGlyphs.size()
        << " glyphs, the view " << viewGlyphs.size() << Qt::endl;
    if (engineGlyphs.size() != name.size() || viewGlyphs.size() != name.size()) {
        out << "FAIL: not one glyph a character" << Qt::endl;
        return 1;
    }
    bool pass = true;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const double own = difference(viewGlyphs[i], engineGlyphs[i]);
        // The nearest of the engine's other characters, to show that the shapes tell characters apart.
        double other = 1.0;
        QString nearest;
        for (qsizetype j = 0; j < name.size(); ++j) {
            if (name[j].character != name[i].character &&
                difference(viewGlyphs[i], engineGlyphs[j]) < other) {
                other = difference(viewGlyphs[i], engineGlyphs[j]);
                nearest = name[j].character;
            }
        }
        const bool colours = viewGlyphs[i].colourIndex == name[i].colourIndex &&
                             engineGlyphs[i].colourIndex == name[i].colourIndex;
        const bool ok = colours && own <= Tolerance && own < other;
        out << name[i].character << ": colour " << name[i].colourIndex << ", view "
            << viewGlyphs[i].colourIndex << ", engine " << engineGlyphs[i].colourIndex << "; difference "
            << QString::number(own, 'f', 3) << ", nearest other character " << nearest << " "
            << QString::number(other, 'f', 3) << (ok ? " ok" : " FAIL") << Qt::endl;
        pass = pass && ok;
    }
    out << (pass ? "PASS" : "FAIL") << ": tolerance " << Tolerance << Qt::endl;
    return pass ? 0 : 1;
}
