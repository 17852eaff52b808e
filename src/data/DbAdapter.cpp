/*
 * Keeps the goals in one record store and answers each query by running a predicate over it.
 * Results are shared records, so whoever changes one must hand it back to CreateOrUpdateGoal.
 */
#include "data/DbAdapter.h"

#include <filesystem>

#include "data/DataManager.h"
#include "util/Constants.h"

namespace nestvale {

DbAdapter::DbAdapter() : goalsToWrite(Constants::GOAL_DATA_FILE_PATH(), GOAL_DATA_SEPARATOR) {
    std::filesystem::create_directories(Constants::GOAL_DATA_PATH());
}

// Uses FindInstance so that saving never creates a store; without one nothing is pending, which
// counts as success.
bool DbAdapter::SaveNow() {
    DbAdapter* store = FindInstance();
    return !store || store->goalsToWrite.File().SaveFile();
}

bool DbAdapter::DeleteGoal(std::int64_t id) {
    goalsToWrite.Remove(id);
    return true;
}

// The predicate needs the player's level, so the profile must be loaded first: User() throws
// otherwise.
std::optional<Records<GoalData>> DbAdapter::getAllActiveGoals() {
    return goalsToWrite.Select([](const GoalData& goal) {
        return goal.MinLevel <= DataManager::User().level && goal.Status != GoalData::STATUS_CLAIMED;
    });
}

// Synced is not part of a goal's line and starts at 0, so a claimed goal read back from the file
// is selected again until the server acknowledges it.
std::optional<Records<GoalData>> DbAdapter::getNotSynchedClaimedGoals() {
    return goalsToWrite.Select(
        [](const GoalData& goal) { return goal.Status == GoalData::STATUS_CLAIMED && goal.Synced == 0; });
}

std::optional<Records<GoalData>> DbAdapter::GetAllGoals() {
    return goalsToWrite.Select([](const GoalData&) { return true; });
}

}  // namespace nestvale
