#pragma once

#include "name/gamerules.h"
#include "name/palette.h"

#include <QString>

// What the player reads and hears about colours: swatch names, their keyboard shortcuts, and a cell's
// character and colour for assistive technology. Palette numbers run from 1 to 8.
[[nodiscard]] QString colourName(int paletteNumber);           // "dark blue"
[[nodiscard]] QString colourMenuText(int paletteNumber);       // "Dark blue (^&4)"
[[nodiscard]] QString swatchAccessibleName(int paletteNumber); // "Dark blue swatch, ^4"
// The tooltip, with the keys for one character and for the whole name (named as the desktop names them).
[[nodiscard]] QString swatchHint(int paletteNumber, const QString& oneKeys, const QString& allKeys);
// The accessible description: the same keys, without the colour that the swatch's name already says.
[[nodiscard]] QString swatchKeysHint(const QString& oneKeys, const QString& allKeys);
[[nodiscard]] QString cellAccessibleName(int index); // index 0 is "Character 1"

// The cell's character ("space" for a space, "empty") and its colour by swatch name and code, or
// "uncoloured" when no swatch has it.
[[nodiscard]] QString cellDescription(const QString& text, Colour colour, const SwatchColours& swatches);

// The colours a name is drawn in, in words, run by run: "red Gl, yellow intwork".
[[nodiscard]] QString drawnColoursInWords(const QList<DrawnCharacter>& drawn);

// Translated where they are shown (context Form1), once the desktop's language is loaded. The hint's %1
// and %2 are the keys of the first and the last swatch for the whole name.
// The logo is named by what pressing it does; what a drop on it does is its description.
inline constexpr const char* LogoAccessibleName = QT_TRANSLATE_NOOP("Form1", "About Quake 3 Glintwork");
inline constexpr const char* LogoHint = QT_TRANSLATE_NOOP(
    "Form1", "Drop a swatch here, or press %1 to %2, to colour every typed character. Click for About.");
