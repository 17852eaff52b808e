#include "backend/Goods.h"
#include "backend/Views.h"
#include "backend/commands/Command.h"

namespace backend {
namespace {

/// The sender's client draws the gift; it must be one that the configuration offers.
void RequireGiftable(const Content& content, const Gift& gift) {
    static const std::map<std::string, std::string> LISTS = {
        {"bird", "birds"}, {"item", "items"}, {"coin", "coin"}, {"feather", "feather"}};
    Require(LISTS.contains(gift.type), "bad_good_type");
    const Json goods = content.config.at("easter_gifts").value(LISTS.at(gift.type), Json::array());
    Require(std::any_of(goods.begin(), goods.end(), [&gift](const Json& good) { return AsWhole(good) == gift.good; }),
            "bad_good_id");
}

Json PutGift(const Call& call) {
    Player& receiver = call.world.GetPlayer(call.params.Whole("receiver_id"));
    const Gift gift{.type = call.params.Text("good_type"),
                    .good = call.params.Whole("good_id"),
                    .senderId = call.Caller().id,
                    .message = call.params.Text("message")};
    RequireGiftable(call.world.content, gift);
    Require(receiver.id != gift.senderId, "bad_receiver_id");
    // Nobody would ever take a gift out of a computer neighbour's box.
    if (!receiver.isComputer) AddGift(call.world, receiver, gift, call.world.content.Rule("gift_ripen_seconds"));
    return Done();
}

/// Its times are not checked: the client counts the wait on its own, and does not notice an expiry until it restarts.
Gift TakeGift(const Call& call) {
    Gift gift = Own(call.Caller().gifts, call.params.Whole("gift_id"));
    Erase(call.Caller().gifts, gift.id);
    return gift;
}

Json OpenGift(const Call& call) {
    World& world = call.world;
    Player& player = call.Caller();
    const Gift gift = TakeGift(call);
    if (call.params.Has("instant_claim_feather"))
        TakeFrom(player.feathers, call.params.Whole("instant_claim_feather", 0));

    const Place place = call.params.Flag("inventory") ? Place::Inventory : Place::Cage;
    if (gift.type == "bird") {
        Bird& bird = AddBird(world, player, gift.good, Stage::Adult, place, call.OwnCageOnScreen().id);
        Christen(world, bird);
        return Delivery(world, bird);
    }
    if (gift.type == "item") {
        const Id cage = call.OwnCageOnScreen().id;
        return Delivery(world, AddItem(world, player, gift.good, place, cage, call.params.Text("position")));
    }
    AddTo(gift.type == "coin" ? player.coins : player.feathers, gift.good);
    return Done();
}

/// The coins come with the next sync.
Json SellGift(const Call& call) {
    TakeGift(call);
    if (call.params.Flag("claim_early"))
        TakeFrom(call.Caller().feathers, call.world.content.Rule("early_claim_feathers"));
    return Done();
}

}  // namespace

Commands GiftCommands() {
    return {
        {"add_gift_for_friend", PutGift, CHANGES},
        {"open_easter_gift", OpenGift, CHANGES},
        {"sell_gift", SellGift, CHANGES},
    };
}

}  // namespace backend
