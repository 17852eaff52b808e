#include "rules/UnfinishedBreeding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <utility>

#include <fmt/format.h>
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
#include "server/Command.h"
#include "server/HttpClientManager.h"
#include "server/Outbox.h"
#include "util/Global.h"

namespace nestvale {
namespace {

constexpr char NOTE[] = "breeding";
/// Beyond any wheel of the game: a record with more was not written by it.
constexpr int LARGEST_PRICE = 1'000'000;
constexpr int MOST_SPINS = 1000;
constexpr int LARGEST_SPIN_PRICE = 10'000;

/// Of what the player has paid, the part whose charge a sync carries, by the sync's id in the journal.
struct Part {
    int coins = 0;
    int feathers = 0;
};

/// What Finish needs to ask for the same egg, and what the player has paid so far.
struct Record {
    std::string player, cage, mother, father;
    /// What the start took and no sync is known to carry, and what the pair cost when it began.
    int coins = 0;
    int price = 0;
    int feathers = 0;
    /// What syncs carry of the start and the spins; a refused one took nothing, and the outbox drops its part.
    std::map<std::int64_t, Part> charges;
    int spins = 0;
    /// None until a spin has drawn an egg.
    std::optional<int> eggType;
    bool isParentResult = false;
    /// What the club earns from a result other than the parents' kind; none once it has been given.
    std::optional<int> clubExp;
};

int ReadAmount(const Json& json, std::string_view key, int largest) {
    const int amount = Util::GetInt(json, key);
    if (amount < 0 || amount > largest) throw std::runtime_error(fmt::format("\"{}\" is out of range", key));
    return amount;
}

/// The record of the player's that the outbox keeps beside the pending price, so that both are on disk together.
std::optional<Record> Read(const std::string& player) {
    const std::optional<Json> json = Outbox::Get().Note(player, NOTE);
    if (!json) return std::nullopt;
    try {
        Record record{.player = player,
                      .cage = Util::GetString(*json, "cage"),
                      .mother = Util::GetString(*json, "mother"),
                      .father = Util::GetString(*json, "father"),
                      .coins = ReadAmount(*json, "coins", LARGEST_PRICE),
                      .price = ReadAmount(*json, "price", LARGEST_PRICE),
                      .feathers = ReadAmount(*json, "feathers", LARGEST_PRICE),
                      .spins = ReadAmount(*json, "spins", MOST_SPINS)};
        if (const auto charges = json->find(Outbox::CHARGES); charges != json->end()) {
            for (const auto& [id, charge] : charges->items()) {
                std::int64_t entry = 0;
                const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), entry);
                if (error != std::errc() || end != id.data() + id.size() || entry <= 0)
                    throw std::runtime_error("a charge's sync is out of range");
                record.charges[entry] = {.coins = ReadAmount(charge, "coins", LARGEST_PRICE),
                                         .feathers = ReadAmount(charge, "feathers", LARGEST_PRICE)};
            }
        }
        if (Util::HasKey(*json, "egg_type")) record.eggType = Util::GetInt(*json, "egg_type");
        record.isParentResult = Util::HasKey(*json, "parent_result") && Util::GetInt(*json, "parent_result") != 0;
        if (Util::HasKey(*json, "club_exp")) record.clubExp = ReadAmount(*json, "club_exp", LARGEST_PRICE);
        return record;
    } catch (const std::exception& failure) {
        Log::Warning("An unfinished breeding cannot be read, and is dropped: {}", failure.what());
        Outbox::Get().EraseNote(player, NOTE);
        return std::nullopt;
    }
}

/// Written with the next commit of the outbox, which is at the latest when the charge's sync goes out.
void Write(const Record& record) {
    Json json{{"cage", record.cage},   {"mother", record.mother}, {"father", record.father},
              {"coins", record.coins}, {"price", record.price},   {"feathers", record.feathers},
              {"spins", record.spins}};
    if (!record.charges.empty()) {
        Json& charges = json[Outbox::CHARGES] = Json::object();
        for (const auto& [id, charge] : record.charges) {
            charges[std::to_string(id)] = {{"coins", charge.coins}, {"feathers", charge.feathers}};
        }
    }
    if (record.eggType) json["egg_type"] = *record.eggType;
    if (record.isParentResult) json["parent_result"] = 1;
    if (record.clubExp) json["club_exp"] = *record.clubExp;
    Outbox::Get().SetNote(record.player, NOTE, std::move(json));
}

/// The old home of the record, in the stored settings. Its price may never have reached the server, since it was kept
/// apart from the pending amounts, so returning it could give coins that were never taken: it is dropped.
void DropStoredSetting() {
    PreferenceManager& preferences = PreferenceManager::getInstance();
    if (preferences.GetUnfinishedBreeding().empty()) return;
    Log::Warning("An unfinished breeding of an older version is dropped: whether it was paid for is not known");
    preferences.SetUnfinishedBreeding("");
    preferences.SavePreferenceData();
}

