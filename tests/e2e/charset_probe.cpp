// Compares a name as the game view draws it with the same name in the engine's own screenshot, glyph by
// glyph: the same characters in the same colours, the same shapes once both are scaled to one size.
//
//   charset_probe ENGINE_SHOT.tga VIEW_SHOT.png VIEW_TOP CODE [ENGINE_AREA]
//
// ENGINE_SHOT is the engine's screenshot (uncompressed TGA, 640 x 480) with the name on one of its text
// lines at the top, or in ENGINE_AREA ("x,y,width,height": the name's place on the scoreboard); VIEW_SHOT
// a picture of the main window whose rows from VIEW_TOP down are the game view; CODE the name's code, as
// OpenArena's game module draws it. Prints each glyph's difference; exits with 1 when a check fails.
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
// A pixel at least this much covered is ink; a cell of the grid at least this much is part of the glyph.
constexpr double InkCoverage = 0.5;
// The engine draws text in lines of 16 pixels at 640 x 480.
constexpr int EngineLine = 16;
constexpr int EngineLines = 4;
// Most a glyph may differ from the engine's: the share of the two glyphs' inked grid cells that only one
// of them has. The engine squeezes each 16 x 16 glyph into 8 x 16 pixels and filters it, which loses a
// stroke one glyph pixel wide (the middle of OpenArena's "w": 4 of its 30 cells, 0.13), while the closest
// two different letters of the name, "i" and "l", differ by only the gap under the dot of the "i" (0.17).
constexpr double Tolerance = 0.15;
// On the scoreboard the engine blends each glyph's edge with the blue bar behind the player's own row,
// which thins a stroke by a pixel here and there: the name's "^" differs by up to 0.23 from one place to
// the next, while the closest two different characters of the name differ by 0.55.
constexpr double ScoreboardTolerance = 0.3;

struct Glyph {
    int left = 0, right = 0; // columns, inclusive
    int colourIndex = -1;
    QList<double> grid;
};

QTextStream out(stdout);

// How much of the pixel the colour covers (0 to 1): its own channels above the others, so that white,
// grey and the dark map behind the engine's text count for little; over black it is the glyph's alpha.
// A channel partly lit (orange's green) counts as dark by how far it is from its share of the light.
double coverage(QRgb pixel, int colourIndex)
{
    const Colour colour = gameColour(colourIndex);
    const int channels[3] = {int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF)};
    const int shown[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    int lit = 255;
    for (int c = 0; c < 3; ++c) {
        if (channels[c] > 127)
            lit = std::min(lit, shown[c]);
    }
    int dark = 0;
    for (int c = 0; c < 3; ++c) {
        if (channels[c] <= 127)
            dark = std::max(dark, std::abs(shown[c] - lit * channels[c] / 255));
    }
    return std::clamp((lit - dark) / 255.0, 0.0, 1.0);
}

struct Line {
    QImage ink; // each pixel's coverage by the name's colour that covers it most, 0 to 255
    int top = 0, bottom = -1;
    QList<Glyph> glyphs;
};

// The glyphs of one band of rows: runs of columns holding ink, each with its colour.
Line lineIn(const QImage& image, QRect band, const QList<int>& indices)
{
    Line line;
    line.ink = QImage(band.size(), QImage::Format_Grayscale8);
    line.ink.fill(0);
    QList<QHash<int, int>> votes(band.width());
    line.top = band.height();
    for (int y = 0; y < band.height(); ++y) {
        for (int x = 0; x < band.width(); ++x) {
            int index = -1;
            double most = 0;
            for (int candidate : indices) {
                const double covered = coverage(image.pixel(band.x() + x, band.y() + y), candidate);
                if (covered > most) {
                    most = covered;
                    index = candidate;
                }
            }
            line.ink.scanLine(y)[x] = uchar(qRound(most * 255));
            if (most < InkCoverage)
                continue;
            ++votes[x][index];
            line.top = std::min(line.top, y);
            line.bottom = std::max(line.bottom, y);
        }
    }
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
        line.glyphs.append(glyph);
    }
    return line;
}

