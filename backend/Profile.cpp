/*
 * Assembles the single JSON document from which a client starts its game. ProfileView joins the
 * player's own data, the first cage, the friends and the configuration; UserInfo starts from the
 * balances and merges the rest into them, with themes, offers and gifts built by their own
 * helpers. Most stored moments leave as the seconds that remain, so world.now has to be the time
 * of this request.
 */
#include "backend/Profile.h"

#include <fmt/format.h>

#include "backend/Clubs.h"
#include "backend/Goods.h"
#include "backend/Packs.h"
#include "backend/Views.h"

namespace backend {
namespace {

Json Themes(const World& world, const Player& player) {
    Json themes = Json::array();
    for (const Id theme : player.themes) {
        // The flag comes from the same function that the download lists use, so both describe a
        // theme alike.
        themes.push_back({{"theme_id", theme}, {"spine", SpineFlag(world.content, theme)}});
    }
    return themes;
}

Json RunningOffers(const World& world, const Player& player) {
    Json offers = Json::array();
    for (const Offer& offer : player.offers) {
        // An offer is over at its very end: with now at 1000, one that ends at 1000 is left out
        // and one that ends at 1001 is shown.
        if (offer.taken || offer.endsAt <= world.now) continue;
        // The entry in the array is a copy of the catalogue's, so adding this player's fields
        // leaves the catalogue as it was.
        Json& view = offers.emplace_back(world.content.OfferKind(offer.kind));
        // Despite its key, "end_date" carries the remaining seconds and not a date.
        view.update({{"user_offer_id", offer.id}, {"end_date", SecondsUntil(world, offer.endsAt)}});
    }
    return offers;
}

/// Under the box, or under the id that the promised box will take.
Json GiftsByBox(World& world, Player& player) {
    const Item* box = FindGiftBox(player);
    // An existing box takes precedence over the promised id. With neither, the result is an empty
    // object, even if gifts are waiting.
    const Id boxId = box ? box->id : player.giftBoxId;
    if (boxId == 0) return Json::object();

    Json gifts = Json::array();
    for (const Gift& gift : player.gifts) {
        // The sender's name is looked up now, not stored with the gift, so a renamed sender
        // appears under the new name.
        gifts.push_back({{"id", gift.id},
                         {"type", gift.type},
                         {"good_id", gift.good},
                         {"claim_time", SecondsUntil(world, gift.ripensAt)},
                         {"expire_time", SecondsUntil(world, gift.expiresAt)},
                         {"sender_id", gift.senderId},
                         {"sender_name", world.GetPlayer(gift.senderId).name},
                         {"message", gift.message}});
    }
    // JSON keys are texts, so box 42 is listed under "42".
    return Json::object({{std::to_string(boxId), gifts}});
}

Json UserInfo(World& world, Player& player) {
    Json info = BalancesView(player);
    // Keys given here replace equal ones from the balances. A lastOnline of 0 marks a first start,
    // so it must still hold the previous visit when this runs; updating it earlier would lose both
    // "first_time" and "old_last_online". Claimed goals 3 and 7 are sent as the text "3,7", and
    // none as "".
    info.update({{"change", world.store.RecentChanges(player.id, 0).newest},
                 {"uid", player.id},
                 {"first_name", player.name},
                 {"last_name", ""},
                 {"pic_square", ""},
                 {"level", world.content.LevelAt(player.experience)},
                 {"first_time", Flag(player.lastOnline == 0)},
                 {"old_last_online", player.lastOnline},
                 {"server_time", world.now},
                 {"app_review_state", player.reviewState},
                 {"open_chest", Flag(IsChestFull(world, player, player.id))},
                 {"has_gift_box", Flag(FindGiftBox(player) != nullptr)},
                 {"has_easter_basket", 0},
                 {"inventory", world.content.Rule("inventory_type")},
                 {"completed_goals", fmt::to_string(fmt::join(player.claimedGoals, ","))},
                 {"rewarded_ads", player.rewardedAds},
                 {"user_cages", CageSummaries(world, player, player.cages.front())},
                 {"user_themes", Themes(world, player)},
                 {"user_offers", RunningOffers(world, player)},
                 {"user_gifts", GiftsByBox(world, player)}});
    // The "clan" key is left out, not set to null, when the player's club is not found.
    if (const Club* club = world.FindClub(player.clubId)) info["clan"] = ClubView(world, *club);
    // Once the end has come, "special_breed" disappears as a whole, even though the record may
    // still name the species.
    if (player.specialBreedEndsAt > world.now) {
        info["special_breed"] = {{"specie", player.specialBreedSpecies},
                                 {"remaining_time", SecondsUntil(world, player.specialBreedEndsAt)}};
    }
    return info;
}

}  // namespace

Json ProfileView(World& world, Player& player) {
    Json friends = Json::array();
    for (const Id id : player.friends) friends.push_back(PlayerView(world, world.GetPlayer(id)));

    // The configuration is shared by all players, so the player's own wish time goes into a copy.
    // It is sent as an absolute moment, unlike the remaining seconds elsewhere.
    Json config = world.content.config;
    config["wishlist_claim_time"] = player.wishesEndAt;

    // The first cage is taken without a check, which relies on a player's cages never being empty.
    return {{"user_info", UserInfo(world, player)},
            {"current_cage", CageView(world, player, player, player.cages.front())},
            {"friends", std::move(friends)},
            {"config", std::move(config)},
            {"clan_levels", world.content.clubLevels}};
}

}  // namespace backend
