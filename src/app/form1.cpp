/*
 * Builds the main window: a fixed-size form area of sixteen name cells, colour swatches, the
 * game-folder field and buttons, above a game view, along with menus and keyboard actions. Every
 * change to the name goes through changeName and recordName, so the undo history gets one entry
 * per user action, however many cells it touches. changing_ counts nested changes. Load and Apply
 * read configs through readConfigs, which runs the work on another thread and sets readingConfigs_
 * so that a second one does not start. rule_ is set by showGameRoot, which activate calls after
 * the first showing.
 */
#include "app/form1.h"

#include "app/configwork.h"
#include "app/gameview.h"
#include "app/namewidgets.h"
#include "dialogs/form2.h"
#include "dialogs/form3.h"
#include "favourites/form4.h"
#include "favourites/recall.h"
#include "name/characters.h"
#include "name/codecells.h"
#include "name/codesearch.h"
#include "name/colournames.h"
#include "name/composer.h"
#include "name/gamerules.h"
#include "output/codedisplay.h"
#include "output/configreader.h"
#include "output/configwriter.h"
#include "platform/keys.h"
#include "platform/layout.h"
#include "platform/messages.h"
#include "settings/gamecharset.h"
#include "settings/gameinstall.h"
#include "settings/gameroot.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// Marker names keep their historical case: char8i and char10i..char16i are lower case.
constexpr std::array<const char*, NameCells::Count> MarkerNames{
    "Char1i", "Char2i",  "Char3i",  "Char4i",  "Char5i",  "Char6i",  "Char7i",  "char8i",
    "Char9i", "char10i", "char11i", "char12i", "char13i", "char14i", "char15i", "char16i"};
// Left edges, in twips, of the markers in MarkerNames order; each marker sits under its cell, at y
// 660 against the cells' 360.
constexpr std::array<int, NameCells::Count> MarkerLefts{1380, 1620, 1860, 2100, 2370, 2595, 2820, 3060,
                                                        3270, 3510, 3750, 3990, 4260, 4485, 4710, 4950};
// Only these cells also take text dropped from other programs.
constexpr std::array<int, 2> TextDropCells{0, 4};

QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void addSeparator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

} // namespace

// CustomizeWindowHint with only the title and close hints leaves the window without minimise or
// maximise buttons.
Form1::Form1(Form1Services services, QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(std::move(services))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Quake 3 Glintwork"));

    // The form keeps its own fixed area; the game view sits below it.
    auto* container = new QWidget(this);
    auto* column = new QVBoxLayout(container);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* central = new QWidget(container);
    central->setObjectName(QStringLiteral("FormArea"));
    central->setFixedSize(twipsSize(7275, 2580));
    useLayoutFont(central);
    column->addWidget(central);
    gameView_ = new GameView(container);
    // The view takes the form's width, so the column stays one width.
    gameView_->setFixedWidth(central->width());
    column->addWidget(gameView_);
    // Where a compositor gives the window more room (a maximised window on Wayland), the form and the
    // view stay together at the top.
    column->addStretch();
    setCentralWidget(container);

    // The name frame comes first because the history and colouring actions loop over cells_. The
    // button column comes before the colouring actions, whose findChild needs the logo.
    buildNameFrame(central);
    buildDirectoryFrame(central);
    buildButtonColumn(central);
    buildMenus();
    buildColourShortcuts();
    buildHistoryActions();
    buildColouringActions();
    // Installed on the whole application, so key events of every widget pass through eventFilter,
    // which keeps only those of this window.
    qApp->installEventFilter(this);
    // The window's size follows its contents' size hint and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    services_.messages.setMainWindow(this);
}

