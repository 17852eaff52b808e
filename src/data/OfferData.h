#pragma once

#include <memory>
#include <string>

#include "data/RewardData.h"
#include "util/Json.h"

namespace nestvale {

/// A bundle that the player can take for a limited time.
struct OfferData {
    OfferData() = default;
    /// Logs a failure and keeps what was read before it.
    explicit OfferData(const Json& offerJson);

    /// The kind of offer.
    std::string OfferId;
    /// This player's instance of it.
    std::string UserOfferId;
    std::string Name;
    std::string Description;
    std::string Duration;
    /// Seconds left, despite the name.
    int EndDate = 0;
    std::shared_ptr<RewardData> rewardData;
    /// The reward's feature as the player reads it; empty without a feature.
    std::string FeatureName;
};

}  // namespace nestvale
