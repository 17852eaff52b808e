#include "rules/UnfinishedBreeding.h"

#include <nlohmann/json.hpp>

#include "creature/BirdController.h"
#include "data/BirdData.h"
#include "data/BreedLogData.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/Log.h"
#include "rules/ActionManager.h"
#include "rules/BreedManager.h"
#include "screens/breeding/BreedLabDialog.h"
#include "util/Global.h"

namespace nestvale {
namespace {

/// What Finish needs to ask for the same egg, and what the player has paid so far.
struct Record {
    std::string player, cage, mother, father;
    int coins = 0;
    int feathers = 0;
    /// None until a spin has drawn an egg.
    std::optional<int> eggType;
    bool isParentResult = false;
    /// What the club earns from a result other than the parents' kind; none once it has been given.
    std::optional<int> clubExp;
};

std::optional<Record> Read() {
    const std::string text = PreferenceManager::getInstance().GetUnfinishedBreeding();
    if (text.empty()) return std::nullopt;
    try {
        const Json json = Util::ParseJson(text);
        Record record{.player = Util::GetString(json, "player"),
                      .cage = Util::GetString(json, "cage"),
                      .mother = Util::GetString(json, "mother"),
                      .father = Util::GetString(json, "father"),
                      .coins = Util::GetInt(json, "coins"),
                      .feathers = Util::GetInt(json, "feathers")};
        if (Util::HasKey(json, "egg_type")) record.eggType = Util::GetInt(json, "egg_type");
        record.isParentResult = Util::HasKey(json, "parent_result") && Util::GetInt(json, "parent_result") != 0;
        if (Util::HasKey(json, "club_exp")) record.clubExp = Util::GetInt(json, "club_exp");
        return record;
    } catch (const std::exception& failure) {
        Log::Warning("An unfinished breeding cannot be read, and is dropped: {}", failure.what());
        UnfinishedBreeding::Forget();
        return std::nullopt;
    }
}

/// Flushed at once: the game may end in the next frame without a word.
void Write(const Record& record) {
    Json json{{"player", record.player}, {"cage", record.cage},   {"mother", record.mother},
              {"father", record.father}, {"coins", record.coins}, {"feathers", record.feathers}};
    if (record.eggType) json["egg_type"] = *record.eggType;
    if (record.isParentResult) json["parent_result"] = 1;
    if (record.clubExp) json["club_exp"] = *record.clubExp;
    PreferenceManager& preferences = PreferenceManager::getInstance();
    preferences.SetUnfinishedBreeding(Util::ToJsonText(json));
    preferences.SavePreferenceData();
}

Ref<BirdController> FindBird(const std::string& userBirdId) {
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) {
        if (bird->birdData->userBirdId == userBirdId && bird->birdData->age == BirdData::adult) return bird;
    }
    return nullptr;
}

void Refund(const Record& record) {
    ActionManager& actions = *ActionManager::instanse;
    if (record.coins != 0) actions.DoAction(ActionManager::ACTION_ADD_COIN, record.coins);
    if (record.feathers != 0) actions.DoAction(ActionManager::ACTION_ADD_FEATHER, record.feathers);
}

/// As Finish without an elixir: an elixir that was chosen had not been confirmed, nor paid for.
void LayEgg(const Ref<BirdController>& mother, const Ref<BirdController>& father, int price, int eggType) {
    for (const Ref<BirdController>& parent : {mother, father}) parent->birdData->canShowNotification = false;
    BreedManager::GetInstanse().BreedInLab(mother, father, nullptr, eggType);
    BreedManager::CountLabBreedingForGoals(price, mother->birdData->specie);
}

/// As Finish gives it: for any result but the parents' kind, to a player in a club, once per paid start.
void GiveClubExp(const Record& record) {
    if (record.isParentResult || !record.clubExp || !DataManager::User().clanData) return;
    BreedLabDialog::GrantClubExp(*record.clubExp);
}

}  // namespace

void UnfinishedBreeding::Begin(const BirdData& mother, const BirdData& father, int price) {
    // One kept for another cage, still waiting for it to come on screen, is returned: there is room for one only.
    const std::optional<Record> waiting = Read();
    if (waiting && waiting->player == DataManager::User().id) Refund(*waiting);
    Write({.player = DataManager::User().id,
           .cage = DataManager::User().cageData->userCageId,
           .mother = mother.userBirdId,
           .father = father.userBirdId,
           .coins = price,
           .clubExp = BreedManager::GetInstanse().clubExp});
}

void UnfinishedBreeding::NoteSpin(int price, std::optional<int> eggType, bool isParentResult) {
    std::optional<Record> record = Read();
    if (!record) return;
    record->feathers += price;
    record->eggType = eggType;
    record->isParentResult = isParentResult;
    Write(*record);
}

void UnfinishedBreeding::NoteClubExpGiven() {
    std::optional<Record> record = Read();
    if (!record || !record->clubExp) return;
    record->clubExp.reset();
    Write(*record);
}

void UnfinishedBreeding::Forget() {
    PreferenceManager& preferences = PreferenceManager::getInstance();
    if (preferences.GetUnfinishedBreeding().empty()) return;
    preferences.SetUnfinishedBreeding("");
    preferences.SavePreferenceData();
}

void UnfinishedBreeding::Complete() {
    const std::optional<Record> record = Read();
    if (!record) return;
    const UserData& user = DataManager::User();
    // Another account's breeding is that account's server's business.
    if (record->player != user.id) return Forget();
    if (Global::currentViewMode != Global::viewModeUser || !user.cageData ||
        user.cageData->userCageId != record->cage) {
        return;
    }

    // Forgotten before its request goes out, as every purchase is: a second start must not ask again.
    Forget();
    const Ref<BirdController> mother = FindBird(record->mother);
    const Ref<BirdController> father = FindBird(record->father);
    if (!record->eggType || !mother || !father || BreedManager::FindFullCageRefusal()) return Refund(*record);
    LayEgg(mother, father, record->coins, *record->eggType);
    GiveClubExp(*record);
}

}  // namespace nestvale
