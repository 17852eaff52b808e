#pragma once

#include <string>

#include "util/Json.h"

namespace nestvale {

/// A gift that a friend has left in the player's gift box.
struct GiftData {
    GiftData() = default;
    /// Logs a failure and keeps what was read before it.
    explicit GiftData(const Json& giftsJson);

    int Id = 0;
    /// The id of the item or the bird, or the number of coins or feathers.
    int Good_id = 0;
    /// "item", "bird", "coin" or "feather".
    std::string Type;
    /// Seconds until it can be claimed.
    int ClaimTime = 0;
    /// 0 once it has expired.
    int ExpireTime = 0;
    std::string SenderId;
    std::string SenderName;
    std::string Message;
};

}  // namespace nestvale