void Form1::buildNameFrame(QWidget* central)
{
    // Titled only once its markers are in: the title's accessibility event fixes the frame's accessible
    // interface, which must be the one that leaves the markers out.
    auto* frame = new QGroupBox(central);
    frame->setObjectName(QStringLiteral("Frame_Choose"));
    frame->setGeometry(twipsRect(210, 195, 5496, 1455));
    // The cells and swatches start before these labels end; the labels were laid out for a narrower font
    // than most desktops have, so they shrink their text to the room left of the cells.
    const int roomLeftOfCells = twips(1320 - 360) - 1;
    shrinkToWidth(addLabel(frame, "lbl_name", tr("Enter Name:"), twipsRect(360, 360, 1095, 255)),
                  roomLeftOfCells);
    // Its words tell that the swatches are dragged: in a language that needs more room they take two lines.
    wrapBesideRow(addLabel(frame, "lbl_colour", tr("Drag colour:"), twipsRect(360, 960, 945, 255)),
                  roomLeftOfCells, frameInside(frame).left() + 2);

    hideMarkersFromAssistiveTechnology();
    const QFont cellFont = boldFont(font());
    const QPalette cellPalette = NameCell::startPalette(palette());
    for (int i = 0; i < NameCells::Count; ++i) {
        // Only cells 0 and 4 take text dropped from other programs.
        const bool takesText =
            std::find(TextDropCells.begin(), TextDropCells.end(), i) != TextDropCells.end();
        auto* cell = new NameCell(takesText, cellPalette, frame);
        cell->setObjectName(QStringLiteral("Char") + QString::number(i + 1));
        // Cells step by 240 twips but are 255 wide, so each overlaps the next by 15. For example,
        // cell 3 starts at 1320 + 720 = 2040.
        cell->setGeometry(twipsRect(1320 + 240 * i, 360, 255, 285));
        cell->setFont(cellFont);
        cell->setAccessibleName(cellAccessibleName(i));
        // Each connection captures i, so the handlers know which cell spoke.
        connect(cell, &QLineEdit::textChanged, this, [this, i] { cellTextChanged(i); });
        connect(cell, &NameCell::swatchDropped, this, [this, i](int number) { colourCell(i, number); });
        connect(cell, &NameCell::colourChosen, this, [this, i](int number) { colourCell(i, number); });
        connect(cell, &NameCell::moveRequested, this, [this, i](CellMove move) { moveFromCell(i, move); });
        connect(cell, &NameCell::backspacePressedWhenEmpty, this, [this, i] { backspaceFromCell(i); });
        connect(cell, &NameCell::textPasted, this, [this, i](const PastedText& text) { pasteText(i, text); });
        connect(cell, &NameCell::textDropRefused, this, &Form1::refuseTextDrop);
        cells_[i] = cell;

        auto* marker = new CellMarker(frame);
        marker->setObjectName(QString::fromLatin1(MarkerNames[i]));
        marker->setGeometry(twipsRect(MarkerLefts[i], 660, 135, 255));
        // Hidden until cellTextChanged finds a character in the cell.
        marker->hide();
        markers_[i] = marker;
    }
    for (int i = 0; i < PaletteSize; ++i) {
        // Swatch numbers start at 1; 0 stands for uncoloured grey in swatchColour.
        auto* swatch = new Swatch(i + 1, Palette[i].value, frame);
        swatch->setObjectName(QString::fromLatin1(Palette[i].swatchName));
        swatch->setGeometry(twipsRect(1320 + 240 * i, 960, 255, 255));
        swatch->setAccessibleName(swatchAccessibleName(i + 1));
        const QString oneKeys = shownKeys(colourKeys(i + 1, false));
        const QString allKeys = shownKeys(colourKeys(i + 1, true));
        swatch->setAccessibleDescription(swatchKeysHint(oneKeys, allKeys));
        swatch->setToolTip(swatchHint(i + 1, oneKeys, allKeys));
        swatches_[i] = swatch;
    }
    // Done after the loop because a description reads every swatch's colour through swatchColours.
    for (int i = 0; i < NameCells::Count; ++i)
        describeCell(i);
    frame->setTitle(tr("Name and Colour Selection"));
    fitFrameAroundControls(frame);
}

