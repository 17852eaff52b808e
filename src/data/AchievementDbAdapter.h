#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "data/AchievementData.h"
#include "data/RecordStore.h"
#include "engine/Singleton.h"

namespace nestvale {

/// The store of achievements, which works like the goal store (DbAdapter) but outlives a restart. Its file lies in the
/// goals folder, so the goal store must have been made first.
class AchievementDbAdapter : public Singleton<AchievementDbAdapter> {
public:
    static constexpr std::string_view ACHIEVEMENT_DATA_SEPARATOR = "@@@";

    /// By id; the chain of a stored achievement is that achievement alone.
    using Chains = std::map<std::int64_t, Records<AchievementData>>;

    AchievementDbAdapter();

    std::int64_t CreateOrUpdateAchievement(const std::shared_ptr<AchievementData>& data) {
        return achievmentsToWrite.Put(data);
    }
    bool DeleteGoal(std::int64_t id);

    // Each answers none when the store holds no achievement at all.
    std::optional<Records<AchievementData>> getNotSynchedClaimedAchievements();
    std::optional<Chains> GetAllActiveAchievements();
    std::optional<Chains> GetAllAchievements();

    /// Deletes the achievements folder; throws unless it exists and is empty.
    void ClearAchievments();

private:
    RecordStore<AchievementData, &AchievementData::id> achievmentsToWrite;
};

}  // namespace nestvale
