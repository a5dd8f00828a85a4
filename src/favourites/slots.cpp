#include "favourites/slots.h"

#include "platform/messages.h"
#include "settings/settingsstore.h"

QString captionKey(int slot)
{
    return QStringLiteral("Fav") + QString::number(slot) + QStringLiteral("col");
}

QString codeKey(int slot)
{
    return QStringLiteral("Fav") + QString::number(slot) + QStringLiteral("str");
}

QString emptySlotCaption(int slot)
{
    return QStringLiteral("Favourite ") + QString::number(slot);
}

SlotCaptions readSlotCaptions(const SettingsStore& store)
{
    SlotCaptions captions;
    for (int slot = 1; slot <= SlotCount; ++slot)
        captions[slot - 1] =
            store.ReadSetting(AppName, FavouritesSection, captionKey(slot), emptySlotCaption(slot));
    return captions;
}

bool isFreeSlot(int slot, const QString& caption)
{
    return caption == emptySlotCaption(slot);
}

bool looksEmptyForDeleting(const QString& caption)
{
    return caption.startsWith(QStringLiteral("Favourite"));
}

std::optional<int> firstFreeSlot(const SlotCaptions& captions)
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (isFreeSlot(slot, captions[slot - 1]))
            return slot;
    }
    return std::nullopt;
}

namespace
{

std::optional<int> askWhichSlotToOverwrite(const SlotCaptions& captions, MessageBoxes& messages)
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const QString text =
            QStringLiteral("All of the favourites are currently used. Would you like to overwrite ") +
            emptySlotCaption(slot) + QStringLiteral(" (") + captions[slot - 1] + QStringLiteral(")?");
        if (messages.show(question(text, QStringLiteral("Overwrite favourite?"), MessageAnswer::No)) ==
            MessageAnswer::Yes)
            return slot;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> addFavourite(const QString& plain, const QString& code, const SlotCaptions& captions,
                                MessageBoxes& messages, SettingsStore& store)
{
    if (code.isEmpty() || plain.isEmpty()) {
        messages.show(errorMessage(
            QStringLiteral("Please make sure that your name is all coloured and you have typed something!")));
        return std::nullopt;
    }
    auto slot = firstFreeSlot(captions);
    if (!slot)
        slot = askWhichSlotToOverwrite(captions, messages);
    if (!slot)
        return std::nullopt;
    store.WriteSetting(AppName, FavouritesSection, captionKey(*slot), plain);
    store.WriteSetting(AppName, FavouritesSection, codeKey(*slot), code);
    return slot;
}

void emptySlot(int slot, SettingsStore& store)
{
    store.WriteSetting(AppName, FavouritesSection, captionKey(slot), emptySlotCaption(slot));
    store.WriteSetting(AppName, FavouritesSection, codeKey(slot), QString());
}

QString menuText(const QString& caption)
{
    return QString(caption).replace(u'&', QStringLiteral("&&"));
}
