#include "favourites/form4.h"

#include "favourites/slots.h"
#include "platform/layout.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

namespace
{

// The item shows the caption as the player reads it and keeps the stored one, which the rules compare.
QListWidgetItem* slotItem(int slot, const QString& caption)
{
    auto* item = new QListWidgetItem(shownSlotCaption(slot, caption));
    item->setData(Qt::UserRole, caption);
    return item;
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
    List1->setGeometry(twipsRect(120, 105, 2325, 1035));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    const SlotCaptions captions = readSlotCaptions(store_);
    for (int slot = 1; slot <= SlotCount; ++slot)
        List1->addItem(slotItem(slot, captions[slot - 1]));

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
    const int slot = position + 1;
    const QString caption = selected.first()->data(Qt::UserRole).toString();
    if (looksEmptyForDeleting(caption)) {
        messages_.show({tr("Sorry, this favourite appears to be empty."),
                        QCoreApplication::translate("MessageBoxes", "Error"), MessageIcon::Warning,
                        MessageButtons::Ok, MessageAnswer::Ok});
        return;
    }
    const QString text = tr("Are you sure you wish to delete favourite, \"%1\"?").arg(caption);
    if (messages_.show(question(text, tr("Delete favourite?"), MessageAnswer::Yes)) != MessageAnswer::Yes)
        return;
    delete List1->takeItem(position);
    const bool saved = emptySlot(slot, store_, messages_);
    // The list shows what is really stored: an emptying that could not be saved did not happen.
    List1->insertItem(position,
                      slotItem(slot, saved ? emptySlotCaption(slot) : readSlotCaptions(store_)[position]));
    List1->clearSelection();
}
