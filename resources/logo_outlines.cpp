// Prints the letters of logo.svg as SVG paths: the logo's text laid out once, in DejaVu Sans Bold at 14 px,
// centred on x = 37 with its baseline at y = 20, each piece in its own colour. The logo carries outlines
// rather than text so that it looks the same whatever fonts a desktop has, and draws without loading one.
// Build with `cmake --build build --target logo_outlines` and paste its output into logo.svg.
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>

#include <cstdio>
#include <utility>
#include <vector>

namespace
{

QString number(qreal value)
{
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString svgPath(const QPainterPath& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0)
                parts << QStringLiteral("Z");
            parts << u'M' + number(e.x) + u' ' + number(e.y);
        } else if (e.isLineTo()) {
            parts << u'L' + number(e.x) + u' ' + number(e.y);
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            parts << u'C' + number(e.x) + u' ' + number(e.y) + u' ' + number(c2.x) + u' ' + number(c2.y) +
                         u' ' + number(end.x) + u' ' + number(end.y);
            i += 2;
        }
    }
    parts << QStringLiteral("Z");
    return parts.join(u' ');
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    // Each piece: how many characters of the text it takes, and its colour.
    const QString text = QStringLiteral("^1Glint");
    const std::vector<std::pair<int, const char*>> pieces = {{2, "#ff0000"}, {1, "#ffff00"}, {1, "#00ff00"},
                                                             {1, "#00ffff"}, {1, "#ff00ff"}, {1, "#ffffff"}};

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QPointF origin(37 - line.naturalTextWidth() / 2, 20 - line.ascent());

    std::vector<QPainterPath> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        if (!raw.familyName().startsWith(QStringLiteral("DejaVu Sans"))) {
            std::fprintf(stderr, "DejaVu Sans Bold is not installed (got %s)\n",
                         qPrintable(raw.familyName()));
            return 1;
        }
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            glyphs.push_back(raw.pathForGlyph(indexes[i]).translated(origin + positions[i]));
    }
    if (glyphs.size() != std::size_t(text.size())) {
        std::fprintf(stderr, "expected one glyph for each character\n");
        return 1;
    }
    std::size_t next = 0;
    for (const auto& [count, colour] : pieces) {
        QPainterPath piece;
        for (int i = 0; i < count; ++i)
            piece.addPath(glyphs[next++]);
        std::printf("  <path fill=\"%s\" d=\"%s\"/>\n", colour, qPrintable(svgPath(piece)));
    }
    return 0;
}
