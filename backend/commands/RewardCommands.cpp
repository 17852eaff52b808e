#include "backend/commands/Command.h"

namespace backend {
namespace {

/// The price and the bundle's coins and feathers, once: an offer that is taken, or has ended, is refused. The bundle's
/// bird and theme come with purchases of their own, which this take covers once each.
Json TakeOffer(const Call& call) {
    Player& player = call.Caller();
    Offer& offer = Own(player.offers, call.params.Whole("user_offer_id"));
    Require(!offer.taken, "offer_taken");
    Require(offer.endsAt > call.world.now, "offer_ended");

    const Json& reward = call.world.content.OfferKind(offer.kind).at("reward");
    offer.taken = true;
    offer.isBirdDue = WholeOr(reward, "creature_id") != 0;
    offer.isThemeDue = WholeOr(reward, "theme_id") != 0;
    TakeFrom(player.feathers, WholeOr(reward, "discount_price"));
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
