/*
 * Turns the name cells into code text. composeNameCode walks the cells in order. A coloured cell
 * writes its caret code and then its text; an uncoloured cell holding exactly one character writes
 * SpaceChar and then its text, so in the fixed-width flavour each written cell is three characters
 * wide. previewNameCode runs the same walk on a private copy, leaving the player's cells
 * untouched.
 */
#include "name/composer.h"

#include "name/characters.h"
#include "name/namecells.h"

QString composeNameCode(NameCells& cells, const QString& SpaceChar, const SwatchColours& swatches,
                        char blackDigit)
{
    QString code;
    for (int i = 0; i < NameCells::Count; ++i) {
        // The space goes through setText so the real cells show it; UncolouredGrey counts as no
        // colour.
        if (cells.text(i).isEmpty() && cells.colour(i) != UncolouredGrey)
            cells.setText(i, QStringLiteral(" "));
        const QString text = cells.text(i);
        // An uncoloured cell that is empty or holds more than one character adds nothing to the
        // code.
        if (const auto caret = caretCodeForColour(cells.colour(i), swatches, blackDigit))
            code += *caret + text;
        else if (characterCount(text) == 1)
            code += SpaceChar + text;
    }
    return code;
}

namespace
{

// A copy of the cells, so that composing leaves the real ones as they are.
class CellCopy final : public NameCells
{
public:
    explicit CellCopy(const NameCells& cells)
    {
        for (int i = 0; i < Count; ++i) {
            texts_[i] = cells.text(i);
            colours_[i] = cells.colour(i);
        }
    }
    [[nodiscard]] QString text(int index) const override { return texts_[index]; }
    [[nodiscard]] Colour colour(int index) const override { return colours_[index]; }
    void setText(int index, const QString& text) override { texts_[index] = text; }
    void setColour(int index, Colour colour) override { colours_[index] = colour; }

private:
    std::array<QString, Count> texts_;
    std::array<Colour, Count> colours_{};
};

} // namespace

QString previewNameCode(const NameCells& cells, const SwatchColours& swatches, char blackDigit)
{
    // composeNameCode may give empty coloured cells a space; on the copy, that edit never reaches
    // the const cells.
    CellCopy copy(cells);
    return composeNameCode(copy, PlainFlavour, swatches, blackDigit);
}

char blackDigitFor(const QString& SpaceChar, const ServerRule& rule)
{
    // In the plain flavour Quake 3 writes '8' and OpenArena '0' for black; a fixed-width favourite
    // always uses the palette's digit.
    return SpaceChar == FixedWidthFlavour ? PaletteBlackDigit : rule.blackDigit;
}

QString plainName(const NameCells& cells)
{
    QString name;
    for (int i = 0; i < NameCells::Count; ++i)
        name += cells.text(i);
    return name;
}

int colourKeyTarget(const NameCells& cells, int focused)
{
    // With focus on cell 3, cell 3 empty and cell 2 holding "a", the key colours cell 2. At focus
    // 0 there is no earlier cell, so nothing moves back.
    if (focused > 0 && cells.text(focused).isEmpty() && characterCount(cells.text(focused - 1)) == 1)
        return focused - 1;
    return focused;
}
