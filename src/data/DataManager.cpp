#include "data/DataManager.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/DbAdapter.h"
#include "data/PreferenceManager.h"
#include "engine/Log.h"
#include "server/ChangeOrder.h"
#include "server/HttpClientManager.h"
#include "server/Outbox.h"
#include "util/SceneLoop.h"
#include "util/Util.h"
#include "util/services/Services.h"

namespace nestvale {

using namespace Util;

namespace {

void MarkSynced(const Records<GoalData>& goals) {
    for (const auto& goal : goals) {
        goal->Synced = 1;
        DbAdapter::GetInstance().CreateOrUpdateGoal(goal);
    }
}

}  // namespace

UserData& DataManager::User() {
    const DataManager* data = FindInstance();
    if (!data || !data->userData) throw std::logic_error("the player's profile has not been loaded");
    return *data->userData;
}

UserMainProperties DataManager::GetUserMainProperties() {
    const DataManager* data = FindInstance();
    if (!data || !data->userData) return {};
    return {data->userData->id, std::to_string(data->userData->level), data->userData->firstName};
}

std::shared_ptr<CageData> DataManager::GetUserCurCage() const {
    return User().cages.at(static_cast<std::size_t>(User().curCage));
}

void DataManager::HandleEvents(const Json& events) {
    if (!events.is_object()) return;
    RunOnMainThread(Unowned([events = std::make_shared<const Json>(events)] {
        if (DataManager* data = FindInstance()) data->MergeEvents(*events);
    }));
}

std::int64_t DataManager::NewestChangeOf(const std::string& player) {
    const DataManager* data = FindInstance();
    if (!data || !data->userData || data->userData->id != player) return 0;
    return data->userData->newestChange.value_or(0);
}

void DataManager::MergeEvents(const Json& events) {
    if (!userData || !HasKey(events, "money") || !HasKey(events, "feather") || !HasKey(events, "experience")) return;
    const std::optional<ChangeOrder> order = ReadChangeOrder(events);
    const bool isOlder = order && order->change < userData->newestChange.value_or(0);
    if (order && !isOlder && !IsNewest(*order)) return;
    if (!Services::GetAviary()->GetPendingAmounts()) return;

    // An older answer's request is settled all the same, and its handlers have shown what it paid or made pending; the
    // newest balances hold what it paid, so the purse is shown from those, as it was, and nothing counts twice.
    if (!isOlder) {
        if (order) userData->newestChange = order->change;
        userData->newestBalances = {.coins = GetClampedInt(events, "money"),
                                    .feathers = GetClampedInt(events, "feather"),
                                    .experience = GetClampedLong(events, "experience")};
    }
    ShowNewestBalances();
}

void DataManager::ShowNewestBalances() {
    if (!userData) return;
    const std::shared_ptr<Aviary> aviary = Services::GetAviary();
    const std::optional<PendingAmounts> pending = aviary->GetPendingAmounts();
    if (!pending) return;
    const UserData::ServerBalances& balances = userData->newestBalances;
    userData->coin = AddClamped(balances.coins, pending->money);
    userData->feather = AddClamped(balances.feathers, pending->feather);
    OnMoneyChanged();

    if (aviary->IsOnScreen()) {
        // As the coins: a report that the server refused or had settled takes its experience away with its entry. The
        // level never drops; it rises for what the server has now applied of a carried report.
        userData->experience = AddClamped<std::int64_t>(balances.experience, pending->experience);
        aviary->CheckLevelUp();
        aviary->ShowBalances();
    }
    PreferenceManager::getInstance().saveUserData(false, true, true);
}

bool DataManager::IsNewest(const ChangeOrder& order) const {
    if (MarkApplied(Outbox::Get(), userData->id, order)) return true;
    Log::Info("Balances of change {} are not shown: they may hold a request on its way, but list too few changes",
              order.change);
    return false;
}

void DataManager::SendSyncRequest() {
    const Records<GoalData> goals = DbAdapter::GetInstance().getNotSynchedClaimedGoals().value_or(Records<GoalData>());
    if (goals.empty()) return;

    Json ids = Json::array();
    for (const auto& goal : goals) ids.push_back(goal->Id);
    const Request request = NewRequest();
    // Checked on the answer's own thread, where a failure ends in the alert.
    request->onSuccess += Bind(this, [](const Json& answer) { AsObject(answer); });
    request->onSuccess += OnMainThread(this, [goals](const Json& answer) {
        if (OptFlag(answer, "claimed_goals")) MarkSynced(goals);
    });
    HttpClientManager::GetInstance().Sync(ToJsonText({{"claimed_goals", ids}}), request);
}

void DataManager::clearUserData() {
    Services::GetRules()->ClearGoalCache();
    PreferenceManager::getInstance().ClearUserData();
}

}  // namespace nestvale
