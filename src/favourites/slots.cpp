#include "favourites/slots.h"

#include "name/characters.h"
#include "platform/messages.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>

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
            QCoreApplication::translate(
                "Favourites",
                "All of the favourites are currently used. Would you like to overwrite %1 (%2)?")
                .arg(QCoreApplication::translate("Favourites", "Favourite %1").arg(slot), captions[slot - 1]);
        if (messages.show(question(text, QCoreApplication::translate("Favourites", "Overwrite favourite?"),
                                   MessageAnswer::No)) == MessageAnswer::Yes)
            return slot;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> addFavourite(const QString& plain, const QString& code, const SlotCaptions& captions,
                                MessageBoxes& messages, SettingsStore& store)
{
    if (code.isEmpty() || plain.isEmpty()) {
        messages.show(errorMessage(QCoreApplication::translate(
            "CodeDisplay", "Please make sure that your name is all coloured and you have typed "
                           "something!")));
        return std::nullopt;
    }
    auto slot = firstFreeSlot(captions);
    if (!slot)
        slot = askWhichSlotToOverwrite(captions, messages);
    if (!slot)
        return std::nullopt;
    const SettingsWrite write =
        store.WriteSettings(AppName, FavouritesSection, {{captionKey(*slot), plain}, {codeKey(*slot), code}});
    if (!reportSettingsWrite(write,
                             QCoreApplication::translate("Favourites", "the favourite \"%1\"").arg(plain),
                             store.fileOf(AppName), messages))
        return std::nullopt;
    return slot;
}

bool emptySlot(int slot, SettingsStore& store, MessageBoxes& messages)
{
    const SettingsWrite write = store.WriteSettings(
        AppName, FavouritesSection, {{captionKey(slot), emptySlotCaption(slot)}, {codeKey(slot), QString()}});
    return reportSettingsWrite(
        write, QCoreApplication::translate("Favourites", "the deletion of favourite %1").arg(slot),
        store.fileOf(AppName), messages);
}

QString shownSlotCaption(int slot, const QString& caption)
{
    return caption == emptySlotCaption(slot)
               ? QCoreApplication::translate("Favourites", "Favourite %1").arg(slot)
               : caption;
}

QString menuText(const QString& caption)
{
    // Only an edited store holds a longer caption; shown whole, a huge one would stall the menu.
    const QStringList characters = splitCharacters(caption, MenuCaptionCharacters + 1);
    QString shown = characters.size() > MenuCaptionCharacters
                        ? characters.mid(0, MenuCaptionCharacters).join(QString()) + QChar(0x2026)
                        : caption;
    return shown.replace(u'&', QStringLiteral("&&"));
}
