#pragma once

#include "name/namecells.h"
#include "name/palette.h"

#include <QString>

#include <array>

// One cell's share of a stored code: a two-character prefix (empty when the rest was too short to
// hold one) and the character, or "" past the end.
struct StoredPiece {
    QString prefix;
    QString character;

    friend bool operator==(const StoredPiece&, const StoredPiece&) = default;
};

using StoredPieces = std::array<StoredPiece, NameCells::Count>;

// Cuts any stored text, well formed or not, into sixteen pieces of prefix and character.
[[nodiscard]] StoredPieces cutStoredCode(const QString& code);

// Writes every cell, colour first, then text, in name order; nothing is cleared beforehand.
void writeStoredCode(const QString& code, NameCells& cells, const SwatchColours& swatches);
