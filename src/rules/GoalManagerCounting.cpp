// How events and recounts move the counters of the current goals.

#include <algorithm>

#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/DbAdapter.h"
#include "engine/GameObject.h"
#include "rules/GoalManager.h"
#include "screens/shop/GoalBtnScript.h"
#include "shell/GameScene.h"

namespace nestvale {
namespace {

/// What an event of a goal's type does to the goal.
enum class OnEvent { Nothing, AddOne, AddOneForItsSubject, CompleteAtItsLevel, Complete, RecountColours };

// Types without a case ignore events, such as TYPE_COIN_SPENDER, which SpendCoin moves instead; a
// new type needs its case here to count them. Recount also uses this to recognise the two colour
// types.
OnEvent EventRuleOf(int goalType) {
    switch (goalType) {
        case GoalData::TYPE_HAVE_X_BIRD_Y_ID_Z_CAGE:
        case GoalData::TYPE_HAVE_X_ITEM_Y_ID_Z_CAGE:
        case GoalData::TYPE_GET_X_OF_Y_ITEM:
        case GoalData::TYPE_BREED_EXACT_BIRD:
        case GoalData::TYPE_HAVE_X_BIRD_Y_SPECIE_Z_CAGE: return OnEvent::AddOneForItsSubject;
        case GoalData::TYPE_HAVE_CAGE:
        case GoalData::TYPE_HAVE_X_ITEM_Y_CAGE:
        case GoalData::TYPE_LOVE_BIRD:
        case GoalData::TYPE_FEED_BIRD:
        case GoalData::TYPE_CLEAN_CAGE:
        case GoalData::TYPE_EMPTY_CHEST:
        case GoalData::TYPE_BREED:
        case GoalData::TYPE_BUY_THEME:
        case GoalData::TYPE_HAVE_X_FRIEND:
        case GoalData::TYPE_RESPIN:
        case GoalData::TYPE_PUT_GIFT:
        case GoalData::TYPE_SELL_X_BIRD: return OnEvent::AddOne;
        case GoalData::TYPE_PASS_LEVEL: return OnEvent::CompleteAtItsLevel;
        case GoalData::TYPE_JOIN_CHAT_ROOM: return OnEvent::Complete;
        case GoalData::TYPE_HAVE_X_OF_Y_BIRDS_WITH_W_AMOUNT_OF_COLORS_IN_Z_CAGE:
        case GoalData::TYPE_HAVE_X_OF_Y_BIRDS_WITH_W_EXACT_COLORS_IN_Z_CAGE: return OnEvent::RecountColours;
        default: return OnEvent::Nothing;
    }
}

// goal.Cage counts cages from 1 while index starts at 0: the cage with index 1 fits Cage 2. Cage 0
// marks a goal tied to no cage, which does not fit here.
bool IsBoundTo(const GoalData& goal, const CageData* cage) {
    return cage && goal.Cage == cage->index + 1;
}

bool IsOver(const GoalData& goal) {
    return goal.Status == GoalData::STATUS_COMPLETED || goal.Status == GoalData::STATUS_CLAIMED;
}

// Each of the four counts is none for a goal that does not count such a thing.

std::optional<int> CountByColours(const GoalData& goal, const CageData* cage) {
    // Expects one of the two colour types, since whatever is not the first is counted by exact
    // colours.
    if (!cage || !goal.goalParams) return std::nullopt;
    const std::string specie = std::to_string(goal.Value);
    if (goal.Type == GoalData::TYPE_HAVE_X_OF_Y_BIRDS_WITH_W_AMOUNT_OF_COLORS_IN_Z_CAGE) {
        return cage->GetBirdCountByColorCntAndSpecie(specie, goal.goalParams->coloursCount);
    }
    if (!goal.goalParams->baseColoursNames) return std::nullopt;
    return cage->GetBirdWithExactColorCnt(specie, *goal.goalParams->baseColoursNames);
}

std::optional<int> CountInCage(const GoalData& goal, const CageData& cage) {
    // What goal.Value means depends on the type: a bird's id, an item's id or a species.
    // TYPE_HAVE_X_ITEM_Y_CAGE ignores it.
    switch (goal.Type) {
        case GoalData::TYPE_HAVE_X_BIRD_Y_ID_Z_CAGE: return cage.getBirdCountById(std::to_string(goal.Value));
        case GoalData::TYPE_HAVE_X_ITEM_Y_ID_Z_CAGE: return cage.getItemCount(goal.Value);
        case GoalData::TYPE_HAVE_X_BIRD_Y_SPECIE_Z_CAGE: return cage.getBirdCount(goal.Value);
        case GoalData::TYPE_HAVE_X_ITEM_Y_CAGE: return cage.getItemCount();
        default: return std::nullopt;
    }
}

std::optional<int> CountInProfile(const GoalData& goal, const UserData& user) {
    if (goal.Type == GoalData::TYPE_HAVE_CAGE) return static_cast<int>(user.cages.size());
    // The list of friends holds the player too.
    if (goal.Type == GoalData::TYPE_HAVE_X_FRIEND) return static_cast<int>(user.friendsDataList.size()) - 1;
    return std::nullopt;
}

// Colour goals are counted in whatever cage is passed, so the caller must have left out those of
// other cages. A bird goal with Cage 0 gets none, which leaves its count as it stands.
std::optional<int> Recount(const GoalData& goal, const CageData* cage) {
    if (EventRuleOf(goal.Type) == OnEvent::RecountColours) return CountByColours(goal, cage);
    return IsBoundTo(goal, cage) ? CountInCage(goal, *cage) : CountInProfile(goal, DataManager::User());
}

}  // namespace

template <typename Job, typename Run>
void GoalManager::RunPooled(Pool<Job>& pool, Run run) {
    std::shared_ptr<Job> job;
    {
        // The lock is released before `run`, because a job that led to another HandleGoal would
        // otherwise lock the same non-recursive mutex again. Such a nested call simply draws a
        // second job.
        const std::lock_guard lock(lockObject);
        job = pool.Obtain();
    }
    // A job that throws is not handed back; the pool makes another when it runs dry.
    run(*job);
    const std::lock_guard lock(lockObject);
    pool.Free(job);
}

void GoalManager::HandleGoal(int goalType, int coin, int someValue) {
    if (!IsCounting()) return;
    RunPooled(goalHandleRunnablePool, [&](GoalHandleRunnable& job) {
        job = {.goalType = goalType, .coin = coin, .someValue = someValue};
        RunHandle(job);
    });
}

void GoalManager::RunHandle(const GoalHandleRunnable& job) {
    const auto cage = DataManager::GetInstanse().GetUserCurCage();
    bool hasLastChanged = false;
    // Nothing reached from this loop may rebuild curGoals, since that would invalidate the
    // iteration.
    for (const auto& goal : curGoals) {
        if (goal->Type != job.goalType || (goal->Cage != 0 && !IsBoundTo(*goal, cage.get()))) continue;
        // The last goal with an answer decides: true and then none shows the progress, true and
        // then false does not.
        hasLastChanged = CountEvent(goal, job.someValue).value_or(hasLastChanged);
    }
    if (hasLastChanged && GameScene::instance) GameScene::instance->ShowGoalProgress();
}

std::optional<bool> GoalManager::CountEvent(const std::shared_ptr<GoalData>& goal, int someValue) {
    switch (EventRuleOf(goal->Type)) {
        case OnEvent::Nothing: break;
        case OnEvent::AddOne: return UpdateCountableGoal(goal, goal->CurCount + 1);
        case OnEvent::AddOneForItsSubject:
            if (goal->Value == someValue) return UpdateCountableGoal(goal, goal->CurCount + 1);
            break;
        case OnEvent::CompleteAtItsLevel:
            // The level must have risen before the event is sent: a goal with Value 5 completes on
            // an event at level 5, but not on one at level 6.
            if (goal->Value == DataManager::User().level) return CompleteGoal(goal);
            break;
        case OnEvent::Complete: return CompleteGoal(goal);
        case OnEvent::RecountColours:
            // Counted afresh rather than incremented, so the result holds whether the cage has
            // gained or lost birds, and repeated events do not add up.
            if (const auto count = CountByColours(*goal, DataManager::GetInstanse().GetUserCurCage().get())) {
                return UpdateCountableGoal(goal, *count);
            }
            break;
    }
    return std::nullopt;
}

void GoalManager::SpendCoin(int coin) {
    if (!IsCounting()) return;
    for (const auto& goal : curGoals) {
        if (goal->Type == GoalData::TYPE_COIN_SPENDER) UpdateCountableGoal(goal, goal->CurCount + std::abs(coin));
    }
}

void GoalManager::UpdateGoal(int goalType, int newCount, int someValue, int cage) {
    if (!IsCounting()) return;
    RunPooled(goalUpdateRunnablePool, [&](GoalUpdateRunnable& job) {
        job = {.goalType = goalType, .newCount = newCount, .someValue = someValue, .cage = cage};
        RunUpdate(job);
    });
}

void GoalManager::RunUpdate(const GoalUpdateRunnable& job) {
    // The names bind by position, so their order must follow the fields of GoalUpdateRunnable. As
    // all four are int, a swap would still compile.
    const auto [goalType, newCount, someValue, cage] = job;
    for (const auto& goal : curGoals) {
        if (goal->Type != goalType) continue;
        switch (goalType) {
            case GoalData::TYPE_HAVE_X_BIRD_Y_ID_Z_CAGE:
            case GoalData::TYPE_HAVE_X_ITEM_Y_ID_Z_CAGE:
            case GoalData::TYPE_HAVE_X_BIRD_Y_SPECIE_Z_CAGE:
                // Compared without the shift that IsBoundTo makes, so `cage` must already count
                // from 1.
                if (goal->Value == someValue && goal->Cage == cage) UpdateCountableGoal(goal, newCount);
                break;
            case GoalData::TYPE_HAVE_X_ITEM_Y_CAGE:
                // For this type `someValue` carries the cage's number, and `cage` is not read.
                if (goal->Cage == someValue) UpdateCountableGoal(goal, newCount);
                break;
            case GoalData::TYPE_HAVE_X_FRIEND:
            case GoalData::TYPE_RESPIN:
            case GoalData::TYPE_PUT_GIFT:
            case GoalData::TYPE_SELL_X_BIRD: UpdateCountableGoal(goal, newCount); break;
            case GoalData::TYPE_PASS_LEVEL:
            case GoalData::TYPE_JOIN_CHAT_ROOM:
            case GoalData::TYPE_HAVE_X_OF_Y_BIRDS_WITH_W_AMOUNT_OF_COLORS_IN_Z_CAGE:
            case GoalData::TYPE_HAVE_X_OF_Y_BIRDS_WITH_W_EXACT_COLORS_IN_Z_CAGE: CountEvent(goal, someValue); break;
            default: break;
        }
    }
}

// Without a cage no goal is filtered out, but only counts from the profile can be had. A recount
// may also lower a count, as when 3 birds have become 2.
void GoalManager::UpdateCurrentCageGoals(const std::shared_ptr<CageData>& cageData) {
    if (!IsCounting()) return;
    UpdateGoalButton();
    for (const auto& goal : curGoals) {
        const bool isBoundHere = IsBoundTo(*goal, cageData.get());
        if (cageData && goal->Cage != 0 && !isBoundHere) continue;
        if (const auto count = Recount(*goal, cageData.get())) {
            UpdateCountableGoal(goal, *count);
        } else if (goal->Type == GoalData::TYPE_JOIN_CHAT_ROOM && !isBoundHere && DataManager::User().clanData) {
            // The player may have joined before the goal became current, and then no event is left
            // to complete it, so belonging to a club is enough.
            CompleteGoal(goal);
        }
    }
}

// Without a scene, an empty list switches the goals off, after which UpdateCurrentGoals returns
// early. With one, isDisabled stays as it is, and a button that carries GoalBtnScript is not shown
// from here.
void GoalManager::UpdateGoalButton() {
    const Ref<GameScene>& scene = GameScene::instance;
    if (!scene) {
        isDisabled = curGoals.empty();
    } else if (curGoals.empty()) {
        scene->HideGoalBtn();
    } else if (const bool isInIntro = bool(scene->goalButton->GetComponent<GoalBtnScript>()); !isInIntro) {
        scene->ShowGoalBtn();
    }
}

// With Count 5 and CurCount 4, a newCount of 7 is cut to 5 and completes the goal, while a 2 is
// stored as it is. CompleteGoal's own write saves the cut count as well.
bool GoalManager::UpdateCountableGoal(const std::shared_ptr<GoalData>& goal, int newCount) {
    if (newCount == goal->CurCount || IsOver(*goal)) return false;
    goal->CurCount = std::min(goal->Count, newCount);
    if (newCount >= goal->Count) return CompleteGoal(goal);
    DbAdapter::GetInstance().CreateOrUpdateGoal(goal);
    return true;
}

// The status is set and stored before Announce, so that an event arriving meanwhile finds the goal
// over and cannot announce it twice. CurCount is left alone, so a level goal can complete with its
// count short.
bool GoalManager::CompleteGoal(const std::shared_ptr<GoalData>& goal) {
    if (IsOver(*goal)) return false;
    goal->Status = GoalData::STATUS_COMPLETED;
    DbAdapter::GetInstance().CreateOrUpdateGoal(goal);
    Announce(goal);
    return true;
}

}  // namespace nestvale
