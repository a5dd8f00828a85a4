#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

class MessageBoxes;
class SettingsStore;

constexpr int SlotCount = 5;
inline const QString FavouritesSection = QStringLiteral("Favourites");

// Slots are numbered 1 to 5.
[[nodiscard]] QString captionKey(int slot);
[[nodiscard]] QString codeKey(int slot);
[[nodiscard]] QString emptySlotCaption(int slot);

using SlotCaptions = std::array<QString, SlotCount>;

[[nodiscard]] SlotCaptions readSlotCaptions(const SettingsStore& store);

// What one slot holds: its caption and its stored code.
struct Favourite {
    QString caption;
    QString code;

    friend bool operator==(const Favourite&, const Favourite&) = default;
};
using Favourites = std::array<Favourite, SlotCount>;

// All five slots from one version of the store; readable is false when the store could not be read.
struct FavouritesRead {
    Favourites held;
    bool readable = true;
};
[[nodiscard]] FavouritesRead readFavourites(const SettingsStore& store);

// Adding treats a slot as free only when its caption is exactly its own empty caption...
[[nodiscard]] bool isFreeSlot(int slot, const QString& caption);
// ...while deleting treats every caption that starts with "Favourite" as already empty. The two differ
// on purpose: a name such as "Favourites" can be overwritten but not deleted.
[[nodiscard]] bool looksEmptyForDeleting(const QString& caption);

[[nodiscard]] std::optional<int> firstFreeSlot(const SlotCaptions& captions);

// Stores a favourite in the first slot that is free in the store as it is now, or in the first slot
// that the player agrees to overwrite; the choice and the write happen under the store's lock, and a
// store that changed while the player was asked is looked at again. Returns the slot used, or nothing
// when the player declined every slot or it could not be saved (the player has been told).
std::optional<int> addFavourite(const QString& plain, const QString& code, MessageBoxes& messages,
                                SettingsStore& store);

// Deletes the favourite that the slot holds now, after asking about it by name. Every version of the
// slots read on the way goes to showSlots first, so the player always sees what is asked about; a slot
// that changed while the player was asked is asked about again. True when the slot was emptied.
bool deleteFavourite(int slot, SettingsStore& store, MessageBoxes& messages,
                     const std::function<void(const Favourites&)>& showSlots);

// No name is longer than the sixteen cells.
constexpr int MenuCaptionCharacters = 16;

// A stored caption as the player sees it in a list or a question: one longer than a name can be is
// shortened with an ellipsis (a huge one would stall whatever shows it), and a character that no cell
// may hold (only an edited store has one) shows as U+FFFD rather than turning the text around it.
[[nodiscard]] QString shownCaption(const QString& caption);

// The menu shows a caption shortened, and literally: an "&" from the player's name is no access key.
[[nodiscard]] QString menuText(const QString& caption);
// The stored empty-slot caption stays English, for the rules above compare it; the player reads it in the
// desktop's language.
[[nodiscard]] QString shownSlotCaption(int slot, const QString& caption);
