/*
 * Keeps the five favourite slots in the settings store, each as a caption key and a code key in
 * the favourites section, and decides where adding and deleting write. Reads go through
 * readFavourites, which asks for all ten keys at once, with the empty-slot caption and an empty
 * code as defaults. addFavourite and deleteFavourite ask the player while the store is unlocked.
 * They then re-read under the lock through withFavourites and write only if what was asked about
 * is unchanged; otherwise they loop and decide again. The caption helpers turn stored captions
 * into what lists, questions and menus show.
 */
#include "favourites/slots.h"

#include "name/characters.h"
#include "platform/messages.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>

namespace
{

SlotCaptions captionsOf(const Favourites& held)
{
    SlotCaptions captions;
    for (int i = 0; i < SlotCount; ++i)
        captions[i] = held[i].caption;
    return captions;
}

} // namespace

QString captionKey(int slot)
{
    // Slot 2 gives "Fav2col"; the caption key and the code key differ only in their last three
    // letters.
    return QStringLiteral("Fav") + QString::number(slot) + QStringLiteral("col");
}

QString codeKey(int slot)
{
    return QStringLiteral("Fav") + QString::number(slot) + QStringLiteral("str");
}

QString emptySlotCaption(int slot)
{
    // Slot 3 gives "Favourite 3", and exactly this text marks the slot as free.
    return QStringLiteral("Favourite ") + QString::number(slot);
}

FavouritesRead readFavourites(const SettingsStore& store)
{
    SettingsStore::Values keys;
    // Keys go in pairs, caption then code, so slot n's values sit at indexes 2(n-1) and 2(n-1)+1
    // of the reply. A missing key reads as the slot's empty caption or as an empty code.
    for (int slot = 1; slot <= SlotCount; ++slot)
        keys << std::pair(captionKey(slot), emptySlotCaption(slot)) << std::pair(codeKey(slot), QString());
    const SettingsRead read = store.ReadSettings(AppName, FavouritesSection, keys);
    FavouritesRead favourites;
    favourites.readable = read.readable;
    for (int i = 0; i < SlotCount; ++i)
        favourites.held[i] = {read.values[2 * i], read.values[2 * i + 1]};
    return favourites;
}

SlotCaptions readSlotCaptions(const SettingsStore& store)
{
    return captionsOf(readFavourites(store).held);
}

bool isFreeSlot(int slot, const QString& caption)
{
    // An exact match is needed: slot 2 holding "Favourite 1" is not free, since only "Favourite 2"
    // counts there.
    return caption == emptySlotCaption(slot);
}

bool looksEmptyForDeleting(const QString& caption)
{
    return caption.startsWith(QStringLiteral("Favourite"));
}

std::optional<int> firstFreeSlot(const SlotCaptions& captions)
{
    // The lowest-numbered free slot wins; nullopt comes back when all five slots hold names.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (isFreeSlot(slot, captions[slot - 1]))
            return slot;
    }
    return std::nullopt;
}

namespace
{

std::optional<int> askWhichSlotToOverwrite(const Favourites& held, MessageBoxes& messages)
{
    // Asks slot by slot from 1 upward, with No as the default answer. The first Yes picks that
    // slot, and five refusals return nothing.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const QString text =
            QCoreApplication::translate(
                "Favourites",
                "All of the favourites are currently used. Would you like to overwrite %1 (%2)?")
                .arg(shownSlotCaption(slot, emptySlotCaption(slot)), shownCaption(held[slot - 1].caption));
        if (messages.show(question(text, QCoreApplication::translate("Favourites", "Overwrite favourite?"),
                                   MessageAnswer::No)) == MessageAnswer::Yes)
            return slot;
    }
    return std::nullopt;
}

// Runs step under the store's lock with the slots as the store holds them then; a store that cannot
// be locked or read counts as a failed write, since nothing can be decided or saved.
std::optional<SettingsWrite>
withFavourites(SettingsStore& store,
               const std::function<std::optional<SettingsWrite>(const FavouritesRead&)>& step,
               FavouritesRead& seen)
{
    std::optional<SettingsWrite> write;
    // The step runs only once the lock is taken. If the step itself declines, write stays empty,
    // and the callers read that as no free slot or as a changed store.
    const bool locked = store.whileLocked(AppName, [&] {
        seen = readFavourites(store);
        // An unreadable store becomes a failed write rather than running the step, so the caller
        // reports it instead of looping.
        write = seen.readable ? step(seen) : SettingsWrite{false, {}};
    });
    // A lock that cannot be taken is also reported as a failed write, and nothing is written.
    if (!locked)
        return SettingsWrite{false, {}};
    return write;
}

SettingsWrite storeFavourite(SettingsStore& store, int slot, const QString& caption, const QString& code)
{
    return store.WriteSettings(AppName, FavouritesSection,
                               {{captionKey(slot), caption}, {codeKey(slot), code}});
}

} // namespace

