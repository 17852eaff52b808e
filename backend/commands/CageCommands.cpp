#include "backend/Goods.h"
#include "backend/Packs.h"
#include "backend/Views.h"
#include "backend/commands/Command.h"

namespace backend {
namespace {

Json GetCageInfo(const Call& call) {
    const auto [owner, cage] = call.CageOnScreen();
    Json answer = CageView(call.world, call.Caller(), owner, cage);
    answer["cages"] = CageSummaries(call.world, owner, cage);
    return answer;
}

Json BuyCage(const Call& call) {
    Player& player = call.Caller();
    const Json& slots = call.world.content.config.at("cages");
    const std::size_t index = player.cages.size();
    Require(std::cmp_equal(call.params.Whole("cage_index"), index) && index < slots.size(), "not_the_next_cage");

    const Json& slot = slots.at(index);
    TakeFrom(slot.value("type", "") == "coin" ? player.coins : player.feathers, WholeOr(slot, "price"));
    return {{"user_cage", CageView(call.world, player, player, AddFurnishedCage(call.world, player))}};
}

Json RenameCage(const Call& call) {
    Own(call.Caller().cages, call.params.Whole("user_cage_id")).name = call.params.Text("name");
    return Done();
}

Json ChangeFirstCage(const Call& call) {
    Player& player = call.Caller();
    const Id first = Own(player.cages, call.params.Whole("new_first_cage_id")).id;
    // The client's order: the first cage, then the others by id.
    std::ranges::sort(player.cages, {}, [first](const Cage& cage) { return std::pair(cage.id != first, cage.id); });

    Item* box = FindGiftBox(player);
    if (!box || box->IsIn(first)) return Done();
    box->place = Place::Cage;
    box->cageId = first;
    if (call.CageOnScreen().cage.id != first) return Done();
    return {{"gift_box", ItemView(call.world, *box)}, {"resources", ItemPack(call.world.content, box->kind)}};
}

/// The request's own "user_cage_id" names the caller's cage even at a friend's.
Json CleanCage(const Call& call) {
    const Content& content = call.world.content;
    Cage& cage = call.CageOnScreen().cage;
    if (cage.dirtyAt > call.world.now) return Done();

    cage.dirtyAt = call.world.now + content.Rule("dirt_seconds");
    AddTo(call.Caller().coins, content.Setting("clean_cage_money"));
    AddTo(call.Caller().experience, content.Setting("clean_cage_exp"));
    return Done();
}

/// Pays once per filling, and refuses a chest that this player has emptied since it last filled: on another device,
/// perhaps, which still showed it full.
Json OpenChest(const Call& call) {
    const Content& content = call.world.content;
    Player& player = call.Caller();
    const Id owner = call.CageOnScreen().owner.id;
    Require(IsChestFull(call.world, player, owner), "chest_empty");

    const bool isOwn = owner == player.id;
    player.chestsFullAt[owner] = call.world.now + content.Rule("chest_seconds");
    AddTo(player.coins, content.Setting(isOwn ? "chest_money" : "friend_chest_money"));
    AddTo(player.experience, content.Setting(isOwn ? "chest_exp" : "friend_chest_exp"));
    if (isOwn) AddTo(player.feathers, content.Setting("chest_feather"));
    return Done();
}

Json BuyTheme(const Call& call) {
    Player& player = call.Caller();
    const Id id = call.params.Whole("item_id");
    const Json& theme = call.world.content.Theme(id);
    // Only a taken offer gives a theme away, once.
    const bool isFree = call.params.Flag("free");
    if (isFree) TakeOfferedGood(call.world, player, OfferedGood::Theme, id);
    if (player.themes.insert(id).second && !isFree) Charge(player, theme);
    return Done();
}

/// The client takes the price once more on its own side; the balances of this answer put that right.
Json SetTheme(const Call& call) {
    const Id theme = call.params.Whole("theme_id");
    Require(call.Caller().themes.contains(theme), "not_yours");
    call.OwnCageOnScreen().theme = theme;
    return {{"background_resources", ThemePack(call.world.content, theme)}};
}

}  // namespace

Commands CageCommands() {
    return {
        {"get_cage_info", GetCageInfo, EVENTS}, {"add_cage", BuyCage, CHANGES},
        {"set_cage_name", RenameCage, CHANGES}, {"change_cage_order", ChangeFirstCage, CHANGES | STATUS},
        {"clean_cage", CleanCage, CHANGES},     {"set_open_chest", OpenChest, CHANGES},
        {"buy_theme", BuyTheme, CHANGES},       {"set_theme", SetTheme, CHANGES},
    };
}

}  // namespace backend
