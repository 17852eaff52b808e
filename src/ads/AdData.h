#pragma once

#include <memory>
#include <string>

#include "util/Json.h"

namespace nestvale {

class Texture;

/// A house ad: one of our other apps, and what installing it earns.
struct AdData {
    static constexpr const char* REWARD_TYPE_NONE = "none";
    static constexpr const char* REWARD_TYPE_FEATHER = "feather";
    static constexpr const char* REWARD_TYPE_CREATURE = "creature";
    static constexpr const char* REWARD_TYPE_ITEM = "item";

    /// Throws for a missing key.
    explicit AdData(const Json& json);

    int id;
    int probability;
    std::string iconUrl;
    std::string imageUrl;
    std::string actionUrl;
    std::string title;
    std::string description;
    std::string packageName;
    std::string rewardType;
    int rewardValue;
    /// The dialog opens by itself in one start more than this.
    int fullscreenCount;
    std::shared_ptr<Texture> icon;
    std::shared_ptr<Texture> image;
};

/// A video network that the ad service names.
struct VideoAdData {
    explicit VideoAdData(const Json& json);

    std::string adID;
    std::string adName;
    int adProbability;
    std::string rewardType;
    int rewardValue;
    /// The rewarded views that it allows in one period.
    int viewCount;
    /// The placement of the video that it shows.
    std::string feature;
};

}  // namespace nestvale