std::optional<int> addFavourite(const QString& plain, const QString& code, MessageBoxes& messages,
                                SettingsStore& store)
{
    // Both the plain name and its code must be non-empty; otherwise nothing is read or written.
    if (code.isEmpty() || plain.isEmpty()) {
        messages.show(errorMessage(QCoreApplication::translate(
            "CodeDisplay", "Please make sure that your name is all coloured and you have typed "
                           "something!")));
        return std::nullopt;
    }
    const auto report = [&](const SettingsWrite& write, int slot) -> std::optional<int> {
        if (!reportSettingsWrite(write,
                                 QCoreApplication::translate("Favourites", "the favourite \"%1\"").arg(plain),
                                 store.fileOf(AppName), messages))
            return std::nullopt;
        return slot;
    };
    for (;;) {
        std::optional<int> slot;
        FavouritesRead seen;
        const auto freeWrite = withFavourites(
            store,
            [&](const FavouritesRead& now) -> std::optional<SettingsWrite> {
                // The free slot is chosen from the store as it is under the lock, not from any
                // list the player saw earlier.
                slot = firstFreeSlot(captionsOf(now.held));
                if (!slot)
                    return std::nullopt;
                return storeFavourite(store, *slot, plain, code);
            },
            seen);
        // A result here means either a free slot was written or the store failed. slot is empty
        // only when the step never ran, and then the write is the failed one that withFavourites
        // built.
        if (freeWrite)
            return report(*freeWrite, slot.value_or(0));

        // All slots were full in seen, the version read under the lock. The question runs with the
        // lock no longer held.
        slot = askWhichSlotToOverwrite(seen.held, messages);
        if (!slot)
            return std::nullopt;
        FavouritesRead again;
        const auto overwrite = withFavourites(
            store,
            [&](const FavouritesRead& now) -> std::optional<SettingsWrite> {
                // Only what the player was asked about may be overwritten.
                if (now.held != seen.held)
                    return std::nullopt;
                return storeFavourite(store, *slot, plain, code);
            },
            again);
        // Without a result, the store no longer matches seen, so the loop starts over by looking
        // for a free slot.
        if (overwrite)
            return report(*overwrite, *slot);
        // The store changed while the player was asked: decide again from what it holds now.
    }
}

bool deleteFavourite(int slot, SettingsStore& store, MessageBoxes& messages,
                     const std::function<void(const Favourites&)>& showSlots)
{
    const auto report = [&](const SettingsWrite& write) {
        return reportSettingsWrite(
            write, QCoreApplication::translate("Favourites", "the deletion of favourite %1").arg(slot),
            store.fileOf(AppName), messages);
    };
    for (;;) {
        // Read without the lock, only to show the slots and to ask; the write below checks again
        // under the lock.
        const FavouritesRead seen = readFavourites(store);
        if (!seen.readable)
            return report({false, {}});
        // The list is updated before any question, so the player sees the same captions that the
        // question names.
        showSlots(seen.held);
        const QString& caption = seen.held[slot - 1].caption;
        if (looksEmptyForDeleting(caption)) {
            messages.show({QCoreApplication::translate("Form4", "Sorry, this favourite appears to be empty."),
                           QCoreApplication::translate("MessageBoxes", "Error"), MessageIcon::Warning,
                           MessageButtons::Ok, MessageAnswer::Ok});
            return false;
        }
        const QString text =
            QCoreApplication::translate("Form4", "Are you sure you wish to delete favourite \"%1\"?")
                .arg(shownCaption(caption));
        // Yes is the default answer here, unlike the overwrite question.
        if (messages.show(question(text, QCoreApplication::translate("Form4", "Delete favourite?"),
                                   MessageAnswer::Yes)) != MessageAnswer::Yes)
            return false;
        FavouritesRead now;
        const auto write = withFavourites(
            store,
            [&](const FavouritesRead& current) -> std::optional<SettingsWrite> {
                // Only what the player was asked about may be deleted.
                if (current.held[slot - 1] != seen.held[slot - 1])
                    return std::nullopt;
                // Emptying writes the slot's own empty caption and an empty code, which is exactly
                // what isFreeSlot then recognises.
                return storeFavourite(store, slot, emptySlotCaption(slot), QString());
            },
            now);
        // No result means the slot no longer holds what was asked about, so the loop reads, shows
        // and asks again.
        if (write) {
            const bool saved = report(*write);
            // The list is refreshed from a new read even when saving failed.
            showSlots(readFavourites(store).held);
            return saved;
        }
    }
}

QString shownCaption(const QString& caption)
{
    // Splits at one past the limit, so a 16-character caption stays whole while a longer one is
    // detected. For example, 20 characters give 17 pieces; the last piece is dropped, and 16
    // characters plus an ellipsis remain.
    QStringList characters = splitCharacters(caption, MenuCaptionCharacters + 1);
    const bool tooLong = characters.size() > MenuCaptionCharacters;
    if (tooLong)
        characters.removeLast();
    for (QString& character : characters) {
        // splitCharacters keeps a lone surrogate as its own one-unit piece, so the code point here
        // can be a surrogate, and such a piece becomes U+FFFD too.
        const char32_t c = toCodePoints(character).constFirst();
        if (!mayStandInACell(c) || QChar::isSurrogate(c))
            character = QChar(QChar::ReplacementCharacter);
    }
    return characters.join(QString()) + (tooLong ? QString(QChar(0x2026)) : QString());
}

QString shownSlotCaption(int slot, const QString& caption)
{
    // Only this slot's exact empty caption is translated; any other stored text comes back
    // unchanged.
    return caption == emptySlotCaption(slot)
               ? QCoreApplication::translate("Favourites", "Favourite %1").arg(slot)
               : caption;
}

QString menuText(const QString& caption)
{
    // The & signs are doubled after shortening, so the 16-character limit counts the player's
    // characters, not the added escapes.
    return shownCaption(caption).replace(u'&', QStringLiteral("&&"));
}