void Form1::buildDirectoryFrame(QWidget* central)
{
    auto* frame = new QGroupBox(tr("Quake 3 Root Directory:"), central);
    frame->setObjectName(QStringLiteral("Frame_directory"));
    frame->setGeometry(twipsRect(240, 1800, 5505, 615));

    // This placeholder stays only until activate shows the stored folder.
    Text1 = new QLineEdit(tr("[ location will be placed here on startup ]"), frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(120, 210, 4155, 315));
    Text1->setReadOnly(true);
    // Named by itself: a field in a frame would otherwise be read by the frame's title, twice.
    Text1->setAccessibleName(tr("Game folder"));

    Btn_browse = addButton(frame, "Btn_browse", tr("Bro&wse..."), twipsRect(4380, 210, 975, 345));
    connect(Btn_browse, &QPushButton::clicked, this, &Form1::browseClicked);
    // Cleared whenever focus goes anywhere but Browse, so a colour key at Browse means the
    // sixteenth cell only right after typing into it sent the focus there.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != Btn_browse)
            focusLeftLastCell_ = false;
    });
    fitFrameAroundControls(frame);
}

void Form1::buildButtonColumn(QWidget* central)
{
    auto* picture_vantrilogo = new DropLogo(central);
    picture_vantrilogo->setObjectName(QStringLiteral("picture_vantrilogo"));
    picture_vantrilogo->move(twips(6000), twips(360));
    picture_vantrilogo->setAccessibleName(tr(LogoAccessibleName));
    const QString logoHint =
        tr(LogoHint).arg(shownKeys(colourKeys(1, true)), shownKeys(colourKeys(PaletteSize, true)));
    picture_vantrilogo->setAccessibleDescription(logoHint);
    picture_vantrilogo->setToolTip(logoHint);
    // A swatch dropped on the logo colours every filled cell; dropped text is pasted from the
    // first cell.
    connect(picture_vantrilogo, &DropLogo::swatchDropped, this, &Form1::colourFilledCells);
    connect(picture_vantrilogo, &DropLogo::textDropped, this,
            [this](const PastedText& text) { pasteText(0, text); });
    connect(picture_vantrilogo, &DropLogo::textDropRefused, this, &Form1::refuseTextDrop);
    connect(picture_vantrilogo, &DropLogo::clicked, this, &Form1::showAbout);

    QPushButton* code = addButton(central, "Btn_code", tr("C&ode"), twipsRect(6030, 1275, 1095, 345));
    connect(code, &QPushButton::clicked, this, &Form1::codeClicked);
    QPushButton* clear = addButton(central, "Btn_clear", tr("&Clear"), twipsRect(6024, 1665, 1095, 345));
    connect(clear, &QPushButton::clicked, this, &Form1::ClearBoxes);
    QPushButton* apply = addButton(central, "Btn_apply", tr("App&ly"), twipsRect(6030, 2055, 1095, 345));
    apply->setFont(boldFont(apply->font()));
    connect(apply, &QPushButton::clicked, this, &Form1::applyClicked);
}

