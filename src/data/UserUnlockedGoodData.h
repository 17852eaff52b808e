#pragma once

#include <string>

#include "util/Json.h"

namespace nestvale {

/// A good that the player has unlocked before its level.
struct UserUnlockedGoodData {
    explicit UserUnlockedGoodData(const Json& json);
    UserUnlockedGoodData(std::string type, int id, int goodId);

    /// Takes everything but the id.
    void update(const UserUnlockedGoodData& curData);

    int Id;
    std::string Type;
    int GoodId;
};

}  // namespace nestvale
