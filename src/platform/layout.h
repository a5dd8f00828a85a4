#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Layouts are given in twips; 15 twips are one logical pixel, which Qt scales on high-DPI screens.
[[nodiscard]] constexpr int twips(int value)
{
    return value / 15;
}

[[nodiscard]] constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

[[nodiscard]] constexpr QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

class QColor;
class QGroupBox;
class QLabel;
class QPalette;
class QPushButton;
class QString;
class QWidget;

// The windows were laid out for an 8.25 point dialog font; the desktop's own default is larger.
void useLayoutFont(QWidget* window);

// The base font, bold, at the given size (8.25 points, the layout's own, unless told).
[[nodiscard]] QFont boldFont(const QFont& base, qreal points = 8.25);

// Shrinks a label's font until the given text (by default its own) fits the width.
void shrinkToWidth(QLabel* label, int width);
void shrinkToWidth(QLabel* label, const QString& text, int width);

// Fits a label into the width from where it stands, shrinking its font by at most half a point (the
// layout's font was narrower than the desktops'); a longer text takes two lines instead, reaching left
// as far as leftmost, right-aligned and centred on the row it stands beside. Only a word too long even
// for that shrinks further.
void wrapBesideRow(QLabel* label, int width, int leftmost);

// Shrinks a word-wrapped label's font, starting from its window's, until its text fits its height.
void shrinkToHeight(QLabel* label);

// Breaks a button's caption at spaces so that each line fits the button, as the layout expects, in as few
// and as even lines as it can; never at a no-break space, nor before a number ("Quake 3").
void setWrappedCaption(QPushButton* button, const QString& caption);

// The contrast ratio of two colours by the WCAG formula, from 1 (same) to 21 (black on white).
[[nodiscard]] double contrastRatio(const QColor& first, const QColor& second);

// A colour from the palette that stands out (3:1 where any colour can) against both the window and
// what the outline surrounds; pushed towards white or black when no colour of the palette does.
[[nodiscard]] QColor outlineColour(const QPalette& palette, const QColor& inside);

// The palette's highlight, lightened or darkened just enough to stand out 3:1 against what the focus
// frame surrounds and against the window around it.
[[nodiscard]] QColor focusColour(const QPalette& palette, const QColor& inside);

// The palette's link colour, lightened or darkened just enough, keeping its hue, to stand out 4.5:1 against
// the window, as text of its size must.
[[nodiscard]] QColor linkColour(const QPalette& palette);

// The room inside a frame's border and below its caption, as the style draws them, in the frame's own
// coordinates.
[[nodiscard]] QRect frameInside(const QGroupBox* frame);

// Moves and grows a frame until every control in it lies inside its border; the controls keep their
// places in the window.
void fitFrameAroundControls(QGroupBox* frame);