void Form1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    QAction* clear = addMenuItem(file, "New", tr("&Clear"));
    clear->setShortcut(Qt::Key_F2);
    connect(clear, &QAction::triggered, this, &Form1::ClearBoxes);
    QAction* load = addMenuItem(file, "LoadName", tr("Load Name from &Game"));
    load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(load, &QAction::triggered, this, &Form1::loadNameFromGame);
    addSeparator(file, "Line1");
    QAction* exit = addMenuItem(file, "Exit", tr("&Exit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    // Its own access key: File already takes F.
    QMenu* fave = menuBar()->addMenu(tr("F&avorites"));
    fave->setObjectName(QStringLiteral("fave"));
    // Reloaded on every opening, by mouse or keyboard, before any entry can be chosen.
    connect(fave, &QMenu::aboutToShow, this, &Form1::refreshFavouriteCaptions);
    connect(addMenuItem(fave, "add", tr("&Add to Faves...")), &QAction::triggered, this, &Form1::addClicked);
    connect(addMenuItem(fave, "Organise", tr("Orga&nise Faves")), &QAction::triggered, this,
            &Form1::showOrganise);
    addSeparator(fave, "line3");
    // Slots count from 1; favActions_ holds slot n at n - 1.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        QAction* entry = fave->addAction(shownSlotCaption(slot, emptySlotCaption(slot)));
        entry->setObjectName(QStringLiteral("Fav") + QString::number(slot));
        connect(entry, &QAction::triggered, this, [this, slot] { LoadFav(codeKey(slot)); });
        favActions_[slot - 1] = entry;
    }

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Helpmenu"));
    QAction* helpItem = addMenuItem(help, "Help", tr("H&elp..."));
    helpItem->setShortcut(Qt::Key_F1);
    connect(helpItem, &QAction::triggered, this, &Form1::showHelp);
    addSeparator(help, "Line2");
    connect(addMenuItem(help, "About", tr("A&bout...")), &QAction::triggered, this, &Form1::showAbout);
}

void Form1::buildColourShortcuts()
{
    // Shortcuts of the window rather than keys of a cell, so that Qt matches them on any keyboard
    // layout (with Shift, a US layout sends "!" for the key that carries "1"). Where the platform says
    // which physical key was pressed, the event filter below takes the digit row first.
    for (int number = 1; number <= PaletteSize; ++number) {
        // One action colours the focused cell and the other every filled cell; colourKeys' flag
        // picks the key combination for each.
        auto* one = new QAction(this);
        one->setShortcut(colourKeys(number, false));
        connect(one, &QAction::triggered, this, [this, number] { colourFocusedCell(number); });
        auto* all = new QAction(this);
        all->setShortcut(colourKeys(number, true));
        connect(all, &QAction::triggered, this, [this, number] { colourFilledCells(number); });
        // Added to the window, so their shortcuts fire with focus anywhere in it.
        addActions({one, all});
    }
}

