#include "favourites/form4.h"

#include "favourites/slots.h"
#include "platform/layout.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

namespace
{

// The caption as the player reads it; the rules compare the stored one, which the store is asked for.
QString listText(int slot, const QString& caption)
{
    return shownCaption(shownSlotCaption(slot, caption));
}

} // namespace

Form4::Form4(SettingsStore& store, MessageBoxes& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      store_(store), messages_(messages), List1(new QListWidget(this)),
      Delbtn(new QPushButton(tr("D&elete"), this))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Organise Favourites..."));
    setFixedSize(twipsSize(2640, 1755));
    useLayoutFont(this);

    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(tr("Favourites"));
    List1->setGeometry(twipsRect(120, 105, 2325, 1035));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    const SlotCaptions captions = readSlotCaptions(store_);
    for (int slot = 1; slot <= SlotCount; ++slot)
        List1->addItem(listText(slot, captions[slot - 1]));

    Delbtn->setObjectName(QStringLiteral("Delbtn"));
    Delbtn->setGeometry(twipsRect(120, 1290, 1092, 372));
    Delbtn->setEnabled(false);

    auto* Done = new QPushButton(tr("&Done"), this);
    Done->setObjectName(QStringLiteral("Done"));
    Done->setGeometry(twipsRect(1290, 1290, 1212, 372));
    // Enter presses the focused button; elsewhere (in the list) it closes the window.
    Done->setDefault(true);

    connect(List1, &QListWidget::itemSelectionChanged, this,
            [this] { Delbtn->setEnabled(!List1->selectedItems().isEmpty()); });
    connect(Delbtn, &QPushButton::clicked, this, &Form4::deleteSelected);
    connect(Done, &QPushButton::clicked, this, &QDialog::accept);
}

void Form4::deleteSelected()
{
    const auto selected = List1->selectedItems();
    if (selected.isEmpty())
        return;
    const int position = List1->row(selected.first());
    // The list follows the store as it is read, so it never shows other names than the question does.
    const auto showSlots = [this](const Favourites& held) {
        for (int i = 0; i < SlotCount; ++i)
            List1->item(i)->setText(listText(i + 1, held[i].caption));
    };
    if (deleteFavourite(position + 1, store_, messages_, showSlots))
        List1->clearSelection();
}
