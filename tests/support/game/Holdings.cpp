/*
 * Builds the same Holdings from two sides, from the running game's data managers and from the
 * server's record of the player, so that a test can compare them. Birds and items become short
 * lines of text with id and place, a bird also with its stage, and both sides sort them in the
 * end. The words for place and stage therefore have to agree exactly between ShownHoldings and
 * HeldHoldings. The JSON functions carry a Holdings as an object with one key for each field.
 */
#include "support/game/Holdings.h"

#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/BirdData.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "data/UserData.h"
#include "rules/InventoryManager.h"
#include "rules/WhishListManager.h"

namespace nestvale::test {
namespace {

std::string StageWord(backend::Stage stage) {
    // These words are compared with what BirdData::getAgeAsString gives, so a change on one side
    // needs the same on the other. Any stage but egg and teen counts as adult.
    return stage == backend::Stage::Egg ? "egg" : stage == backend::Stage::Teen ? "teenage" : "adult";
}

/// Empty for a good in another cage.
std::string PlaceOf(const backend::Good& good, backend::Id currentCage) {
    switch (good.place) {
        case backend::Place::Cage: return good.cageId == currentCage ? "in the cage" : "";
        case backend::Place::Inventory: return "stored";
        case backend::Place::WishList: return "wished";
    }
    return "";
}

// The game and the server list their goods in different orders. The lines sort as text, so "10
// stored" comes before "9 stored", which does no harm as both sides do the same.
void Sort(Holdings& holdings) {
    std::ranges::sort(holdings.birds);
    std::ranges::sort(holdings.items);
}

}  // namespace

Holdings ShownHoldings() {
    const UserData& user = DataManager::User();
    Holdings shown{.coins = user.coin, .feathers = user.feather, .experience = user.experience};
    const std::shared_ptr<CageData> cage = DataManager::GetInstanse().GetUserCurCage();
    // A cage still loading would give a short list that looks like lost birds, so this throws
    // instead.
    if (!cage || !cage->isLoaded) throw std::runtime_error("The game shows no cage of its own");
    shown.cage = cage->userCageId;

    const auto noteBird = [&](const BirdData& bird, const std::string& where) {
        // Bird 12 in the inventory becomes "12 stored egg". A bird without an age gets "?", which
        // matches no word of the server's side and so shows up as a difference.
        shown.birds.push_back(fmt::format("{} {} {}", bird.userBirdId, where, bird.getAgeAsString().value_or("?")));
    };
    const auto noteItem = [&](const ItemData& item, const std::string& where) {
        shown.items.push_back(fmt::format("{} {}", item.userItemId, where));
    };
    const InventoryManager& inventory = InventoryManager::GetInstance();
    const WhishListManager& wishes = WhishListManager::GetInstance();
    for (const auto& bird : cage->birdDataList) noteBird(*bird, "in the cage");
    for (const auto& bird : inventory.GetInventoryCreatureList()) noteBird(*bird, "stored");
    for (const auto& bird : wishes.GetWishListBirds()) noteBird(*bird, "wished");
    for (const auto& item : cage->itemDataList) noteItem(*item, "in the cage");
    for (const auto& item : inventory.GetInventoryItemsList()) noteItem(*item, "stored");
    for (const auto& item : wishes.GetWishListItems()) noteItem(*item, "wished");
    for (const auto& other : user.cages) {
        if (other->userCageId == cage->userCageId) continue;
        // A loaded cage counts its birds itself; for one that is not loaded, only the number kept
        // beside it is at hand.
        shown.otherCages[other->userCageId] = other->isLoaded ? other->getBirdCount() : other->birdCountIfCageNotLoaded;
    }
    Sort(shown);
    return shown;
}

Holdings HeldHoldings(const backend::Player& player, const std::string& cage, backend::Moment now) {
    Holdings held{.coins = player.coins, .feathers = player.feathers, .experience = player.experience, .cage = cage};
    // The id is text in the game and a number on the server. std::stoll throws if the text does
    // not begin with a number.
    const backend::Id cageId = std::stoll(cage);
    for (const backend::Cage& other : player.cages) {
        // Each other cage is entered with 0 first, because the game's side lists empty cages too
        // and the maps would differ without them.
        if (other.id != cageId) held.otherCages.try_emplace(std::to_string(other.id), 0);
    }
    for (const backend::Bird& bird : player.birds) {
        const std::string where = PlaceOf(bird, cageId);
        if (where.empty()) {
            // An empty place means another cage, where birds are only counted: two birds in cage 5
            // give "5" the value 2.
            ++held.otherCages[std::to_string(bird.cageId)];
        } else {
            held.birds.push_back(fmt::format("{} {} {}", bird.id, where, StageWord(bird.StageAt(now))));
        }
    }
    for (const backend::Item& item : player.items) {
        // Items in other cages are dropped, since Holdings has no count for them.
        if (const std::string where = PlaceOf(item, cageId); !where.empty()) {
            held.items.push_back(fmt::format("{} {}", item.id, where));
        }
    }
    Sort(held);
    return held;
}

void ExpectSameHoldings(const Holdings& held, const Holdings& shown) {
    EXPECT_EQ(held.coins, shown.coins) << "coins";
    EXPECT_EQ(held.feathers, shown.feathers) << "feathers";
    EXPECT_EQ(held.experience, shown.experience) << "experience";
    EXPECT_EQ(held.cage, shown.cage) << "the current cage";
    EXPECT_EQ(held.birds, shown.birds) << "the birds of the current cage, the inventory and the wish list";
    EXPECT_EQ(held.items, shown.items) << "the items of the current cage, the inventory and the wish list";
    EXPECT_EQ(held.otherCages, shown.otherCages) << "the birds in the other cages";
}

void to_json(Json& json, const Holdings& holdings) {
    json = {{"coins", holdings.coins},           {"feathers", holdings.feathers},
            {"experience", holdings.experience}, {"cage", holdings.cage},
            {"birds", holdings.birds},           {"items", holdings.items},
            {"otherCages", holdings.otherCages}};
}

void from_json(const Json& json, Holdings& holdings) {
    // The keys must match those of to_json. at() throws on a missing one, and the fields read
    // before it have then already changed.
    json.at("coins").get_to(holdings.coins);
    json.at("feathers").get_to(holdings.feathers);
    json.at("experience").get_to(holdings.experience);
    json.at("cage").get_to(holdings.cage);
    json.at("birds").get_to(holdings.birds);
    json.at("items").get_to(holdings.items);
    json.at("otherCages").get_to(holdings.otherCages);
}

}  // namespace nestvale::test
