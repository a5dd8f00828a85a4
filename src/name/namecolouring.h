#pragma once

#include "name/gamerules.h"

#include <QList>
#include <QString>

#include <optional>

// One cell as the colourings see it: its text and its palette number, 0 for none.
struct ColouredCell {
    QString text;
    int paletteNumber = 0;

    friend bool operator==(const ColouredCell&, const ColouredCell&) = default;
};

// The plain code of cells, as the composer writes it for this game: an empty coloured cell is a coloured
// space.
[[nodiscard]] QString plainCodeOf(const QList<ColouredCell>& cells, const ServerRule& rule);

// Whether the code Code and Apply use for this plain code brings every character of it to the server.
[[nodiscard]] bool reachesServerWhole(const QString& plainCode, const ServerRule& rule);

enum class FitResult { AlreadyFits, Fitted, CannotFit };

struct FittedColours {
    FitResult result = FitResult::AlreadyFits;
    // A palette number for each cell, 0 for none; the cells' own when nothing changes.
    QList<int> colours;
    int changed = 0; // characters drawn in another colour
};

// Recolours the fewest characters so that the whole name reaches the server: among those, the first
// characters keep their colours, then the runs are the longest. Black stays black and nothing turns
// black; spaces take the colour of their run and no code of their own.
[[nodiscard]] FittedColours fitToServer(const QList<ColouredCell>& cells, const ServerRule& rule);

enum class ColourPattern { Rainbow, Alternate, Gradient, Random };

// The pattern laid over the name's characters in runs, as many and as even as let the whole name reach
// the server. Spaces take the colour of their run; empty uncoloured cells stay so. `seed` picks Random's
// colours. Returns a palette number for each cell, 0 for none.
[[nodiscard]] QList<int> patternColours(const QList<ColouredCell>& cells, ColourPattern pattern,
                                        const ServerRule& rule, quint32 seed = 0);
