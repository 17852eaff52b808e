/*
 * Files each unlocked good in one list and sorts its GoodId by type into one of three id lists,
 * which the queries search. Server entries and single unlocks both pass through unlockNewGood, so
 * the lists grow together. A full reading sets the synched flag in PreferenceManager, and
 * clearCache takes it back.
 */
#include "rules/UnlockedGoodsManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/PreferenceManager.h"
#include "engine/Guard.h"
#include "util/Text.h"

namespace nestvale {

void UnlockedGoodsManager::init(const Json& unlockedGoodsDataJson) {
    isInitialized = true;
    Guard("Reading the unlocked goods", [&] {
        for (const Json& json : Util::AsList(unlockedGoodsDataJson)) {
            const UserUnlockedGoodData good(json);
            // Compares the entry's own Id, not its GoodId, so a second init with the same list
            // adds nothing. unlockNewGood has no such test.
            if (std::ranges::count(unlockedGoodsList, good.Id, &UserUnlockedGoodData::Id) > 0) continue;
            unlockNewGood(good.Type, good.Id, good.GoodId);
        }
        // An exception in the loop skips this line, while the goods read before it stay unlocked.
        PreferenceManager::getInstance().SetUnlockedGoodSynched(true);
    });
}

void UnlockedGoodsManager::unlockNewGood(const std::string& type, int id, int goodId) {
    putGoodIdInAppropriateCollection(unlockedGoodsList.emplace_back(type, id, goodId));
}

void UnlockedGoodsManager::putGoodIdInAppropriateCollection(const UserUnlockedGoodData& good) {
    // Case is ignored. A type that matches none of the three words stays in unlockedGoodsList
    // without reaching an id list.
    if (Util::EqualsIgnoreCase(good.Type, TYPE_WISP)) unlockedWisps.push_back(good.GoodId);
    if (Util::EqualsIgnoreCase(good.Type, TYPE_ITEM)) unlockedItems.push_back(good.GoodId);
    if (Util::EqualsIgnoreCase(good.Type, TYPE_THEME)) unlockedThemes.push_back(good.GoodId);
}

void UnlockedGoodsManager::clearCache() {
    if (isInitialized) PreferenceManager::getInstance().SetUnlockedGoodSynched(false);
}

bool UnlockedGoodsManager::isWispUnlocked(int goodId) const {
    return std::ranges::count(unlockedWisps, goodId) > 0;
}

bool UnlockedGoodsManager::isItemUnlocked(int goodId) const {
    return std::ranges::count(unlockedItems, goodId) > 0;
}

bool UnlockedGoodsManager::isThemeUnlocked(int goodId) const {
    return std::ranges::count(unlockedThemes, goodId) > 0;
}

}  // namespace nestvale
