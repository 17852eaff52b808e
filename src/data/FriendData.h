#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/Records.h"
#include "util/Json.h"

namespace nestvale {

class CageData;

/// Another player, or the player's own entry in the ranking of friends.
struct FriendData {
    FriendData() = default;
    /// Logs a failure and keeps what was read before it.
    explicit FriendData(const Json& friendJson);

    /// Takes the cages from the answer to a visit, which holds the first of them in full. Throws without any.
    void SetCages(const Json& json);
    std::shared_ptr<CageData> GetCageDataByUserCageId(const std::string& userCageId) const;

    std::string Id;
    std::string FirstName;
    std::string LastName;
    std::string ThumbUrl;
    std::optional<std::string> ClubIcon;
    std::optional<std::string> ClubName;
    int Level = 0;
    std::int64_t Experience = 0;
    /// Whether the player has been there recently.
    bool VisitedFlag = false;
    /// Null before the first visit. The player's own entry shares the profile's list.
    std::shared_ptr<Records<CageData>> Cages;
};

}  // namespace nestvale
