#pragma once

#include <string>

#include "backend/World.h"

// Making, pricing and ageing what a player owns. A returned reference lasts until the next good of its kind is added.
namespace backend {

inline constexpr Id GIFT_BOX = 419;

/// A clean cage with the default theme and nothing in it.
Cage& AddEmptyCage(World& world, Player& player);
/// A cage as it is sold.
Cage& AddFurnishedCage(World& world, Player& player);
/// Adds the items of a list of {"item_id", "x", "y"}.
void Furnish(World& world, Player& player, Id cage, const Json& items);

/// A fed and happy bird in its catalogue colours, at the start of `stage`, that belongs to nobody.
Bird SampleBird(const World& world, Id kind, Stage stage);
Bird& AddBird(World& world, Player& player, Id kind, Stage stage, Place place, Id cage);
/// Gives the bird a name by chance, and a gender too unless one is chosen.
void Christen(World& world, Bird& bird, std::optional<Gender> gender = std::nullopt);
/// An empty `position` stands for the usual spot.
Item& AddItem(World& world, Player& player, Id kind, Place place, Id cage, const std::string& position = "");
Gift& AddGift(World& world, Player& player, Gift gift, Seconds ripensIn);

Item* FindGiftBox(Player& player);
/// The lists "colours" and "base_colour_names" of a bird's properties or an elixir, side by side.
std::vector<Colour> ColoursOf(const Json& owner);
/// A period of a catalogue bird, which is written in minutes.
Seconds Period(const Json& kind, const char* key);
bool IsChestFull(const World& world, const Player& viewer, Id owner);

/// Takes the price of a catalogue entry, less its discount.
void Charge(Player& player, const Json& kind);
/// Pays what a catalogue entry sells for.
void PayForSale(Player& player, const Json& kind);

/// What a taken offer hands out with purchases of their own, each once: its bird (its "creature_id") or its theme.
enum class OfferedGood { Bird, Theme };
/// Uses up the good that a taken offer still owes, and refuses with `not_offered` when none does.
void TakeOfferedGood(const World& world, Player& player, OfferedGood good, Id id);

}  // namespace backend
