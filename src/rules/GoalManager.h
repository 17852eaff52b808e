#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "data/GoalData.h"
#include "data/Records.h"
#include "engine/Event.h"
#include "engine/Singleton.h"
#include "server/OutboxAmounts.h"
#include "util/Json.h"
#include "util/Pool.h"

namespace nestvale {

class CageData;
class Timer;

/// The player's goals: which of them are current, how events and recounts move their counters, and the queue of dialogs
/// that announce the completed ones. Until the goal list has loaded, and while goals are switched off, nothing counts.
///
///     GoalManager::getInstance().HandleGoal(GoalData::TYPE_RESPIN);
class GoalManager : public Singleton<GoalManager> {
public:
    using GoalLoadCompleteListener = Action;

    GoalManager();
    static GoalManager& getInstance() { return GetInstance(); }

    /// Counts one event. `someValue` is the bird, item or species that it is about; `coin` counts for nothing.
    void HandleGoal(int goalType, int coin = 0, int someValue = 0);
    /// The sign does not matter.
    void SpendCoin(int coin);
    /// Sets the count of the current goals of a type outright.
    void UpdateGoal(int goalType, int newCount, int someValue, int cage);

    /// A copy of the current goals, chosen anew when there are none or `isUpdate` is set.
    Records<GoalData> GetCurrentGoals(bool isUpdate);
    /// Chooses the current goals, and recounts them against that cage, or else the player's current own one.
    void UpdateCurrentGoals(const std::shared_ptr<CageData>& cageData = nullptr);
    void UpdateCurrentCageGoals(const std::shared_ptr<CageData>& cageData);
    /// Takes in the stored goals that a new level has opened.
    void UpdateGoalsFromDb();
    /// Forgets the stored goals, so that the next start fetches the list again.
    void ClearCache();

    /// Pays the goal's reward unless it is claimed already, stores the goal and refreshes the goals dialog.
    void Claim(std::shared_ptr<GoalData> goal);
    /// The same for a goal that the player skips, at a price in feathers which the caller has tested.
    void SkipGoal(std::shared_ptr<GoalData> goal, int price);
    /// The completion dialog's button: claims the goal that the dialog shows, and closes it.
    void ClaimGoal();
    /// Hands the current goals to the goals dialog.
    void RefreshGoalsDialog();

    /// Switches the goals off when none is current.
    bool GetIsDisabled() { return isDisabled = curGoals.empty(); }
    /// Both only tell the listeners that the list has loaded.
    void Init() { OnGoalLoadCompleteListener(); }
    void OnGoalLoadCompleteListener() { goalLoadCompleteListener(); }

    Event<> goalLoadCompleteListener;
    bool isInitialized = false;
    bool isDisabled = false;

private:
    bool IsCounting() const { return isInitialized && !isDisabled; }
    void OnGoals(const Json& answer);
    void MergeGoals(const Json& serverGoals);
    void MarkClaimedByProfile();
    /// Marks the goal claimed, and sends its claim in the sync's `list`, carrying what `pay` shows.
    void SettleClaim(const std::shared_ptr<GoalData>& goal, const char* list,
                     const std::function<OutboxAmounts()>& pay);
    /// Tells the player when the server had the goal claimed or skipped already.
    static void OnClaimAnswered(const std::shared_ptr<GoalData>& goal, const Json& answer);
    void UpdateGoalButton();

    /// Each tells whether it changed the goal, or answers none when the goal does not count such a thing.
    std::optional<bool> CountEvent(const std::shared_ptr<GoalData>& goal, int someValue);
    bool UpdateCountableGoal(const std::shared_ptr<GoalData>& goal, int newCount);
    bool CompleteGoal(const std::shared_ptr<GoalData>& goal);

    void Announce(const std::shared_ptr<GoalData>& goal);
    void QueueCompleteDialog(const std::shared_ptr<GoalData>& goal);
    void ArmDelay(const std::shared_ptr<GoalData>& goal);
    void ShowCompleteDialog();
    void OnDismiss();

    /// Events come with every feed, tap and sale, so their jobs are kept for reuse.
    struct GoalHandleRunnable {
        int goalType = 0;
        int coin = 0;
        int someValue = 0;
    };
    struct GoalUpdateRunnable {
        int goalType = 0;
        int newCount = 0;
        int someValue = 0;
        int cage = 0;
    };
    /// Takes a job from its pool, lets `run` fill and run it, and returns it, taking the lock only at the pool.
    template <typename Job, typename Run>
    void RunPooled(Pool<Job>& pool, Run run);
    void RunHandle(const GoalHandleRunnable& job);
    void RunUpdate(const GoalUpdateRunnable& job);

    Records<GoalData> allGoals;
    Records<GoalData> curGoals;
    /// Waiting for their dialog, oldest first.
    Records<GoalData> completeGoals;
    /// The goal that the completion dialog shows, or waits behind another dialog to show.
    std::shared_ptr<GoalData> curentGoal;
    std::shared_ptr<Timer> completeDialogDelayTime;
    bool isJustConnected = false;
    std::mutex lockObject;  ///< guards the two pools
    Pool<GoalHandleRunnable> goalHandleRunnablePool;
    Pool<GoalUpdateRunnable> goalUpdateRunnablePool;
};

}  // namespace nestvale
