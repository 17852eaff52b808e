#pragma once

#include <string>

#include "data/ShopGoodData.h"

namespace nestvale {

/// A bird of the shop catalogue.
class ShopBirdData final : public ShopGoodData {
public:
    ShopBirdData() = default;
    explicit ShopBirdData(const Json& jsonBirdData) { init(jsonBirdData); }

    /// Throws for a malformed value.
    void init(const Json& jsonBirdData);

    std::string BirdId;
    std::string Title;
    int Specie = 0;
    int MaxValue = 0;
    int SellExp = 0;
    int CurrentCount = 0;
    int MaxCount = 0;
};

}  // namespace nestvale
