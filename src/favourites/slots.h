#pragma once

#include <QString>

#include <array>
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

// Adding treats a slot as free only when its caption is exactly its own empty caption...
[[nodiscard]] bool isFreeSlot(int slot, const QString& caption);
// ...while deleting treats every caption that starts with "Favourite" as already empty. The two differ
// on purpose: a name such as "Favourites" can be overwritten but not deleted.
[[nodiscard]] bool looksEmptyForDeleting(const QString& caption);

[[nodiscard]] std::optional<int> firstFreeSlot(const SlotCaptions& captions);

// Stores a favourite in the first free slot, or in the first slot that the player agrees to overwrite.
// Returns the slot used, or nothing when the player declined every slot or it could not be saved (the
// player has been told).
std::optional<int> addFavourite(const QString& plain, const QString& code, const SlotCaptions& captions,
                                MessageBoxes& messages, SettingsStore& store);

// Puts a slot back into its empty state; false when that could not be saved (the player has been told).
bool emptySlot(int slot, SettingsStore& store, MessageBoxes& messages);

// No name is longer than the sixteen cells.
constexpr int MenuCaptionCharacters = 16;

// The menu shows a caption literally: an "&" from the player's name is no access key. A caption longer
// than a name can be is shortened with an ellipsis.
[[nodiscard]] QString menuText(const QString& caption);
// The stored empty-slot caption stays English, for the rules above compare it; the player reads it in the
// desktop's language.
[[nodiscard]] QString shownSlotCaption(int slot, const QString& caption);
