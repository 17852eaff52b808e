/*
 * Keeps achievements in a file-backed record store and answers queries from it, as a flat list or
 * grouped by id into chains. A query hands a filter to the store, and ToChains regroups what comes
 * back. It passes none through unchanged, so a caller can tell an empty store from a filter that
 * matched nothing, which gives an empty map.
 */
#include "data/AchievementDbAdapter.h"

#include <filesystem>

#include "data/DataManager.h"
#include "util/Constants.h"

namespace nestvale {

namespace {

std::optional<AchievementDbAdapter::Chains> ToChains(const std::optional<Records<AchievementData>>& achievements) {
    if (!achievements) return std::nullopt;
    AchievementDbAdapter::Chains chains;
    for (const auto& achievement : *achievements) chains[achievement->id].push_back(achievement);
    return chains;
}

}  // namespace

AchievementDbAdapter::AchievementDbAdapter()
    : achievmentsToWrite(Constants::ACHIEVEMENT_DATA_FILE_PATH(), ACHIEVEMENT_DATA_SEPARATOR) {
    // Does nothing when the folder already exists. The store member is constructed before this
    // line runs.
    std::filesystem::create_directories(Constants::ACHIEVEMENT_DATA_PATH());
}

bool AchievementDbAdapter::DeleteGoal(std::int64_t id) {
    achievmentsToWrite.Remove(id);
    return true;
}

std::optional<Records<AchievementData>> AchievementDbAdapter::getNotSynchedClaimedAchievements() {
    return achievmentsToWrite.Select([](const AchievementData& achievement) {
        return achievement.status == AchievementData::STATUS_CLAIMED && achievement.synced == 0;
    });
}

std::optional<AchievementDbAdapter::Chains> AchievementDbAdapter::GetAllActiveAchievements() {
    return ToChains(achievmentsToWrite.Select([](const AchievementData& achievement) {
        // The level is read anew at each call, so an achievement with `minLevel` 5 joins the
        // active ones once the user reaches 5.
        return achievement.minLevel <= DataManager::User().level &&
               achievement.status != AchievementData::STATUS_CLAIMED;
    }));
}

std::optional<AchievementDbAdapter::Chains> AchievementDbAdapter::GetAllAchievements() {
    return ToChains(achievmentsToWrite.Select([](const AchievementData&) { return true; }));
}

void AchievementDbAdapter::ClearAchievments() {
    const std::string folder = Constants::ACHIEVEMENT_DATA_PATH();
    // The result is false only when there was nothing to remove; a folder that still holds files
    // makes `remove` itself throw.
    if (!std::filesystem::remove(folder)) throw std::runtime_error(folder + " does not exist");
}

}  // namespace nestvale
