#pragma once

#include "name/gamerules.h"
#include "name/palette.h"

#include <QString>

// What the player reads and hears about colours: swatch names, their keyboard shortcuts, and a cell's
// character and colour for assistive technology. Palette numbers run from 1 to 8.
[[nodiscard]] QString colourName(int paletteNumber);           // "dark blue"
[[nodiscard]] QString colourMenuText(int paletteNumber);       // "Dark blue (^&4)\tCtrl+4"
[[nodiscard]] QString swatchAccessibleName(int paletteNumber); // "Dark blue swatch, ^4"
[[nodiscard]] QString swatchHint(int paletteNumber);           // tooltip and accessible description
[[nodiscard]] QString cellAccessibleName(int index);           // index 0 is "Character 1"

// The cell's character ("space" for a space, "empty") and its colour by swatch name and code, or
// "uncoloured" when no swatch has it.
[[nodiscard]] QString cellDescription(const QString& text, Colour colour, const SwatchColours& swatches);

// The colours a name is drawn in, in words, run by run: "red Gl, yellow intwork".
[[nodiscard]] QString drawnColoursInWords(const QList<DrawnCharacter>& drawn);

// Translated where they are shown (context Form1), once the desktop's language is loaded.
inline constexpr const char* LogoAccessibleName = QT_TRANSLATE_NOOP("Form1", "Colour all characters");
inline constexpr const char* LogoHint = QT_TRANSLATE_NOOP(
    "Form1",
    "Drop a swatch here, or press Ctrl+Shift and a digit from 1 to 8, to colour every typed character. "
    "Click for About.");
