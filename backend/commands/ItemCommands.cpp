#include "backend/Goods.h"
#include "backend/Population.h"
#include "backend/Views.h"
#include "backend/commands/Command.h"

namespace backend {
namespace {

Json BuyItem(const Call& call) {
    Player& player = call.Caller();
    const Id id = call.params.Whole("item_id");
    const Json& kind = call.world.content.ItemKind(id);
    if (id == GIFT_BOX) {
        if (const Item* box = FindGiftBox(player)) return Delivery(call.world, *box);
        // A player stored before boxes were promised at the start gets the welcome gift with the box.
        if (player.giftBoxId == 0) AddWelcomeGift(call.world, player);
    }

    if (!call.params.Flag("free")) Charge(player, kind);
    AddTo(player.experience, WholeOr(kind, "buy_exp"));
    const Id cage = call.OwnCageOnScreen().id;
    Item& item = AddItem(call.world, player, id, Place::Cage, cage, call.params.Text("position"));
    if (id == GIFT_BOX) item.id = player.giftBoxId;
    return Delivery(call.world, item);
}

/// Pays a ready pearl's feather once, and refuses one that is not ready: claimed on another device, perhaps, which
/// still showed it.
Json ClaimProduce(const Call& call) {
    const Content& content = call.world.content;
    Item& producer = Own(call.Caller().items, call.params.Whole("user_item_id"));
    Require(content.ItemKind(producer.kind).value("type", "") == "producer", "not_a_producer");
    Require(producer.producesAt <= call.world.now && call.world.now < producer.expiresAt, "pearl_not_ready");

    producer.producesAt = call.world.now + content.Setting("oyster_produce_time");
    AddTo(call.Caller().feathers, content.Setting("oyster_claim_feather"));
    return Done();
}

Json UnlockGood(const Call& call) {
    Player& player = call.Caller();
    const std::string good = call.params.Name("good_type") + "/" + std::to_string(call.params.Whole("good_id"));
    if (!player.unlockedGoods.contains(good)) player.unlockedGoods.emplace(good, call.world.store.NewId(player.id));
    return {{"unlock_id", player.unlockedGoods.at(good)}};
}

}  // namespace

Commands ItemCommands() {
    return {
        {"buy_item", BuyItem, CHANGES},
        {"claim_pearl", ClaimProduce, CHANGES},
        {"unlock_good", UnlockGood, CHANGES},
    };
}

}  // namespace backend
