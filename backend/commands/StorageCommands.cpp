#include "backend/Goods.h"
#include "backend/Packs.h"
#include "backend/Views.h"
#include "backend/commands/Command.h"

// What birds and items have in common: they are moved between cages, stored, wished for and sold.
namespace backend {
namespace {

bool WishesRun(const Call& call) {
    return call.world.now < call.Caller().wishesEndAt;
}

/// Where the good is decides, not the request's "inventory". A sold bird's experience comes with the next sync.
template <typename Kind>
Json Sell(const Call& call, std::vector<Kind>& goods, const char* idKey, const Json& (Content::*kindOf)(Id) const) {
    const Good good = Own(goods, call.params.Whole(idKey));
    const bool dropsWish = good.place == Place::WishList && WishesRun(call);
    if (!dropsWish) PayForSale(call.Caller(), (call.world.content.*kindOf)(good.kind));
    Erase(goods, good.id);
    return Done();
}

Json SellBird(const Call& call) {
    return Sell(call, call.Caller().birds, "user_parrot_id", &Content::BirdKind);
}

Json SellItem(const Call& call) {
    return Sell(call, call.Caller().items, "user_item_id", &Content::ItemKind);
}

/// Moves a good that the command may move, by its own rule, to the place and cage that the request names. A move that
/// was composed before the good last moved, at the player's other device perhaps, and is sent again at a later start,
/// leaves the good where it went since; it is done all the same, and so is not refused for where the good now is.
void Move(const Call& call, Good& good, bool mayMove, const char* refusal, Place to, Id cage) {
    if (!IsNewer(call.ComposedAt(), good.movedAt)) return;
    Require(mayMove, refusal);
    good.place = to;
    good.cageId = cage;
}

Json ChangeCage(const Call& call, Good& good) {
    const Id cage = Own(call.Caller().cages, call.params.Whole("user_cage_id")).id;
    Move(call, good, good.place == Place::Cage, "not_in_a_cage", Place::Cage, cage);
    return Done();
}

Json MoveBird(const Call& call) {
    return ChangeCage(call, Own(call.Caller().birds, call.params.Whole("user_parrot_id")));
}

Json MoveItem(const Call& call) {
    return ChangeCage(call, Own(call.Caller().items, call.params.Whole("user_item_id")));
}

bool FlagsBird(const Call& call) {
    const std::string type = call.params.Text("type");
    Require(type == "creature" || type == "item", "bad_type");
    return type == "creature";
}

Id FlaggedCage(const Call& call) {
    return Own(call.Caller().cages, call.params.Whole("inventory_cage_id")).id;
}

/// Moves the good that a flag command names. Only the wish command may touch a wish, and it may touch nothing else.
Json Relocate(const Call& call, Place to, bool isWish) {
    const auto relocate = [&](auto& goods) {
        auto& good = Own(goods, call.params.Whole("id"));
        Move(call, good, (good.place == Place::WishList) == isWish, "wrong_place", to, FlaggedCage(call));
        return Delivery(call.world, good);
    };
    return FlagsBird(call) ? relocate(call.Caller().birds) : relocate(call.Caller().items);
}

Json SetInventoryFlag(const Call& call) {
    return Relocate(call, static_cast<Place>(call.params.Whole("flag_value", 0, 1)), /*isWish=*/false);
}

Json MakeWish(const Call& call) {
    World& world = call.world;
    Player& player = call.Caller();
    // The client's copy of the server clock stands still while the game loads or is in the background.
    Require(world.now < player.wishesEndAt + world.content.Rule("wish_grace_seconds"), "wishes_ended");
    const auto wishes = std::ranges::count(player.birds, Place::WishList, &Good::place) +
                        std::ranges::count(player.items, Place::WishList, &Good::place);
    Require(wishes < world.content.Setting("wishlist_items_count"), "wish_list_full");

    const Id kind = call.params.Whole("id");
    if (!FlagsBird(call)) return Delivery(world, AddItem(world, player, kind, Place::WishList, FlaggedCage(call)));
    Bird& bird = AddBird(world, player, kind, Stage::Adult, Place::WishList, FlaggedCage(call));
    Christen(world, bird);
    return Delivery(world, bird);
}

Json SetWishFlag(const Call& call) {
    const auto to = static_cast<Place>(call.params.Whole("flag_value", 0, 2));
    Require(to != Place::Inventory, "bad_flag_value");
    if (to == Place::WishList) return MakeWish(call);
    Require(!WishesRun(call), "wishes_still_run");
    return Relocate(call, to, /*isWish=*/true);
}

template <Place place>
Json ListGoods(const Call& call) {
    const Player& player = call.Caller();
    const auto isElsewhere = [](const Good& good) { return good.place != place; };
    std::vector<Bird> birds = player.birds;
    std::vector<Item> items = player.items;
    std::erase_if(birds, isElsewhere);
    std::erase_if(items, isElsewhere);

    Json answer = {{"parrots", Json::array()},
                   {"items", Json::array()},
                   {"resources", Manifest(call.world.content, birds, items, player.cages.front().theme)}};
    for (const Bird& bird : birds) answer.at("parrots").push_back(BirdView(call.world, bird));
    for (const Item& item : items) answer.at("items").push_back(ItemView(call.world, item));
    return answer;
}

}  // namespace

Commands StorageCommands() {
    return {
        {"sell_parrot", SellBird, CHANGES},
        {"sell_item", SellItem, CHANGES},
        {"change_parrot_cage", MoveBird, CHANGES},
        {"change_item_cage", MoveItem, CHANGES},
        {"set_inventory_flag", SetInventoryFlag, CHANGES | STATUS},
        {"set_wish_flag", SetWishFlag, CHANGES},
        {"get_inventory_items", ListGoods<Place::Inventory>, READS},
        {"get_user_wishlist", ListGoods<Place::WishList>, READS},
    };
}

}  // namespace backend