// Each glyph's cell scaled to the grid. The game's letters stand on a fixed pitch: it and the first
// cell's start are fitted to the glyphs' middles, so a glyph keeps its width and place within its cell;
// the line's inked rows make the cell's height.
void measureCells(Line& line)
{
    const qsizetype count = line.glyphs.size();
    if (count < 2)
        return;
    const auto middle = [&](qsizetype i) { return (line.glyphs[i].left + line.glyphs[i].right + 1) / 2.0; };
    const double pitch = (middle(count - 1) - middle(0)) / double(count - 1);
    double origin = 0;
    for (qsizetype i = 0; i < count; ++i)
        origin += (middle(i) - (double(i) + 0.5) * pitch) / double(count);
    for (qsizetype i = 0; i < count; ++i) {
        const int left = qRound(origin + double(i) * pitch);
        const int right = qRound(origin + double(i + 1) * pitch);
        const QImage cut =
            line.ink.copy(left, line.top, right - left, line.bottom - line.top + 1)
                .scaled(GridWidth, GridHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        Glyph& glyph = line.glyphs[i];
        glyph.grid.clear();
        for (int gy = 0; gy < GridHeight; ++gy)
            for (int gx = 0; gx < GridWidth; ++gx)
                glyph.grid.append(qGray(cut.pixel(gx, gy)) >= qRound(InkCoverage * 255) ? 1 : 0);
    }
}

// The share of the two glyphs' ink that only one of them has: 0 for the same shape, 1 for shapes that
// do not overlap at all.
double difference(const Glyph& a, const Glyph& b)
{
    double apart = 0, either = 0;
    for (qsizetype i = 0; i < a.grid.size(); ++i) {
        apart += qAbs(a.grid[i] - b.grid[i]);
        either += std::max(a.grid[i], b.grid[i]);
    }
    return either > 0 ? apart / either : 0;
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
    if (arguments.size() != 5 && arguments.size() != 6) {
        std::fputs("usage: charset_probe ENGINE_SHOT.tga VIEW_SHOT.png VIEW_TOP CODE [ENGINE_AREA]\n",
                   stderr);
        return 2;
    }
    QRect area;
    if (arguments.size() == 6) {
        const QStringList numbers = arguments[5].split(u',');
        if (numbers.size() == 4)
            area = QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
    }
    const std::optional<QImage> engine = engineShot(arguments[1]);
    const QImage view(arguments[2]);
    const int viewTop = arguments[3].toInt();
    const QList<DrawnCharacter> name = drawnCharacters(arguments[4], serverRule(Game::OpenArena));
    if (!engine || view.isNull() || viewTop <= 0 || viewTop >= view.height() ||
        (arguments.size() == 6 && !engine->rect().contains(area))) {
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
    Line engineLine;
    if (!area.isNull())
        engineLine = lineIn(*engine, area, indices);
    for (int line = 0; area.isNull() && line < EngineLines && engineLine.glyphs.size() != name.size(); ++line)
        engineLine = lineIn(*engine, QRect(0, line * EngineLine, engine->width(), EngineLine), indices);
    // The view's name row lies above its grey status line; only the name is in the name's colours.
    Line viewLine = lineIn(view, QRect(0, viewTop, view.width(), view.height() - viewTop), indices);
    measureCells(engineLine);
    measureCells(viewLine);
    const QList<Glyph>& engineGlyphs = engineLine.glyphs;
    const QList<Glyph>& viewGlyphs = viewLine.glyphs;
    out << "characters: " << characters << "; the engine shows " << engineGlyphs.size()
        << " glyphs, the view " << viewGlyphs.size() << Qt::endl;
    if (engineGlyphs.size() != name.size() || viewGlyphs.size() != name.size()) {
        out << "FAIL: not one glyph a character" << Qt::endl;
        return 1;
    }
    const double tolerance = area.isNull() ? Tolerance : ScoreboardTolerance;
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
        const bool ok = colours && own <= tolerance && own < other;
        out << name[i].character << ": colour " << name[i].colourIndex << ", view "
            << viewGlyphs[i].colourIndex << ", engine " << engineGlyphs[i].colourIndex << "; difference "
            << QString::number(own, 'f', 3) << ", nearest other character " << nearest << " "
            << QString::number(other, 'f', 3) << (ok ? " ok" : " FAIL") << Qt::endl;
        pass = pass && ok;
        // A glyph that fails shows both grids side by side: the view's, then the engine's.
        if (!ok) {
            for (int gy = 0; gy < GridHeight; ++gy) {
                QString row;
                for (int gx = 0; gx < GridWidth; ++gx)
                    row += viewGlyphs[i].grid[gy * GridWidth + gx] > 0 ? u'#' : u'.';
                row += QStringLiteral("  ");
                for (int gx = 0; gx < GridWidth; ++gx)
                    row += engineGlyphs[i].grid[gy * GridWidth + gx] > 0 ? u'#' : u'.';
                out << row << Qt::endl;
            }
        }
    }
    out << (pass ? "PASS" : "FAIL") << ": tolerance " << tolerance << Qt::endl;
    return pass ? 0 : 1;
}
