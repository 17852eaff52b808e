#pragma once

#include <memory>
#include <optional>
#include <string>

#include "util/Json.h"

namespace nestvale {

/// What a goal or an achievement pays.
struct TaskReward {
    TaskReward() = default;
    /// Throws for a malformed value.
    explicit TaskReward(const Json& json);

    int coin = 0;
    int exp = 0;
    int feather = 0;
    /// Catalogue ids.
    std::optional<std::string> bird;
    std::optional<std::string> item;
    std::optional<std::string> unlockBird;
    std::optional<std::string> unlockItem;
    /// What it was read from, which the store writes back unchanged.
    std::shared_ptr<const Json> asJson;
};

/// The states of a goal or an achievement.
struct TaskStatus {
    /// Fresh from the server.
    static constexpr int STATUS_UNDETERMINED = 0;
    /// Reached, with the reward still to be claimed.
    static constexpr int STATUS_COMPLETED = 1;
    static constexpr int STATUS_CURRENT = 2;
    /// Paid or skipped, and never offered again.
    static constexpr int STATUS_CLAIMED = 3;
};

}  // namespace nestvale
