// The list of goals: loading it, choosing the current ones, and claiming.

#include "rules/GoalManager.h"

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/DbAdapter.h"
#include "data/PreferenceManager.h"
#include "rules/ActionManager.h"
#include "rules/SettledElsewhere.h"
#include "screens/shop/GoalsDialog.h"
#include "server/Command.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"

namespace nestvale {
namespace {

Records<GoalData> StoredActiveGoals() {
    return DbAdapter::GetInstance().getAllActiveGoals().value_or(Records<GoalData>());
}

void MarkClaimed(const std::shared_ptr<GoalData>& goal) {
    goal->Status = GoalData::STATUS_CLAIMED;
    DbAdapter::GetInstance().CreateOrUpdateGoal(goal);
}

}  // namespace

// Stored goals serve only if there are some and they were stored under the config's present
// goalVersion. Otherwise isInitialized stays false, and nothing counts until OnGoals has run.
GoalManager::GoalManager() {
    const PreferenceManager& preferences = PreferenceManager::getInstance();
    isJustConnected = preferences.IsJustConnected();
    isDisabled = !DataManager::Config().showGoals;
    if (isDisabled) return;

    allGoals = StoredActiveGoals();
    isInitialized = !allGoals.empty() && preferences.GetGoalVersion() == DataManager::Config().goalVersion;
    if (!isInitialized) HttpClientManager::GetInstance().GetGoals(NewRequest(this, &GoalManager::OnGoals));
}

void GoalManager::OnGoals(const Json& answer) {
    PreferenceManager& preferences = PreferenceManager::getInstance();
    MergeGoals(answer);
    MarkClaimedByProfile();
    if (isJustConnected) preferences.SetJustConnected(false);
    preferences.SetGoalVersion(DataManager::Config().goalVersion);

    // Must be set before UpdateCurrentGoals, which returns at once while the goals do not count.
    isInitialized = true;
    OnGoalLoadCompleteListener();
    UpdateCurrentGoals();
}

// The server's list decides which goals allGoals holds and in which order. A stored goal that the
// list lacks stays in the store but drops out of memory, and a known one is refreshed in the store
// even if it is claimed.
void GoalManager::MergeGoals(const Json& serverGoals) {
    DbAdapter& store = DbAdapter::GetInstance();
    const Records<GoalData> storedGoals = store.GetAllGoals().value_or(Records<GoalData>());
    // What is stored belongs to the old account if another was linked while the request was under way.
    const bool hasAccountChanged = !isJustConnected && PreferenceManager::getInstance().IsJustConnected();

    allGoals.clear();
    for (const Json& json : Util::AsList(serverGoals)) {
        const auto goal = std::make_shared<GoalData>(json);
        if (const auto stored = FindRecord(storedGoals, &GoalData::Id, goal->Id)) {
            stored->Update(*goal);
            store.CreateOrUpdateGoal(stored);
            if (stored->Status != GoalData::STATUS_CLAIMED && !hasAccountChanged) allGoals.push_back(stored);
        } else if (DataManager::User().level < goal->MaxLevel) {
            // A new goal is taken only below its MaxLevel: at level 10, one with MaxLevel 10 is
            // neither stored nor listed.
            store.CreateOrUpdateGoal(goal);
            allGoals.push_back(goal);
        }
    }
}

void GoalManager::MarkClaimedByProfile() {
    for (const std::int64_t id : DataManager::User().claimedGoalsIds) {
        if (const auto goal = FindRecord(allGoals, &GoalData::Id, id)) {
            MarkClaimed(goal);
            // `goal` is a shared_ptr of its own, not a reference into allGoals, so the erasing
            // cannot move away the value that it compares with.
            std::erase(allGoals, goal);
        }
    }
}

void GoalManager::UpdateGoalsFromDb() {
    if (!IsCounting()) return;
    allGoals = StoredActiveGoals();
    UpdateCurrentGoals();
}

// The goals in memory go on counting and may be written back, so an emptied store alone would not
// bring about a new fetch. The version does, as long as -1 is never a configured one.
void GoalManager::ClearCache() {
    if (!IsCounting()) return;
    DbAdapter::GetInstance().ClearGoals();
    PreferenceManager::getInstance().SetGoalVersion(-1);
}

Records<GoalData> GoalManager::GetCurrentGoals(bool isUpdate) {
    if (isUpdate || curGoals.empty()) UpdateCurrentGoals();
    return curGoals;
}

// MinLevel is inclusive and MaxLevel exclusive: 3 and 5 mean levels 3 and 4. A completed goal
// keeps its place until it is claimed, and the goals early in allGoals win when goalLimit cuts the
// list.
void GoalManager::UpdateCurrentGoals(const std::shared_ptr<CageData>& cageData) {
    if (!IsCounting()) return;
    const int level = DataManager::User().level;
    curGoals.clear();
    for (const auto& goal : allGoals) {
        if (level < goal->MinLevel || level >= goal->MaxLevel || goal->Status == GoalData::STATUS_CLAIMED) continue;
        if (goal->Status == GoalData::STATUS_UNDETERMINED) goal->Status = GoalData::STATUS_CURRENT;
        curGoals.push_back(goal);
        if (std::ssize(curGoals) == DataManager::Config().goalLimit) break;
    }
    UpdateCurrentCageGoals(cageData ? cageData : DataManager::GetInstanse().GetUserCurCage());
}

// The goal is taken by value, so it outlives the rebuilding of curGoals in RefreshGoalsDialog even
// if the caller passed an element of that list.
void GoalManager::Claim(std::shared_ptr<GoalData> goal) {
    if (goal->Status == GoalData::STATUS_CLAIMED) return;
    SettleClaim(goal, "rewarded_goals",
                [&] { return ActionManager::instanse->CarryAction(ActionManager::ACTION_CLAIM_GOAL, goal); });
}

// A skipped goal ends as claimed too; for the server, the list's name tells the two apart.
void GoalManager::SkipGoal(std::shared_ptr<GoalData> goal, int price) {
    if (goal->Status == GoalData::STATUS_CLAIMED) return;
    SettleClaim(goal, "skipped_goals",
                [&] { return ActionManager::instanse->CarryAction(ActionManager::ACTION_SKIP_GOAL, price); });
}

void GoalManager::SettleClaim(const std::shared_ptr<GoalData>& goal, const char* list,
                              const std::function<OutboxAmounts()>& pay) {
    // The claim carries what it pays, and the server pays it once per goal: another device may have claimed or
    // skipped it first. The claim reaches the outbox, with the cage's sync that follows it, in one write, before either
    // leaves; only then the goal file, so that it never says claimed while the claim could still be lost. A start after
    // that write learns of the claim from the server's profile.
    MarkClaimed(goal);
    // `pay` and `list` are captured by reference, so this relies on SendTogether running the
    // function before it returns.
    HttpClientManager::GetInstance().SendTogether([&] {
        const Request request = NewRequest();
        request->carries = pay();
        request->onSuccess += OnMainThread(this, [goal](const Json& answer) { OnClaimAnswered(goal, answer); });
        // For a claim of goal 17 the body is {"rewarded_goals":[17]}.
        HttpClientManager::GetInstance().Sync(Util::ToJsonText({{list, Json::array({goal->Id})}}), request);
    });
    DbAdapter::SaveNow();
    RefreshGoalsDialog();
}

// Synced is set whoever settled the goal. The sync names one goal, so an entry under settled_goals
// is enough, and its content is not compared with the Id.
void GoalManager::OnClaimAnswered(const std::shared_ptr<GoalData>& goal, const Json& answer) {
    goal->Synced = 1;
    DbAdapter::GetInstance().CreateOrUpdateGoal(goal);
    constexpr std::string_view SETTLED = "settled_goals";
    const auto settled = answer.find(SETTLED);
    if (settled != answer.end() && settled->is_array() && !settled->empty()) {
        ActionManager::TellSettledElsewhere(*SettledElsewhere::Text(Command::SYNC, SETTLED));
    }
}

// Needs the game scene. Choosing anew drops a claimed goal and lets the next fitting one in
// allGoals take its place.
void GoalManager::RefreshGoalsDialog() {
    GameScene::instance->goalsDialogScript->UpdateGoalView(GetCurrentGoals(true));
}

}  // namespace nestvale
