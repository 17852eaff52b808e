#pragma once

#include <optional>
#include <string>

#include "util/Json.h"

namespace nestvale {

/// What the records ask of the game-rule managers. Main thread only.
class Rules {
public:
    virtual ~Rules() = default;

    /// Hands the profile's "user_offers" to the special-offer manager.
    virtual void InitSpecialOffers(const Json& userOffers) = 0;
    /// Has the goal manager forget the stored goals.
    virtual void ClearGoalCache() = 0;

    /// From the shop catalogue; none when it has no such good.
    virtual std::optional<std::string> FindShopBirdTitle(const std::string& birdId) const = 0;
    virtual std::optional<std::string> FindShopItemName(const std::string& itemId) const = 0;
};

}  // namespace nestvale
