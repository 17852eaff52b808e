/*
 * Creates cages, birds, items and gifts for a player, charges and pays catalogue prices, and
 * settles what taken offers still owe. The Add functions take an id from the store, set the times
 * from the transaction's clock and append to the player's own lists. Failures surface as
 * exceptions, and the surrounding transaction then discards the work.
 */
#include "backend/Goods.h"

#include <cmath>

#include <fmt/format.h>

namespace backend {

Cage& AddEmptyCage(World& world, Player& player) {
    const Id theme = world.content.Rule("default_theme");
    player.themes.insert(theme);
    return player.cages.emplace_back(Cage{
        .id = world.store.NewId(player.id), .theme = theme, .dirtyAt = world.now + world.content.Rule("dirt_seconds")});
}

Cage& AddFurnishedCage(World& world, Player& player) {
    Cage& cage = AddEmptyCage(world, player);
    // The reference to the cage survives this, because furnishing adds items and no cages.
    Furnish(world, player, cage.id, world.content.world.at("new_cage_items"));
    return cage;
}

void Furnish(World& world, Player& player, Id cage, const Json& items) {
    for (const Json& item : items) {
        const auto position =
            fmt::format("dir:1,x:{},y:{},onOff:false,flip:1,zoom:0", WholeOr(item, "x"), WholeOr(item, "y"));
        AddItem(world, player, item.at("item_id"), Place::Cage, cage, position);
    }
}

Bird SampleBird(const World& world, Id kind, Stage stage) {
    const Json& entry = world.content.BirdKind(kind);
    Bird bird;
    bird.kind = kind;
    bird.look.colours = ColoursOf(entry.at("properties"));
    bird.bornAt = bird.breedsAt = world.now;
    // Each time builds on the one before. At time 1000, with an egg period of 2 minutes and a teen
    // period of 10, an egg hatches at 1120 and is adult at 1720; an adult has 1000 for both.
    bird.hatchesAt = world.now + (stage == Stage::Egg ? Period(entry, "egg_period") : 0);
    bird.adultAt = bird.hatchesAt + (stage == Stage::Adult ? 0 : Period(entry, "teen_period"));
    bird.hunger = bird.happiness = AsDecimal(entry.at("max_value"));
    bird.caredAt = world.now;
    return bird;
}

Bird& AddBird(World& world, Player& player, Id kind, Stage stage, Place place, Id cage) {
    // The sample is made first, so an unknown kind is refused before the player's list changes.
    Bird& bird = player.birds.emplace_back(SampleBird(world, kind, stage));
    bird.id = world.store.NewId(player.id);
    bird.place = place;
    bird.cageId = cage;
    return bird;
}

void Christen(World& world, Bird& bird, std::optional<Gender> gender) {
    // The toss is made even when a gender is given, since value_or evaluates its argument; the
    // random sequence advances equally either way. The gender must be set before the name, which
    // is drawn from its list.
    bird.gender = gender.value_or(world.Toss() ? Gender::Male : Gender::Female);
    bird.name = world.Draw(world.content.world.at("bird_names").at(bird.gender == Gender::Male ? "male" : "female"));
}

Item& AddItem(World& world, Player& player, Id kind, Place place, Id cage, const std::string& position) {
    const Json& entry = world.content.ItemKind(kind);
    Item& item = player.items.emplace_back(Item{{world.store.NewId(player.id), kind, place, cage}});
    item.position = position.empty() ? AsText(world.content.world.at("default_position")) : position;

    const std::string type = entry.value("type", "");
    if (type == "food") item.food = AsDecimal(entry.at("max_value"));
    if (type == "producer") {
        item.producesAt = world.now + world.content.Setting("oyster_produce_time");
        // Counted in seconds, unlike the periods of birds, which are in minutes.
        item.expiresAt = world.now + AsWhole(entry.at("expire_time"));
    }
    return item;
}

Gift& AddGift(World& world, Player& player, Gift gift, Seconds ripensIn) {
    gift.id = world.store.NewId(player.id);
    gift.ripensAt = world.now + ripensIn;
    // The life starts at ripening, not at sending: at time 1000, ripening in 60 with a life of 500
    // means expiry at 1560.
    gift.expiresAt = gift.ripensAt + world.content.Rule("gift_life_seconds");
    return player.gifts.emplace_back(std::move(gift));
}

Item* FindGiftBox(Player& player) {
    // A gift box on the wish list is not yet owned, so it does not count.
    const auto found = std::ranges::find_if(
        player.items, [](const Item& item) { return item.kind == GIFT_BOX && item.place != Place::WishList; });
    return found == player.items.end() ? nullptr : &*found;
}

std::vector<Colour> ColoursOf(const Json& owner) {
    std::vector<Colour> colours;
    // The colours set the length; a shorter list of names throws.
    for (std::size_t i = 0; i < owner.at("colours").size(); ++i) {
        colours.push_back({owner.at("colours").at(i), owner.at("base_colour_names").at(i)});
    }
    return colours;
}

Seconds Period(const Json& kind, const char* key) {
    return AsWhole(kind.at(key)) * 60;
}

bool IsChestFull(const World& world, const Player& viewer, Id owner) {
    // A chest the viewer has no entry for counts as full, and one is full again from the very
    // second recorded.
    return !viewer.chestsFullAt.contains(owner) || viewer.chestsFullAt.at(owner) <= world.now;
}

void Charge(Player& player, const Json& kind) {
    // Coins take precedence: an entry with both prices is charged in coins only.
    const bool inCoins = WholeOr(kind, "price") > 0;
    const auto base = static_cast<double>(WholeOr(kind, inCoins ? "price" : "buy_price_feather"));
    // The shop card's own steps, so that both truncate alike: 100 at 55 % off is 44.
    const double price = base + (static_cast<double>(WholeOr(kind, "sale")) / -100.0) * base;
    // A catalogue's price beyond 64 bits could not even be converted.
    if (!(std::abs(price) < 0x1p62)) throw OutOfRange();
    // The limit above keeps this conversion within 64 bits, and its negated comparison also
    // catches a NaN.
    TakeFrom(inCoins ? player.coins : player.feathers, static_cast<std::int64_t>(price));
}

void PayForSale(Player& player, const Json& kind) {
    const auto feathers = WholeOr(kind, "sell_price_feather");
    AddTo(player.feathers, feathers);
    // Coins are paid only when the entry has no feather price, so a sale never pays both.
    if (feathers == 0) AddTo(player.coins, WholeOr(kind, "sell_price_coins"));
}

void TakeOfferedGood(const World& world, Player& player, OfferedGood good, Id id) {
    const bool isBird = good == OfferedGood::Bird;
    for (Offer& offer : player.offers) {
        // A reference, so that clearing it below changes the offer itself. One call clears one
        // flag: if two offers owe the same bird, it can be taken twice.
        bool& isDue = isBird ? offer.isBirdDue : offer.isThemeDue;
        if (!isDue ||
            WholeOr(world.content.OfferKind(offer.kind).at("reward"), isBird ? "creature_id" : "theme_id") != id) {
            continue;
        }
        isDue = false;
        return;
    }
    throw Refusal("not_offered");
}

}  // namespace backend
