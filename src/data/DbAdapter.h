#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/GoalData.h"
#include "data/RecordStore.h"
#include "engine/Singleton.h"

namespace nestvale {

/// The goal store: keeps the goals and their progress from one run of the game to the next. Changes reach the disk in
/// the background within three seconds, and when the store is dropped. Main thread only.
class DbAdapter : public Singleton<DbAdapter> {
public:
    static constexpr std::string_view GOAL_DATA_SEPARATOR = "@@@";

    DbAdapter();

    /// Writes pending changes at once, if there is a store: for quitting and for going to the background. Says whether
    /// all is on disk.
    static bool SaveNow();

    /// Stores the goal as it is now, and returns its id.
    std::int64_t CreateOrUpdateGoal(const std::shared_ptr<GoalData>& data) { return goalsToWrite.Put(data); }
    bool DeleteGoal(std::int64_t id);

    // Each answers in the order in which the goals were added, and none when the store holds no goal at all.
    /// Not claimed, and not above the player's level.
    std::optional<Records<GoalData>> getAllActiveGoals();
    std::optional<Records<GoalData>> getNotSynchedClaimedGoals();
    std::optional<Records<GoalData>> GetAllGoals();

    /// Deletes the goals folder, before another account is restored. The goals stay in memory, but this store never
    /// saves them again.
    void ClearGoals() { goalsToWrite.File().DeleteFolder(); }

private:
    RecordStore<GoalData, &GoalData::Id> goalsToWrite;
};

}  // namespace nestvale
