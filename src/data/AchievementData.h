#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/TaskReward.h"
#include "util/Json.h"

namespace nestvale {

/// One achievement, with the progress and status counted on this device.
struct AchievementData : TaskStatus {
    using Reward = TaskReward;

    AchievementData() = default;
    /// From the server's object and from a line of the achievement file. Both throw for a missing or malformed value.
    explicit AchievementData(const Json& json);
    AchievementData(std::string_view line, std::string_view separator);

    /// The line of the achievement file, which holds everything but `synced`.
    std::string ConvertDataToString(std::string_view separator) const;
    /// Takes the server's newer definition and keeps the progress.
    void Update(const AchievementData& curData);

    std::int64_t id = 0;
    std::string title;
    std::string description;
    int currontCount = 0;
    int maxCount = 0;
    int type = 0;
    Reward achievementReward;
    std::string imgUrl;
    int position = 0;
    int minLevel = 0;
    int cage = 0;
    std::string hint;
    bool released = false;
    std::string statistics;
    int status = STATUS_UNDETERMINED;
    int synced = 0;
};

}  // namespace nestvale
