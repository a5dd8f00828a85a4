#pragma once

#include "dialogs/artwork.h"
#include "name/colour.h"
#include "platform/clipboard.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>

class QAction;
class QMenu;
class QMimeData;

// A program colour as Qt draws it.
[[nodiscard]] QColor toQColor(Colour colour);

// A swatch drag carries the swatch's palette number; the drop asks that swatch for its colour.
[[nodiscard]] QMimeData* swatchMimeData(int paletteNumber);
[[nodiscard]] int swatchNumber(const QMimeData* mime); // 0 when the data is no swatch

// A palette swatch: a bordered square in its colour that starts a drag as soon as it is pressed.
class Swatch final : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor)

public:
    Swatch(int paletteNumber, Colour colour, QWidget* parent);
    [[nodiscard]] Colour BackColor() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int paletteNumber_;
};

// Every way text reaches a cell (typing, input methods, paste, drops, the program's own setText) passes
// this validator, so one rule decides what a cell holds: one whole character, never a control character.
class CellValidator final : public QValidator
{
    Q_OBJECT

public:
    explicit CellValidator(QLineEdit* cell);
    State validate(QString& input, int& position) const override;

private:
    QString committed_; // the cell's text before the edit being validated
};

// Where a key asks the focus to go among the sixteen cells.
enum class CellMove { Previous, Next, First, Last };

// A one-character name cell. Swatch drops colour it; plain text from other programs is taken only
// where acceptsText is set. The sixteen cells edit like one text field: the keys that would move
// within a line move between cells, and the owner does the moving.
class NameCell final : public QLineEdit
{
    Q_OBJECT

public:
    // Black, with uncoloured text: made once and shared by all sixteen cells.
    [[nodiscard]] static QPalette startPalette(QPalette base);

    NameCell(bool acceptsText, const QPalette& palette, QWidget* parent);
    [[nodiscard]] Colour colour() const;
    void setColour(Colour colour);
    // The window's undo and redo, which answer in place of the cell's own and sit in its context menu.
    void setNameHistoryActions(QAction* undo, QAction* redo);
    // The window's recolourings of the whole name, which sit in its context menu.
    void setNameColouringActions(QAction* fit, QMenu* patterns);

Q_SIGNALS:
    void swatchDropped(int paletteNumber);
    // Pasted or dropped text, for the owner to spread over the cells from this one on.
    void textPasted(const PastedText& text);
    // A drop of text that held nothing, refused to the program it came from.
    void textDropRefused();
    void colourChosen(int paletteNumber);
    void moveRequested(CellMove move);
    void backspacePressedWhenEmpty();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] bool isNameHistoryKey(const QKeyEvent* event) const;
    [[nodiscard]] QMenu* createEditMenu();

    bool acceptsText_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* fit_ = nullptr;
    QMenu* patterns_ = nullptr;
};

// The "*" beside a filled cell. Assistive technology skips it: the cell itself says it is filled.
class CellMarker final : public QLabel
{
    Q_OBJECT

public:
    explicit CellMarker(QWidget* parent);
};

// Keeps the markers out of the tree that assistive technology reads. Installed once; harmless to repeat.
void hideMarkersFromAssistiveTechnology();

// The logo: a swatch dropped on it colours the whole name, text dropped on it fills the name from the first
// cell, a click opens the about window.
class DropLogo final : public LogoPicture
{
    Q_OBJECT

public:
    explicit DropLogo(QWidget* parent);

Q_SIGNALS:
    void swatchDropped(int paletteNumber);
    void textDropped(const PastedText& text);
    void textDropRefused();
    void clicked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
