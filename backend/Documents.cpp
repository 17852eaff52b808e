/*
 * Converts players and clubs to JSON text and back, through conversions that the macro generates
 * for each record type. A type is listed after those it is built from, so that their conversions
 * are already declared.
 */
#include "backend/Documents.h"

#include "backend/Json.h"

// The listed names are both the fields and the keys. A field left out of its list is not stored,
// and a renamed one no longer finds its old value.
#define STORED NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT

namespace backend {

STORED(Colour, value, baseName)
STORED(Look, eggType, colours)
STORED(Bird, id, kind, place, cageId, movedAt, name, gender, look, bornAt, hatchesAt, adultAt, breedsAt, hunger,
       happiness, caredAt, reportedAt)
STORED(Item, id, kind, place, cageId, movedAt, position, food, placedAt, filledAt, producesAt, expiresAt)
STORED(Cage, id, name, theme, dirtyAt)
STORED(Gift, id, type, good, senderId, message, ripensAt, expiresAt)
STORED(Offer, id, kind, endsAt, taken, isBirdDue, isThemeDue)
STORED(Invitation, id, senderId, clubId, clubName, clubIcon, sentAt)
STORED(Breeding, child, mother, father, elixir)
STORED(Player, id, name, isComputer, coins, feathers, experience, lastOnline, reviewState, cages, birds, items, themes,
       chestsFullAt, claimedGoals, rewardedAds, unlockedGoods, offers, wishesEndAt, specialBreedSpecies,
       specialBreedEndsAt, breedLog, friends, giftBoxId, gifts, invitations, clubId)
STORED(Member, id, role)
STORED(Club, id, name, description, icon, type, requiredLevel, experience, members, banned, expelledAt)

std::string ToDocument(const Player& player) {
    return Json(player).dump();
}

std::string ToDocument(const Club& club) {
    return Json(club).dump();
}

Player PlayerFromDocument(const std::string& document) {
    // Malformed text or a value of the wrong type throws; only an absent key falls back to the
    // default.
    return Json::parse(document).get<Player>();
}

Club ClubFromDocument(const std::string& document) {
    return Json::parse(document).get<Club>();
}

}  // namespace backend
