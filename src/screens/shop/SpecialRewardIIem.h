#pragma once

#include "data/RewardData.h"
#include "engine/Component.h"

namespace nestvale {

/// One part of a special offer's bundle, and the plus sign that leads to the next.
class SpecialRewardIIem final : public Component {
public:
    static constexpr const char* COIN = "coin";
    static constexpr const char* FEATHER = "feather";

    RewardData::RewardType rewardType = RewardData::type_coin;

    void Init(const RewardData& rewardData, RewardData::RewardType type);
    void HidePlus();

private:
    void ShowAmount(const char* sprite, const std::string& amount);
    void ShowGood(const std::string& name, const std::string& url, const std::string& folder);
};

}  // namespace nestvale
