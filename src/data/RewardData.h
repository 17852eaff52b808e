#pragma once

#include <string>

#include "util/Json.h"

namespace nestvale {

/// The contents and the price of a special offer. Amounts and ids are texts, as sent; "0" means that the bundle has no
/// such part.
struct RewardData {
    enum RewardType { type_coin, type_feather, type_creature, type_theme };

    RewardData() = default;
    /// Logs a failure and keeps what was read before it.
    explicit RewardData(const Json& rewardJson);

    std::string RewardId;
    std::string CoinAmount;
    std::string FeatherAmount;
    std::string Feature;
    std::string CreatureId;
    std::string CreatureName;
    std::string ThemeId;
    std::string ThemeName;
    /// Before the discount.
    std::string Price;
    std::string DiscountPrice;
    std::string Currency;
    bool isFeatherCurrency = false;
};

}  // namespace nestvale
