#pragma once

#include <nlohmann/json.hpp>

#include "creature/BirdController.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/DbAdapter.h"
#include "data/GoalData.h"
#include "rules/ActionManager.h"
#include "shell/GameScene.h"
#include "support/game/Journey.h"

namespace nestvale::test {

/// The running game, for tests that call its managers directly.
class RulesFixture : public Journey {
protected:
    /// Without goals of its own, a test meets no completion dialog.
    RulesFixture() { ServeGoals({}); }

    /// A goal for every level and cage; `changes` replaces any of its keys.
    static Json Goal(int id, int type, int count, const Json& changes = Json::object()) {
        Json goal{{"goal_id", id},    {"goal_type", type}, {"count", count},
                  {"value", 0},       {"cage", 0},         {"min_level", 1},
                  {"max_level", 999}, {"released", 1},     {"title", "Goal " + std::to_string(id)},
                  {"reward", "{}"}};
        goal.update(changes);
        return goal;
    }

    void ServeGoals(const std::vector<Json>& goals) { server.Answer("get_goals", Json(goals).dump()); }

    /// For the coming starts.
    void Configure(const Json& changes) {
        server.EditAnswer("get_user_info", [changes](Json& answer) { answer.at("config").update(changes); });
    }

    static std::shared_ptr<GoalData> StoredGoal(int id) {
        return FindRecord(DbAdapter::GetInstance().GetAllGoals().value(), &GoalData::Id, id);
    }

    static UserData& User() { return DataManager::User(); }
    static CageData& Cage() { return *DataManager::GetInstanse().GetUserCurCage(); }
    static Ref<BirdController> Bird(std::size_t index) { return DataManager::GetInstanse().birdObjects.at(index); }
    static Ref<BirdController> BirdWithId(backend::Id id) {
        return GameScene::instance->getBirdById(std::to_string(id))->GetComponent<BirdController>();
    }

    /// Earns experience until the level rises.
    void EarnNextLevel() {
        // Experience that the next sync reports, ten at a time, each checked for a new level.
        for (const int level = User().level; User().level == level;) {
            ActionManager::instanse->AddPending(EXP_AMOUNT, 10);
            User().experience += 10;
            ActionManager::instanse->DoAction(ActionManager::ACTION_INVALID);
        }
        GameScene::instance->callSyncCage();
        Settle();
    }

    void SyncAndSettle() {
        GameScene::instance->callSyncCage();
        Settle();
    }
};

}  // namespace nestvale::test
