#pragma once

#include <QKeySequence>
#include <QString>

class QKeyEvent;

// The keys that give the cell being edited a swatch's colour, or with wholeName every typed character.
[[nodiscard]] QKeySequence colourKeys(int paletteNumber, bool wholeName);

// Keys as menus show them, in the desktop's language as Qt names them ("Strg+Z" in German).
[[nodiscard]] QString shownKeys(const QKeySequence& keys);

// The digit printed on the physical key of the keyboard's digit row that sent this event, whatever
// the layout makes that key type (a French layout types "&" on the key that carries "1"); 0 for any
// other key, or where the platform does not say which key it was.
[[nodiscard]] int digitRowKey(const QKeyEvent& event);
