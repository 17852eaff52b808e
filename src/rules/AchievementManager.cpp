/*
 * Loads chains of achievements and picks those open to the player. The constructor takes the
 * active chains from the store, and asks the server when there are none or their version is out of
 * date. Either way ends in Init, and until then UpdateCurAchievements does nothing. The current
 * chains share their records with the full set, so a change of status shows in both.
 */
#include "rules/AchievementManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/DbAdapter.h"
#include "data/PreferenceManager.h"
#include "server/HttpClientManager.h"

namespace nestvale {
namespace {

AchievementDbAdapter& Store() {
    DbAdapter::GetInstance();  // makes the folder that the two stores share
    return AchievementDbAdapter::GetInstance();
}

bool IsUnclaimed(const std::shared_ptr<AchievementData>& achievement) {
    return achievement->status != AchievementData::STATUS_CLAIMED;
}

}  // namespace

AchievementManager::AchievementManager() {
    const PreferenceManager& preferences = PreferenceManager::getInstance();
    isJustConnected = preferences.IsJustConnected();
    isDisabled = !DataManager::Config().showGoals;
    // Leaves `isInitialized` false as well, so no chains are ever chosen.
    if (isDisabled) return;

    allAchievements = Store().GetAllActiveAchievements().value_or(Chains());
    if (allAchievements.empty() || preferences.GetAchievementVersion() != DataManager::Config().achievementVersion) {
        HttpClientManager::GetInstance().GetAchievements(
            NewRequest(this, &AchievementManager::AchievementAPIOnSuccess));
    } else {
        // Here Init runs inside the constructor, before a listener can be added; `isInitialized`
        // tells later callers that the chains are there.
        Init();
    }
}

void AchievementManager::Init() {
    isInitialized = true;
    OnLoadCompleteListener();
}

void AchievementManager::AchievementAPIOnSuccess(const Json& answer) {
    const Chains stored = Store().GetAllAchievements().value_or(Chains());
    for (const Json& json : Util::AsList(answer)) {
        auto achievement = std::make_shared<AchievementData>(json);
        if (const auto chain = stored.find(achievement->id); chain != stored.end()) {
            chain->second.at(0)->Update(*achievement);
            achievement = chain->second.at(0);
        } else {
            // New records with the same id join one chain in the order of the answer, and the
            // first of them decides when the chain opens.
            allAchievements[achievement->id].push_back(achievement);
        }
        Store().CreateOrUpdateAchievement(achievement);
    }

    PreferenceManager& preferences = PreferenceManager::getInstance();
    if (isJustConnected) preferences.SetJustConnected(false);
    // Noted only after the records are stored: if the request brings no answer, the old version
    // remains and the next start asks again.
    preferences.SetAchievementVersion(DataManager::Config().achievementVersion);
    Init();
}

void AchievementManager::UpdateCurAchievements() {
    if (isDisabled || !isInitialized) return;
    curAchievements.clear();
    for (const auto& [id, chain] : allAchievements) {
        AchievementData& first = *chain.at(0);
        // The level of the first record opens the whole chain: a minimum of 5 admits level 5. A
        // chain is left out once all its records are claimed.
        if (first.minLevel > DataManager::User().level || std::ranges::none_of(chain, IsUnclaimed)) continue;
        if (first.status == AchievementData::STATUS_UNDETERMINED) first.status = AchievementData::STATUS_CURRENT;
        curAchievements.emplace(id, chain);
    }
}

// The reference is to the member itself, and a later call may rebuild it, so iterators into it
// should not be kept. While no chain qualifies, each call searches again.
const AchievementManager::Chains& AchievementManager::GetCurrentAchievements(bool isUpdate) {
    if (isUpdate || curAchievements.empty()) UpdateCurAchievements();
    return curAchievements;
}

}  // namespace nestvale
