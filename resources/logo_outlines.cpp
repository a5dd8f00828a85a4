// Prints the logo's letters as painter-path steps for src/dialogs/logooutlines.h: the logo's text laid out
// once, in DejaVu Sans Bold at 14 px, centred on x = 37 with its baseline at y = 20, each piece in its own
// colour. The logo carries outlines rather than text so that it looks the same whatever fonts a desktop has,
// and draws without loading a font or an SVG renderer.
// Build with `cmake --build build --target logo_outlines` and write its output over that header.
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

// One step a line: a move, a line, or a curve whose two control points and end point are its three steps.
QString steps(const QPainterPath& path)
{
    QStringList lines;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const char* kind = "Line";
        if (e.isMoveTo())
            kind = "Move";
        else if (e.isCurveTo())
            kind = "Curve";
        else if (e.type == QPainterPath::CurveToDataElement)
            kind = "CurveData";
        lines << QStringLiteral("    {OutlineStep::%1, %2, %3},")
                     .arg(QLatin1String(kind), number(e.x), number(e.y));
    }
    return lines.join(u'\n');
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
    std::printf("// Printed by resources/logo_outlines.cpp; do not edit by hand.\n"
                "#pragma once\n\n#include \"dialogs/outlinestep.h\"\n\n#include <array>\n\n"
                "// clang-format off\n");
    std::size_t next = 0;
    QStringList pieceNames;
    for (const auto& [count, colour] : pieces) {
        QPainterPath piece;
        for (int i = 0; i < count; ++i)
            piece.addPath(glyphs[next++]);
        const QString name = QStringLiteral("LogoPiece") + QString::number(pieceNames.size() + 1);
        std::printf("// Filled in %s.\ninline constexpr OutlineStep %s[] = {\n%s\n};\n\n", colour,
                    qPrintable(name), qPrintable(steps(piece)));
        pieceNames << QStringLiteral("    {0x%1, %2},").arg(QLatin1String(colour + 1), name);
    }
    std::printf(
        "// clang-format on\n\ninline constexpr std::array<OutlinePiece, %d> LogoLetters{{\n%s\n}};\n",
        int(pieceNames.size()), qPrintable(pieceNames.join(u'\n')));
    return 0;
}
