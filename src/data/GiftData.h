#pragma once

#include <string>

#include "util/Json.h"
#include "util/Text.h"

namespace nestvale {

/// A gift that a friend has left in the player's gift box.
struct GiftData {
    static constexpr const char* GIFT_TYPE_BIRD = "bird";
    static constexpr const char* GIFT_TYPE_ITEM = "item";
    static constexpr const char* GIFT_TYPE_COIN = "coin";
    static constexpr const char* GIFT_TYPE_FEATHER = "feather";

    GiftData() = default;
    /// Logs a failure and keeps what was read before it.
    explicit GiftData(const Json& giftsJson);

    /// Whether that is its type, in any letter case.
    bool Is(std::string_view type) const { return Util::EqualsIgnoreCase(Type, type); }

    int Id = 0;
    /// The id of the item or the bird, or the number of coins or feathers.
    int Good_id = 0;
    /// One of the four above; a gift of any other type holds nothing.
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