void Form1::buildHistoryActions()
{
    undo_ = new QAction(tr("&Undo"), this);
    undo_->setObjectName(QStringLiteral("Undo"));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // undo and redo give an empty optional when there is nothing to go to; restoreName then does
    // nothing.
    connect(undo_, &QAction::triggered, this, [this] { restoreName(history_.undo()); });
    redo_ = new QAction(tr("&Redo"), this);
    redo_->setObjectName(QStringLiteral("Redo"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redo_, &QAction::triggered, this, [this] { restoreName(history_.redo()); });
    addActions({undo_, redo_});
    // Every cell gets the same two actions.
    for (NameCell* cell : cells_)
        cell->setNameHistoryActions(undo_, redo_);
    updateHistoryActions();
}

void Form1::buildColouringActions()
{
    auto* fit = new QAction(tr("&Fit to Server"), this);
    fit->setObjectName(QStringLiteral("FitToServer"));
    fit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(fit, &QAction::triggered, this, [this] { fitName(); });
    addAction(fit);
    auto* patterns = new QMenu(tr("C&olour Pattern"), this);
    patterns->setObjectName(QStringLiteral("ColourPattern"));
    // QT_TR_NOOP only marks the captions for translation; tr translates them when the menu is
    // built.
    const std::array<std::pair<const char*, ColourPattern>, 4> entries{{
        {QT_TR_NOOP("&Rainbow"), ColourPattern::Rainbow},
        {QT_TR_NOOP("&Alternate"), ColourPattern::Alternate},
        {QT_TR_NOOP("&Gradient"), ColourPattern::Gradient},
        {QT_TR_NOOP("Ra&ndom"), ColourPattern::Random},
    }};
    for (const auto& [caption, pattern] : entries)
        connect(patterns->addAction(tr(caption)), &QAction::triggered, this,
                [this, p = pattern] { layPattern(p); });
    for (NameCell* cell : cells_)
        cell->setNameColouringActions(fit, patterns);
    // The logo's context menu lists exactly these two: fitting and the pattern submenu.
    if (auto* logo = findChild<DropLogo*>()) {
        logo->addActions({fit, patterns->menuAction()});
        logo->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

// Nested calls record only at the outermost level. Example: colourFilledCells with three filled
// cells takes changing_ to 1, each colourCell takes it to 2 and back, and setColour's recordName
// returns early; the outer call records once.
void Form1::changeName(const std::function<void()>& change)
{
    ++changing_;
    change();
    --changing_;
    recordName();
}

void Form1::recordName()
{
    // A change inside changeName is recorded once, when the whole of it is done.
    if (changing_ > 0)
        return;
    history_.record(nameState(*this));
    updateHistoryActions();
}

// changing_ is raised so that the writes, which fire textChanged and setColour, add no history
// entry; undo or redo has already moved the history.
void Form1::restoreName(const std::optional<NameState>& state)
{
    if (!state)
        return;
    ++changing_;
    writeNameState(*state, *this);
    --changing_;
    updateHistoryActions();
}

void Form1::updateHistoryActions()
{
    undo_->setEnabled(history_.canUndo());
    redo_->setEnabled(history_.canRedo());
}

// paletteNumber must be 0 to PaletteSize: 0 gives grey, n reads swatch n - 1's "BackColor"
// property.
Colour Form1::swatchColour(int paletteNumber) const
{
    return paletteNumber == 0 ? UncolouredGrey
                              : swatches_[paletteNumber - 1]->property("BackColor").value<Colour>();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped so that only Ctrl or Ctrl+Shift are left to match exactly.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const int digit = digitRowKey(*key);
    // The colour keys are the digit row's own keys on every layout: a French layout types "&" with
    // the key that carries "1", and its "1" needs Shift.
    if (!widget || widget->window() != this || digit < 1 || digit > PaletteSize ||
        (modifiers != Qt::ControlModifier && modifiers != (Qt::ControlModifier | Qt::ShiftModifier)))
        return QMainWindow::eventFilter(watched, event);
    // Accepting the override stops every shortcut from firing on this key; Qt then sends the key
    // press, which the branch below handles.
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken from the shortcuts, which would match by the character instead; the key press follows.
        event->accept();
        return true;
    }
    // Shift colours every filled cell; without it, only the focused one.
    if (modifiers & Qt::ShiftModifier)
        colourFilledCells(digit);
    else
        colourFocusedCell(digit);
    return true;
}

QString Form1::text(int index) const
{
    return cells_[index]->text();
}

Colour Form1::colour(int index) const
{
    return cells_[index]->colour();
}

void Form1::setText(int index, const QString& text)
{
    // What the program puts in a cell follows the typing rule too; nothing it cannot hold is kept.
    cells_[index]->setText(firstCellCharacter(text));
}

// The description, the view and then the history, in that order, so that the recorded state
// matches what is shown.
void Form1::setColour(int index, Colour colour)
{
    cells_[index]->setColour(colour);
    describeCell(index);
    refreshGameView();
    recordName();
}

void Form1::describeCell(int index)
{
    cells_[index]->setAccessibleDescription(cellDescription(text(index), colour(index), swatchColours()));
}

void Form1::refreshGameView()
{
    // rule_ must already be set by showGameRoot; its black digit decides how black is written in
    // the preview.
    gameView_->showName(previewNameCode(*this, swatchColours(), rule_->blackDigit));
}

// Index i holds palette number i + 1.
SwatchColours Form1::swatchColours() const
{
    SwatchColours colours{};
    for (int i = 0; i < PaletteSize; ++i)
        colours[i] = swatchColour(i + 1);
    return colours;
}

// One character moves focus on and shows the marker; none hides it; any other count leaves both as
// they were.
void Form1::cellTextChanged(int index)
{
    const qsizetype length = characterCount(cells_[index]->text());
    if (length == 1) {
        focusAfterCell(index);
        markers_[index]->show();
    } else if (length == 0) {
        markers_[index]->hide();
    }
    describeCell(index);
    refreshGameView();
    recordName();
}

// The last cell hands focus to Browse. The flag is set after setFocus, because the focusChanged
// handler runs during that call.
void Form1::focusAfterCell(int index)
{
    QWidget* next = index + 1 < NameCells::Count ? static_cast<QWidget*>(cells_[index + 1]) : Btn_browse;
    next->setFocus();
    focusLeftLastCell_ = next == Btn_browse;
}

void Form1::pasteText(int index, const PastedText& text)
{
    // Only the cells from here to the end have room. Example: pasting at index 10 leaves room for
    // 6.
    const DecodedCode pasted = decodeNameCode(text.text, NameCells::Count - index, *rule_);
    // The notice is queued, and the paste still takes whatever fitted.
    if (pasted.leftOut > 0 || text.cut || pasted.refused.count > 0)
        showAfterPaste(
            leftOutMessage(tr("Paste"), pasted.cells.size(), pasted.leftOut, pasted.refused, text.cut));
    if (pasted.cells.isEmpty())
        return;
    // As typed, from this cell on; a character that the text's codes colour takes their colour, one
    // before its first code keeps the cell's.
    NameState name = nameState(*this);
    for (qsizetype i = 0; i < pasted.cells.size(); ++i) {
        const CodeCell& cell = pasted.cells[i];
        CellState& target = name[index + i];
        target.text = cell.character;
        if (cell.afterCode)
            target.colour = swatchColour(cell.paletteNumber);
    }
    changeName([&] {
        writeNameState(name, *this);
        // Focus goes past the last pasted cell. Example: three cells pasted at index 2 fill 2 to
        // 4, and focusAfterCell(4) focuses cell 5.
        focusAfterCell(index + int(pasted.cells.size()) - 1);
    });
}

void Form1::refuseTextDrop()
{
    showAfterPaste(
        {tr("The dropped text was not taken: nothing of it arrived from the program it came from."),
         tr("Paste"), MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
}

void Form1::showAfterPaste(const Message& message)
{
    // Once the paste or the drop that asked has returned.
    QMetaObject::invokeMethod(
        this, [this, message] { services_.messages.show(message); }, Qt::QueuedConnection);
}

void Form1::loadNameFromGame()
{
    // The same folder, and the same word about it, as Apply.
    const std::optional<QString> root = storedGameRoot(services_.store);
    showGameRoot(root.value_or(defaultGameRoot()));
    if (const auto refused = gameRootRefusedText(root.value_or(QString()))) {
        services_.messages.show(errorMessage(*refused));
        return;
    }
    // A Load chosen while a read is already running, which the running loop lets through, stops
    // here after showing the folder.
    if (readingConfigs_)
        return;
    // Set on the worker thread and read only after readConfigs returns, by which time that thread
    // has ended.
    std::optional<LoadedName> loaded;
    readConfigs([&](MessageBoxes& messages, Clipboard&) {
        loaded = ::loadNameFromGame(gameInstall(*root), NameCells::Count, messages);
    });
    if (!loaded)
        return;
    // The whole name is written, not only the loaded cells.
    NameState name;
    for (qsizetype i = 0; i < loaded->decoded.cells.size(); ++i)
        name[i] = {loaded->decoded.cells[i].character, swatchColour(loaded->decoded.cells[i].paletteNumber)};
    changeName([&] { writeNameState(name, *this); });
    if (const auto message = loadedMessage(*loaded))
        services_.messages.show(*message);
}

// Moves are clamped to the ends, so Previous at the first cell stays there.
void Form1::moveFromCell(int index, CellMove move)
{
    int target = index;
    switch (move) {
    case CellMove::Previous:
        target = std::max(index - 1, 0);
        break;
    case CellMove::Next:
        target = std::min(index + 1, NameCells::Count - 1);
        break;
    case CellMove::First:
        target = 0;
        break;
    case CellMove::Last:
        target = NameCells::Count - 1;
        break;
    }
    cells_[target]->setFocus();
}

// An empty cell's backspace clears the cell before it and moves there; the first cell has none
// before it.
void Form1::backspaceFromCell(int index)
{
    if (index == 0)
        return;
    changeName([&] { setText(index - 1, QString()); });
    cells_[index - 1]->setFocus();
}

void Form1::colourFocusedCell(int paletteNumber)
{
    // colourKeyTarget picks which cell the focused one's key colours.
    const auto focused = std::find(cells_.begin(), cells_.end(), QApplication::focusWidget());
    if (focused != cells_.end())
        colourCell(colourKeyTarget(*this, int(focused - cells_.begin())), paletteNumber);
    // The sixteenth character sends the focus on to Browse, where the key still means that character.
    else if (focusLeftLastCell_ && QApplication::focusWidget() == Btn_browse)
        colourCell(NameCells::Count - 1, paletteNumber);
}

void Form1::colourCell(int index, int paletteNumber)
{
    changeName([&] { setColour(index, swatchColour(paletteNumber)); });
}

// Only cells holding exactly one character are coloured, and all of them go into one history
// entry.
void Form1::colourFilledCells(int paletteNumber)
{
    changeName([&] {
        for (int i = 0; i < NameCells::Count; ++i) {
            if (characterCount(text(i)) == 1)
                colourCell(i, paletteNumber);
        }
    });
}

// A colour that matches no swatch counts as palette number 0.
QList<ColouredCell> Form1::colouredCells() const
{
    const SwatchColours swatches = swatchColours();
    QList<ColouredCell> cells;
    for (int i = 0; i < NameCells::Count; ++i)
        cells.append({text(i), paletteNumberForColour(colour(i), swatches).value_or(0)});
    return cells;
}

// paletteNumbers must hold at least NameCells::Count entries.
void Form1::setCellColours(const QList<int>& paletteNumbers)
{
    changeName([&] {
        for (int i = 0; i < NameCells::Count; ++i)
            setColour(i, swatchColour(paletteNumbers[i]));
    });
}

// Returns true only when colours changed; applyClicked then applies again. The other results leave
// the name and tell the player why.
bool Form1::fitName()
{
    const ServerRule& rule = gameInstall(Text1->text()).rule();
    const FittedColours fitted = fitToServer(colouredCells(), rule);
    if (fitted.result == FitResult::Fitted) {
        setCellColours(fitted.colours);
        return true;
    }
    const QString text =
        fitted.result == FitResult::AlreadyFits
            ? tr("The whole name already reaches %1 servers: there is nothing to fit.").arg(rule.gameName)
            : tr("This name cannot reach %1 servers whole while its black characters stay black.")
                  .arg(rule.gameName);
    services_.messages.show(
        {text, tr("Fit to Server"), MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
    return false;
}

// A fresh random value from the global generator goes into every laying.
void Form1::layPattern(ColourPattern pattern)
{
    setCellColours(patternColours(colouredCells(), pattern, gameInstall(Text1->text()).rule(),
                                  QRandomGenerator::global()->generate()));
}

void Form1::DetermineCode(const QString& SpaceChar)
{
    // Giving coloured empty cells their space changes the name too.
    changeName([&] {
        NameCode = composeNameCode(*this, SpaceChar, swatchColours(), blackDigitFor(SpaceChar, *rule_));
    });
}

// Colours first, then text, all in one history entry; focus returns to the first cell.
void Form1::ClearBoxes()
{
    changeName([this] {
        for (int i = 0; i < NameCells::Count; ++i)
            setColour(i, UncolouredGrey);
        for (int i = 0; i < NameCells::Count; ++i)
            setText(i, QString());
    });
    cells_[0]->setFocus();
}

// A key with no stored value reads as an empty string.
void Form1::LoadFav(const QString& Favname)
{
    changeName([&] {
        writeStoredCode(services_.store.ReadSetting(AppName, FavouritesSection, Favname, QString()), *this,
                        swatchColours());
    });
}

// Runs after the first showing and after every modal dialog, so the folder is reread from the
// store each time.
void Form1::activate()
{
    cells_[0]->setFocus();
    showGameRoot(readGameRoot(services_.store));
}

void Form1::showGameRoot(const QString& root)
{
    Text1->setText(root);
    const GameInstall install = gameInstall(root);
    // The rule kept here is the one that refreshGameView, pasteText and DetermineCode use.
    rule_ = &install.rule();
    gameView_->setServerRule(install.rule());
    gameView_->setGameFolders(gameFolders(install, systemGameFolders(install.game)));
    refreshGameView();
}

void Form1::showCentred()
{
    // Sized first, so that frameGeometry is the final size when it is centred; with no screen, the
    // window is shown where it is.
    adjustSize();
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first showing queues activate.
    if (shownBefore_)
        return;
    shownBefore_ = true;
    // Queued, so that nothing but building and showing the window happens before it maps.
    QMetaObject::invokeMethod(this, &Form1::activate, Qt::QueuedConnection);
}

void Form1::codeClicked()
{
    // Composed in the plain flavour, then shown in the form the current folder's game rule gives.
    DetermineCode(PlainFlavour);
    showNameCode(gameCode(NameCode, gameInstall(Text1->text()).rule()), services_.messages,
                 services_.clipboard);
}

void Form1::applyClicked()
{
    // The store as it is now decides; a value that cannot be a folder is refused, not replaced. Its game
    // decides how black is written.
    const std::optional<QString> root = storedGameRoot(services_.store);
    showGameRoot(root.value_or(defaultGameRoot()));
    DetermineCode(PlainFlavour);
    const GameInstall install = gameInstall(root.value_or(QString()));
    if (readingConfigs_)
        return;
    ApplyEnd end = ApplyEnd::Done;
    readConfigs([&](MessageBoxes& messages, Clipboard& clipboard) {
        end = applyNameCode(NameCode, install, messages, {&services_.runningPrograms, &clipboard});
    });
    // Fitted, the name is asked about and written as it now is.
    if (end == ApplyEnd::FitWanted && fitName())
        applyClicked();
}

void Form1::readConfigs(const std::function<void(MessageBoxes&, Clipboard&)>& work)
{
    // The window keeps answering meanwhile, but no second Load or Apply starts.
    readingConfigs_ = true;
    runConfigWork(gameView_, services_.messages, services_.clipboard, work);
    readingConfigs_ = false;
}

void Form1::browseClicked()
{
    browseForGameRoot(services_.makePicker, this, Text1->text(), services_.store, services_.messages,
                      [this](const QString& root) { showGameRoot(root); });
}

void Form1::addClicked()
{
    // Favourites store the fixed-width flavour of the code.
    DetermineCode(FixedWidthFlavour);
    const QString plain = plainName(*this);
    // Only the slot that addFavourite returns gets a new caption.
    if (const auto slot = addFavourite(plain, NameCode, services_.messages, services_.store))
        favActions_[*slot - 1]->setText(menuText(plain));
}

void Form1::refreshFavouriteCaptions()
{
    const SlotCaptions captions = readSlotCaptions(services_.store);
    for (int i = 0; i < SlotCount; ++i)
        favActions_[i]->setText(menuText(shownSlotCaption(i + 1, captions[i])));
}

template <typename Dialog, typename... Args> void Form1::showModal(Args&... args)
{
    {
        // Scoped so that the dialog is destroyed before the window takes focus back and rereads
        // the folder.
        Dialog dialog(args..., this);
        dialog.exec();
    }
    activateWindow();
    activate();
}

void Form1::showAbout()
{
    showModal<Form2>(services_.processes);
}

void Form1::showHelp()
{
    showModal<Form3>();
}

void Form1::showOrganise()
{
    showModal<Form4>(services_.store, services_.messages);
}
