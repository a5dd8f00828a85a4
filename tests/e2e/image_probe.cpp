// Reads screenshots for the end-to-end tests, which have no image tools of their own.
//   image_probe bounds FILE
//       the rectangle "x y width height" of everything that differs from the desktop's colour (a window
//       on a plain desktop; the pointer left out)
//   image_probe changed BEFORE AFTER
//       the same for everything that differs between two screenshots (a window that has appeared)
//   image_probe pixel FILE X Y
//       the colour at that point, as #rrggbb
//   image_probe lit FILE TOP ROWS
//       succeeds when some pixel of those rows is bright (a channel above 200): something drawn on black
//   image_probe border FILE X FROM_Y TO_Y LEFT RIGHT
//       goes down column X from FROM_Y to the first pixel unlike the one at FROM_Y (a frame's top border)
//       and prints its row; fails unless that row keeps the border's colour from LEFT to RIGHT, that is
//       unless nothing is drawn across the border
#include <QColor>
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{

// Windows stand well apart from the desktop; a frame's border is only a shade off the window behind it.
bool alike(QRgb a, QRgb b, int tolerance = 24)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

constexpr int BorderTolerance = 8;

// Where the image differs from the reference (or, without one, from its own top-left pixel).
int bounds(const QImage& image, const QImage& reference = QImage())
{
    // Rows and columns with only a few differing pixels are the pointer, not a window.
    constexpr int Least = 40;
    // The desktop: the colour that two corners share (the pointer may stand on one).
    const QList<QRgb> corners{image.pixel(0, 0), image.pixel(image.width() - 1, 0),
                              image.pixel(0, image.height() - 1),
                              image.pixel(image.width() - 1, image.height() - 1)};
    QRgb background = corners.first();
    for (int i = 0; i < corners.size(); ++i) {
        for (int j = i + 1; j < corners.size(); ++j) {
            if (alike(corners[i], corners[j]))
                background = corners[i];
        }
    }
    QList<int> rows(image.height()), columns(image.width());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!alike(image.pixel(x, y), reference.isNull() ? background : reference.pixel(x, y))) {
                ++rows[y];
                ++columns[x];
            }
        }
    }
    const auto first = [](const QList<int>& counts) {
        return int(std::find_if(counts.begin(), counts.end(), [](int n) { return n >= Least; }) -
                   counts.begin());
    };
    const auto last = [](const QList<int>& counts) {
        return int(counts.size() - 1 -
                   (std::find_if(counts.rbegin(), counts.rend(), [](int n) { return n >= Least; }) -
                    counts.rbegin()));
    };
    const int top = first(rows), left = first(columns);
    if (top >= image.height() || left >= image.width())
        return 1;
    std::printf("%d %d %d %d\n", left, top, last(columns) - left + 1, last(rows) - top + 1);
    return 0;
}

int border(const QImage& image, int x, int fromY, int toY, int left, int right)
{
    const QRgb background = image.pixel(x, fromY);
    for (int y = fromY; y <= toY; ++y) {
        const QRgb line = image.pixel(x, y);
        if (alike(line, background, BorderTolerance))
            continue;
        std::printf("%d\n", y);
        for (int across = left; across <= right; ++across) {
            if (!alike(image.pixel(across, y), line, BorderTolerance)) {
                std::fprintf(stderr, "the border at row %d is crossed at column %d\n", y, across);
                return 1;
            }
        }
        return 0;
    }
    std::fprintf(stderr, "no border between rows %d and %d\n", fromY, toY);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    const QImage image = QImage(args[2]).convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return 2;
    if (args[1] == QLatin1String("bounds"))
        return bounds(image);
    if (args[1] == QLatin1String("changed") && args.size() == 4) {
        const QImage after = QImage(args[3]).convertToFormat(QImage::Format_RGB32);
        return after.size() == image.size() ? bounds(after, image) : 2;
    }
    if (args[1] == QLatin1String("pixel") && args.size() == 5) {
        std::printf("%s\n", qPrintable(QColor(image.pixel(args[3].toInt(), args[4].toInt())).name()));
        return 0;
    }
    if (args[1] == QLatin1String("lit") && args.size() == 5) {
        const int top = args[3].toInt(), rows = args[4].toInt();
        for (int y = std::max(0, top); y < std::min(image.height(), top + rows); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (std::max({qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y))}) >
                    200)
                    return 0;
        return 1;
    }
    if (args[1] == QLatin1String("border") && args.size() == 8)
        return border(image, args[3].toInt(), args[4].toInt(), args[5].toInt(), args[6].toInt(),
                      args[7].toInt());
    return 2;
}