Ref<BirdController> FindBird(const std::string& userBirdId) {
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) {
        if (bird->birdData->userBirdId == userBirdId && bird->birdData->age == BirdData::adult) return bird;
    }
    return nullptr;
}

/// The most that a start of this pair can have cost: a lab pair is of one species, and each adult carries its
/// species' price. When neither parent is there any more, the dearest adult of the cage bounds it, since a record's own
/// figures may have been edited by hand.
std::int64_t LargestStartPrice(const Ref<BirdController>& mother, const Ref<BirdController>& father) {
    if (mother && father) {
        return (std::int64_t{mother->birdData->breedPriceCoins} + father->birdData->breedPriceCoins) / 2;
    }
    if (mother || father) return (mother ? mother : father)->birdData->breedPriceCoins;
    int dearest = 0;
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) {
        if (bird->birdData->age == BirdData::adult) dearest = std::max(dearest, bird->birdData->breedPriceCoins);
    }
    return dearest;
}

/// The dearest spin of any wheel of the configuration, for each spin that the record noted.
std::int64_t LargestSpinsPrice(const Record& record) {
    int dearest = 0;
    for (const auto& [wheel, categories] : DataManager::Config().breedSpinPricesByType) {
        for (const auto& [category, prices] : categories) {
            for (const int price : prices) dearest = std::max(dearest, price);
        }
    }
    return std::int64_t{dearest} * record.spins;
}

/// What the start and the spins took, untied and tied together; no more than the start and the spins that it noted can
/// have cost.
Part Paid(const Record& record) {
    std::int64_t coins = record.coins, feathers = record.feathers;
    for (const auto& [id, charge] : record.charges) {
        coins += charge.coins;
        feathers += charge.feathers;
    }
    return {.coins = static_cast<int>(std::min<std::int64_t>(coins, record.price)),
            .feathers =
                static_cast<int>(std::min<std::int64_t>(feathers, std::int64_t{record.spins} * LARGEST_SPIN_PRICE))};
}

/// No more than the server can have taken for this wheel, and never less than nothing.
OutboxAmounts Returnable(const Record& record, const Ref<BirdController>& mother, const Ref<BirdController>& father) {
    const auto bounded = [](int amount, std::int64_t largest) {
        return static_cast<int>(std::clamp<std::int64_t>(largest, 0, amount));
    };
    const Part paid = Paid(record);
    const int coins = bounded(paid.coins, LargestStartPrice(mother, father));
    const int feathers = bounded(paid.feathers, LargestSpinsPrice(record));
    if (coins != paid.coins || feathers != paid.feathers) {
        Log::Warning("An unfinished breeding returns {} coins and {} feathers of the {} and {} that it names", coins,
                     feathers, paid.coins, paid.feathers);
    }
    OutboxAmounts returned{};
    returned[MONEY_AMOUNT] = coins;
    returned[FEATHER_AMOUNT] = feathers;
    return returned;
}

/// What is returned, or handed to a request that returns it if refused. A charge whose sync is still unanswered may yet
/// be refused, having taken nothing: that refusal takes back its part of what is handed on, in the same step.
OutboxAmounts HandOn(const Record& record, const Ref<BirdController>& mother, const Ref<BirdController>& father) {
    const OutboxAmounts returned = Returnable(record, mother, father);
    OutboxAmounts left = returned;
    for (const auto& [id, charge] : record.charges) {
        OutboxAmounts taken{};
        taken[MONEY_AMOUNT] = std::min(charge.coins, left[MONEY_AMOUNT]);
        taken[FEATHER_AMOUNT] = std::min(charge.feathers, left[FEATHER_AMOUNT]);
        left[MONEY_AMOUNT] -= taken[MONEY_AMOUNT];
        left[FEATHER_AMOUNT] -= taken[FEATHER_AMOUNT];
        Outbox::Get().AddReturns(id, {0, 0, 0, 0, -taken[MONEY_AMOUNT], 0, -taken[FEATHER_AMOUNT]});
    }
    return returned;
}

void Refund(const Record& record, const Ref<BirdController>& mother, const Ref<BirdController>& father) {
    const OutboxAmounts returned = HandOn(record, mother, father);
    ActionManager& actions = *ActionManager::instanse;
    if (returned[MONEY_AMOUNT] != 0) actions.DoAction(ActionManager::ACTION_ADD_COIN, returned[MONEY_AMOUNT]);
    if (returned[FEATHER_AMOUNT] != 0) actions.DoAction(ActionManager::ACTION_ADD_FEATHER, returned[FEATHER_AMOUNT]);
}

