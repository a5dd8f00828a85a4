/*
 * Checks contrastRatio() from platform/layout.h against a direct computation of the WCAG contrast
 * ratio, to within 1e-12 and in both argument orders. The rows cover black and white, a point near
 * the sRGB curve's bend, 16-bit channels, float input, and colours given in HSV and CMYK.
 */
#include "platform/layout.h"

#include <QColor>
#include <QTest>

#include <cmath>

namespace
{

// The WCAG definition as written, with the maths library.
double luminance(const QColor& colour)
{
    // Channels at or below 0.04045 are linear (divided by 12.92); above it the power curve
    // applies, e.g. 0.5 gives ((0.555) / 1.055)^2.4 ≈ 0.214.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double definedContrast(const QColor& a, const QColor& b)
{
    // The 0.05 added to each keeps the ratio finite for black: black on white gives 1.05 / 0.05 =
    // 21.
    const double first = luminance(a) + 0.05;
    const double second = luminance(b) + 0.05;
    // Dividing the larger by the smaller keeps the ratio at least 1 and the same in either order.
    return std::max(first, second) / std::min(first, second);
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contrastFollowsTheDefinition_data();
    void contrastFollowsTheDefinition();
};

void TestLayout::contrastFollowsTheDefinition_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("the logo's plate on a light window")
        << QColor(0x10, 0x10, 0x14) << QColor(0xef, 0xef, 0xef);
    // The channels 9/255 ≈ 0.035 to 12/255 ≈ 0.047 fall on both sides of 0.04045, so both branches
    // of the curve are used.
    QTest::newRow("near the curve's bend") << QColor(10, 11, 12) << QColor(9, 10, 11);
    QTest::newRow("uncoloured grey on black") << QColor(0xc0, 0xc0, 0xc0) << QColor(Qt::black);
    QTest::newRow("16-bit channels") << QColor::fromRgba64(12345, 40000, 65534)
                                     << QColor::fromRgba64(1, 2, 3);
    QTest::newRow("a mixed colour") << QColor::fromRgbF(0.3141f, 0.5926f, 0.5358f) << QColor(Qt::white);
    QTest::newRow("another colour model")
        << QColor::fromHsv(200, 120, 90) << QColor::fromCmyk(10, 20, 30, 40);
}

void TestLayout::contrastFollowsTheDefinition()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    // The reference reads its channels from RGB copies of the colours.
    const double expected = definedContrast(first.toRgb(), second.toRgb());
    // Seventeen significant digits print a double exactly, so a failure shows the ratio actually
    // returned.
    QVERIFY2(std::abs(contrastRatio(first, second) - expected) < 1e-12,
             qPrintable(QString::number(contrastRatio(first, second), 'g', 17)));
    // Swapped arguments must give the same ratio.
    QVERIFY(std::abs(contrastRatio(second, first) - expected) < 1e-12);
}

QTEST_GUILESS_MAIN(TestLayout)
#include "tst_layout.moc"
