#pragma once

#include "data/AchievementDbAdapter.h"
#include "engine/Event.h"
#include "engine/Singleton.h"
#include "util/Json.h"

namespace nestvale {

/// Loads the chains of achievements from the store or the server, and tells which of them the player's level has
/// opened. No screen shows achievements so far, so nothing makes this manager.
class AchievementManager : public Singleton<AchievementManager> {
public:
    using Chains = AchievementDbAdapter::Chains;
    using LoadCompleteListener = Action;

    AchievementManager();

    /// Chosen anew when there are none or `isUpdate` is set.
    const Chains& GetCurrentAchievements(bool isUpdate);
    void UpdateCurAchievements();
    bool GetIsDisabled() const { return curAchievements.empty(); }
    /// Marks the chains as loaded, and tells the listeners.
    void Init();
    void OnLoadCompleteListener() { loadCompleteListener(); }

    Event<> loadCompleteListener;
    bool isInitialized = false;
    bool isDisabled = false;

private:
    void AchievementAPIOnSuccess(const Json& answer);

    Chains allAchievements;
    Chains curAchievements;
    bool isJustConnected = false;
};

}  // namespace nestvale
