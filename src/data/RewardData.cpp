/*
 * Reads a special offer from JSON, field by field in a fixed order, where an absent key gives an
 * empty text. A value that fails ends the reading, so the fields after it keep their defaults.
 */
#include "data/RewardData.h"

#include "engine/Log.h"

namespace nestvale {

using namespace Util;

RewardData::RewardData(const Json& rewardJson) {
    try {
        RewardId = OptString(rewardJson, "reward_id", "");
        CoinAmount = OptString(rewardJson, "coin_amount", "");
        FeatherAmount = OptString(rewardJson, "feather_amount", "");
        Feature = OptString(rewardJson, "feature", "");
        CreatureId = OptString(rewardJson, "creature_id", "");
        CreatureName = OptString(rewardJson, "creature_name", "");
        ThemeId = OptString(rewardJson, "theme_id", "");
        ThemeName = OptString(rewardJson, "theme_name", "");
        Price = OptString(rewardJson, "price", "");
        Currency = OptString(rewardJson, "currency", "");
        DiscountPrice = OptString(rewardJson, "discount_price", "");
        // Has to come after `Currency` is read. Another currency, or none, leaves the flag false.
        isFeatherCurrency = Currency == "feather";
    } catch (const std::exception& failure) {
        Log::Error(failure);
    }
}

}  // namespace nestvale
