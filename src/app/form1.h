#pragma once

#include "favourites/slots.h"
#include "name/gamerules.h"
#include "name/namecells.h"
#include "name/namecolouring.h"
#include "name/namehistory.h"
#include "name/palette.h"
#include "platform/folderpicker.h"

#include <QMainWindow>

#include <array>
#include <functional>

class CellMarker;
class Clipboard;
class GameView;
class MessageBoxes;
class NameCell;
class ProcessList;
class ProcessStarter;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class SettingsStore;
class Swatch;
struct Message;
struct PastedText;
enum class CellMove;

// Everything outside the window that Form1 reaches: tests hand in their own.
struct Form1Services {
    SettingsStore& store;
    MessageBoxes& messages;
    Clipboard& clipboard;
    ProcessStarter& processes;
    FolderPickerFactory makePicker;
    const ProcessList& runningPrograms;
};

// The main window. Its sixteen cells are the only model of the name; setting a cell's text runs the
// cell's text-changed rule before the setter returns.
class Form1 final : public QMainWindow, public NameCells
{
    Q_OBJECT

public:
    explicit Form1(Form1Services services, QWidget* parent = nullptr);

    [[nodiscard]] QString text(int index) const override;
    [[nodiscard]] Colour colour(int index) const override;
    void setText(int index, const QString& text) override;
    void setColour(int index, Colour colour) override;

    void DetermineCode(const QString& SpaceChar);
    [[nodiscard]] const QString& nameCode() const { return NameCode; }
    void ClearBoxes();
    void LoadFav(const QString& Favname);
    [[nodiscard]] SwatchColours swatchColours() const;

    // Focus to the first cell and the stored game root folder into Text1. Runs once the window is first
    // shown and after each of the help, about and organise windows closes.
    void activate();
    void showCentred();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildNameFrame(QWidget* central);
    void buildDirectoryFrame(QWidget* central);
    void buildButtonColumn(QWidget* central);
    void buildMenus();
    void buildColourShortcuts();
    void buildHistoryActions();
    void buildColouringActions();

    // Every change of the cells runs inside this, so that it is one step of the name's history.
    void changeName(const std::function<void()>& change);
    void recordName();
    void restoreName(const std::optional<NameState>& state);
    void updateHistoryActions();
    [[nodiscard]] Colour swatchColour(int paletteNumber) const; // uncoloured for 0

    void cellTextChanged(int index);
    void focusAfterCell(int index);
    void pasteText(int index, const PastedText& text);
    void refuseTextDrop();
    void showAfterPaste(const Message& message);
    void loadNameFromGame();
    void showGameRoot(const QString& root);
    void refreshGameView();
    void describeCell(int index);
    void moveFromCell(int index, CellMove move);
    void backspaceFromCell(int index);
    void colourFocusedCell(int paletteNumber);
    void colourCell(int index, int paletteNumber);
    void colourFilledCells(int paletteNumber);
    [[nodiscard]] QList<ColouredCell> colouredCells() const;
    void setCellColours(const QList<int>& paletteNumbers);
    // Recolours the name so that the whole of it reaches the game's servers; true when it changed.
    bool fitName();
    void layPattern(ColourPattern pattern);
    void codeClicked();
    void applyClicked();
    void readConfigs(const std::function<void(MessageBoxes&, Clipboard&)>& work);
    void browseClicked();
    void addClicked();
    void refreshFavouriteCaptions();
    void showAbout();
    void showHelp();
    void showOrganise();
    template <typename Dialog, typename... Args> void showModal(Args&... args);

    Form1Services services_;
    std::array<NameCell*, NameCells::Count> cells_{};
    std::array<CellMarker*, NameCells::Count> markers_{};
    std::array<Swatch*, PaletteSize> swatches_{};
    std::array<QAction*, SlotCount> favActions_{};
    QLineEdit* Text1 = nullptr;
    QPushButton* Btn_browse = nullptr;
    GameView* gameView_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    NameHistory history_;
    int changing_ = 0; // how deep inside changeName
    QString NameCode;
    // The rule of the game in the root folder shown.
    const ServerRule* rule_ = &serverRule(Game::Quake3);
    bool shownBefore_ = false;
    bool readingConfigs_ = false;    // a Load or an Apply runs
    bool focusLeftLastCell_ = false; // typing the sixteenth character moved the focus on to Browse
};