/// As Finish without an elixir: an elixir that was chosen had not been confirmed, nor paid for.
void LayEgg(const Ref<BirdController>& mother, const Ref<BirdController>& father, int price, int eggType,
            const OutboxAmounts& returns, const std::function<void()>& withTheEgg) {
    for (const Ref<BirdController>& parent : {mother, father}) parent->birdData->canShowNotification = false;
    BreedManager::GetInstanse().BreedInLab(mother, father, nullptr, eggType, returns, price, withTheEgg);
}

/// As Finish gives it: for any result but the parents' kind, to a player in a club, once per paid start.
void GiveClubExp(const Record& record) {
    if (record.isParentResult || !record.clubExp || !DataManager::User().clanData) return;
    BreedLabDialog::GrantClubExp(*record.clubExp);
}

}  // namespace

void UnfinishedBreeding::Charge(const std::function<void()>& charge) {
    HttpClientManager::GetInstance().SendTogether([&] {
        Outbox& outbox = Outbox::Get();
        const std::int64_t since = outbox.NextId();
        charge();
        std::optional<Record> record = Read(DataManager::User().id);
        if (!record) return;
        // The first sync since the charge became pending took all that was pending, the charge too.
        const auto& entries = outbox.Entries();
        const auto sync = std::ranges::find_if(entries, [&](const Outbox::Entry& entry) {
            return entry.id >= since && entry.player == record->player && entry.command == Command::SYNC_CAGE;
        });
        if (sync == entries.end() || (record->coins == 0 && record->feathers == 0)) return;
        Part& tied = record->charges[sync->id];
        tied.coins += std::exchange(record->coins, 0);
        tied.feathers += std::exchange(record->feathers, 0);
        Write(*record);
    });
}

void UnfinishedBreeding::Begin(const BirdData& mother, const BirdData& father, int price) {
    // One kept for another cage, still waiting for it to come on screen, is returned: there is room for one only.
    const std::string& player = DataManager::User().id;
    if (const std::optional<Record> waiting = Read(player))
        Refund(*waiting, FindBird(waiting->mother), FindBird(waiting->father));
    Write({.player = player,
           .cage = DataManager::User().cageData->userCageId,
           .mother = mother.userBirdId,
           .father = father.userBirdId,
           .coins = std::max(price, 0),
           .price = std::max(price, 0),
           .clubExp = BreedManager::GetInstanse().clubExp});
}

void UnfinishedBreeding::NoteSpin(int price, std::optional<int> eggType, bool isParentResult) {
    std::optional<Record> record = Read(DataManager::User().id);
    if (!record) return;
    record->feathers += std::max(price, 0);
    ++record->spins;
    record->eggType = eggType;
    record->isParentResult = isParentResult;
    Write(*record);
}

void UnfinishedBreeding::NoteSpecialBand() {
    std::optional<Record> record = Read(DataManager::User().id);
    if (!record) return;
    record->coins = 0;
    record->feathers = 0;
    record->charges.clear();
    Write(*record);
}

void UnfinishedBreeding::NoteClubExpGiven() {
    std::optional<Record> record = Read(DataManager::User().id);
    if (!record || !record->clubExp) return;
    record->clubExp.reset();
    Write(*record);
}

void UnfinishedBreeding::Forget() {
    Outbox::Get().EraseNote(DataManager::User().id, NOTE);
}

OutboxAmounts UnfinishedBreeding::HandOver(const Ref<BirdController>& mother, const Ref<BirdController>& father) {
    const std::optional<Record> record = Read(DataManager::User().id);
    Forget();
    return record ? HandOn(*record, mother, father) : OutboxAmounts{};
}

void UnfinishedBreeding::Leave() {
    const std::optional<Record> record = Read(DataManager::User().id);
    Forget();
    if (record && record->spins == 0) Refund(*record, FindBird(record->mother), FindBird(record->father));
}

void UnfinishedBreeding::Complete() {
    DropStoredSetting();
    const UserData& user = DataManager::User();
    // Another account's breeding waits in the outbox for that account's next start.
    const std::optional<Record> record = Read(user.id);
    if (!record) return;
    if (Global::currentViewMode != Global::viewModeUser || !user.cageData ||
        user.cageData->userCageId != record->cage) {
        return;
    }

    // Forgotten before its request goes out, as every purchase is: a second start must not ask again.
    Forget();
    const Ref<BirdController> mother = FindBird(record->mother);
    const Ref<BirdController> father = FindBird(record->father);
    if (!record->eggType || !mother || !father || BreedManager::FindFullCageRefusal()) {
        return Refund(*record, mother, father);
    }
    // The egg and the club's share go to disk in one write with the note's end, so that a kill gives both or neither;
    // the share leaves once the egg is laid.
    HttpClientManager::GetInstance().SendTogether([&] {
        LayEgg(mother, father, record->price, *record->eggType, HandOn(*record, mother, father),
               [&] { GiveClubExp(*record); });
    });
}

}  // namespace nestvale
