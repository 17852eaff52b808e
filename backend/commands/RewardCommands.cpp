#include "backend/commands/Command.h"

namespace backend {
namespace {

/// The price comes with a sync, and the bundle's bird and theme with purchases of their own. An offer that has just
/// ended is still honoured, because the client has already taken the price.
Json TakeOffer(const Call& call) {
    Player& player = call.Caller();
    Offer& offer = Own(player.offers, call.params.Whole("user_offer_id"));
    if (std::exchange(offer.taken, true)) return Done();

    const Json& reward = call.world.content.OfferKind(offer.kind).at("reward");
    AddTo(player.coins, WholeOr(reward, "coin_amount"));
    AddTo(player.feathers, WholeOr(reward, "feather_amount"));
    return Done();
}

Json RewardAd(const Call& call) {
    Player& player = call.Caller();
    const Id id = call.params.Whole("ad_id");
    const Json& ad = call.world.content.Ad(id);
    if (player.rewardedAds.insert(id).second && ad.at("reward_type") == "feather") {
        AddTo(player.feathers, WholeOr(ad, "reward_value"));
    }
    return Done();
}

}  // namespace

Commands RewardCommands() {
    return {
        {"set_offer_end_date", TakeOffer, CHANGES},
        {"set_ad_reward_recieved", RewardAd, CHANGES},
    };
}

}  // namespace backend
