// Each action of the player against each way in which the server can fail it after it has applied the command.

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FaultyServer.h"
#include "backend/commands/Command.h"

namespace nestvale::test {
namespace {

using backend::Exchange;

/// Turns every number into a word and every text into a list.
void Mistype(Json& value) {
    if (!value.is_structured()) {
        value = value.is_string() ? Json::array() : Json("many");
        return;
    }
    for (Json& part : value) Mistype(part);
}

/// Without the balances: damage to those raises the alert for any command, and would hide what its own handler does.
void MistypeAnswer(Exchange& exchange) {
    Json answer = Json::parse(exchange.answer);
    if (answer.is_object()) answer.erase("events");
    Mistype(answer);
    exchange.answer = answer.dump();
}

struct Fault {
    const char* name;
    void (*strike)(Exchange&);
    /// Whether the player must not notice it at all.
    bool isHarmless = false;
    /// What the errors that it causes may hold; those of a fault that damages keys may name any of them instead.
    std::string_view mark;
    bool damagesKeys = false;
};

const Fault FAULTS[] = {
    {"dropped connection", [](Exchange& exchange) { exchange.drop = true; }, true, "Request failed"},
    {"status 500", [](Exchange& exchange) { exchange.status = 500; }, false, "Bad response from web server"},
    {"garbage", [](Exchange& exchange) { exchange.answer = "<html>\xff{"; }, false, "neither a JSON object nor"},
    {"keys left out", [](Exchange& exchange) { exchange.answer = "{}"; }, false, {}, true},
    {"keys mistyped", &MistypeAnswer, false, {}, true},
};

/// Key damages are drawn with NESTVALE_FAULT_SEED, or all played with NESTVALE_FAULTS=all.
constexpr unsigned DEFAULT_SEED = 1;

bool IsPlayingAll() {
    const char* all = std::getenv("NESTVALE_FAULTS");
    return all && std::string_view(all) == "all";
}

std::string SeedName() {
    const char* chosen = std::getenv("NESTVALE_FAULT_SEED");
    return "NESTVALE_FAULT_SEED=" + (chosen ? std::string(chosen) : std::to_string(DEFAULT_SEED));
}

unsigned SeedFor(std::string_view command) {
    const char* chosen = std::getenv("NESTVALE_FAULT_SEED");
    const unsigned seed = chosen ? static_cast<unsigned>(std::stoul(chosen)) : DEFAULT_SEED;
    return seed ^ static_cast<unsigned>(std::hash<std::string_view>()(command));
}

/// Every key of the answer, quoted as the readers name them, at any depth.
void CollectNames(const Json& value, std::set<std::string>& names) {
    if (!value.is_structured()) return;
    for (const auto& [key, part] : value.items()) {
        if (value.is_object()) names.insert('"' + key + '"');
        CollectNames(part, names);
    }
}

/// When the game goes on without an alert, each error in the log must hold one of the marks: it names what was damaged.
/// The modal message that announces the offer's restart logs as an error too.
void ExpectOnlyErrorsAbout(const ExpectedErrors& logged, const std::set<std::string>& marks) {
    std::vector<std::string> others = logged.Texts();
    std::erase_if(others, [&](const std::string& text) {
        return text.find("=error=") != std::string::npos || std::ranges::any_of(marks, [&](const std::string& mark) {
                   return text.find(mark) != std::string::npos;
               });
    });
    EXPECT_THAT(others, testing::IsEmpty()) << "errors about other things, and no alert";
}

void ExpectNothingPaidTwice(const FaultyServer::Wealth& change, const FaultyServer::Wealth& due) {
    for (std::size_t kind = 0; kind < due.size(); ++kind) {
        EXPECT_THAT(change[kind], testing::AnyOf(due[kind], 0)) << FaultyServer::KINDS[kind];
    }
}

class EachFault : public FaultyServer, public testing::WithParamInterface<PlayerAction> {};

TEST_P(EachFault, TheGameGoesOnOrAlertsAndNothingIsPaidTwice) {
    server.Answer("get_goals", "[]");
    const ExpectedErrors modalMessage("=error=");
    const Wealth due = Play(
        GetParam(), [](Exchange&) {}, false);
    const Json answer = Json::parse(LastAnswer(), nullptr, false);
    std::set<std::string> keys;
    CollectNames(answer, keys);
    // In place of a list, the object without keys is of the wrong kind as a whole.
    if (answer.is_array()) keys.emplace("expected a list, found object");

    for (const Fault& fault : FAULTS) {
        SCOPED_TRACE(fault.name);
        const ExpectedErrors anyError;
        const Wealth change = Play(GetParam(), fault.strike, !fault.isHarmless);
        if (!WasAlerted()) {
            std::set<std::string> marks = fault.damagesKeys ? keys : std::set<std::string>();
            if (!fault.mark.empty()) marks.emplace(fault.mark);
            ExpectOnlyErrorsAbout(anyError, marks);
        }
        if (GetParam().isRewardDrawn) continue;
        if (fault.isHarmless) {
            EXPECT_EQ(change, due);
        }
        ExpectNothingPaidTwice(change, due);
    }
}

/// Commands that the server knows and nothing in the game sends.
const std::set<std::string_view> NEVER_SENT = {"get_achievements", "save_gcm_registration", "unlock_good"};

TEST(FaultyServerActions, PlayEveryCommandThatTheGameSends) {
    std::set<std::string_view> played;
    for (const PlayerAction& action : PlayerActions()) played.insert(action.command);
    std::vector<std::string_view> unplayed;
    for (const auto& [word, command] : backend::AllCommands()) {
        if (!played.contains(word) && !NEVER_SENT.contains(word)) unplayed.push_back(word);
    }
    EXPECT_THAT(unplayed, testing::IsEmpty())
        << "No action of FaultyServerActions.cpp makes the game send these: give each a row there, or, if nothing in "
           "the game sends it, name it in NEVER_SENT of FaultyServerJourney.cpp";
}

INSTANTIATE_TEST_SUITE_P(Commands, EachFault, testing::ValuesIn(PlayerActions()),
                         [](const auto& row) { return std::string(row.param.command); });

/// The commands whose answers the game reads most of, damaged key by key.
const std::set<std::string_view> KEYED = {
    "buy_item",
    "buy_theme",
    "set_theme",
    "buy_parrot",
    "sell_parrot",
    "add_cage",
    "get_cage_info",
    "change_cage_order",
    "set_inventory_flag",
    "breeding_new",
    "open_easter_gift",
    "get_cross_breeded_parrots",
    "get_random_users",
    "add_neighbor",
    "join_clan",
    "add_clan",
    "pull_message",
    "connect_fb",
    "get_user_info",
    "get_resources_spine1",
    "get_inventory_items",
    "get_user_wishlist",
    "get_all_ads",
};
/// Keys beyond these are not damaged, and by default only a few of them are, chosen by the seed.
constexpr std::size_t MOST_KEYS = 80, DAMAGES_PER_RUN = 4;

/// Where each key of the answer is, depth first. Of a list, only the first entry is looked into.
void CollectKeys(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& keys) {
    if (keys.size() >= MOST_KEYS) return;
    if (value.is_array() && !value.empty()) return CollectKeys(value.front(), at / 0, keys);
    if (!value.is_object()) return;
    for (const auto& [key, part] : value.items()) {
        if (at.empty() && key == "events") continue;  // see MistypeAnswer
        keys.push_back(at / key);
        CollectKeys(part, at / key, keys);
    }
}

struct Damage {
    Json::json_pointer key;
    bool isLeftOut;
};

std::string Describe(const Damage& damage) {
    return (damage.isLeftOut ? "without " : "mistyped ") + damage.key.to_string();
}

void Inflict(const Damage& damage, Exchange& exchange) {
    Json answer = Json::parse(exchange.answer);
    if (!answer.contains(damage.key)) return;
    if (damage.isLeftOut) {
        Json& parent = answer.at(damage.key.parent_pointer());
        parent.erase(damage.key.back());
    } else {
        Json& value = answer.at(damage.key);
        value = value.is_string() ? Json::array() : Json("many");
    }
    exchange.answer = answer.dump();
}

/// All of them, or a few.
std::vector<Damage> ChooseDamages(const std::vector<Json::json_pointer>& keys, unsigned seed) {
    std::vector<Damage> damages;
    for (const auto& key : keys) {
        for (const bool isLeftOut : {true, false}) damages.push_back({key, isLeftOut});
    }
    if (IsPlayingAll()) return damages;
    std::mt19937 random(seed);
    std::ranges::shuffle(damages, random);
    damages.resize(std::min(damages.size(), DAMAGES_PER_RUN));
    return damages;
}

class EachKey : public EachFault {};

TEST_P(EachKey, DamagedAloneLeavesTheGameGoingOrAlertingAndPaysNothingTwice) {
    server.Answer("get_goals", "[]");
    const ExpectedErrors modalMessage("=error=");
    const Wealth due = Play(
        GetParam(), [](Exchange&) {}, false);
    std::vector<Json::json_pointer> keys;
    CollectKeys(Json::parse(LastAnswer()), Json::json_pointer(), keys);

    for (const Damage& damage : ChooseDamages(keys, SeedFor(GetParam().command))) {
        SCOPED_TRACE(Describe(damage) + ", " + SeedName());
        // The reader of the damaged key may report it; any other error needs the alert that tells the player.
        const ExpectedErrors anyError;
        const Wealth change = Play(
            GetParam(), [damage](Exchange& exchange) { Inflict(damage, exchange); }, true);
        if (!WasAlerted()) ExpectOnlyErrorsAbout(anyError, {'"' + damage.key.back() + '"'});
        if (GetParam().isRewardDrawn) continue;
        ExpectNothingPaidTwice(change, due);
    }
}

std::vector<PlayerAction> KeyedActions() {
    std::vector<PlayerAction> actions;
    std::ranges::copy_if(PlayerActions(), std::back_inserter(actions),
                         [](const PlayerAction& action) { return KEYED.contains(action.command); });
    return actions;
}

INSTANTIATE_TEST_SUITE_P(Commands, EachKey, testing::ValuesIn(KeyedActions()),
                         [](const auto& row) { return std::string(row.param.command); });

}  // namespace
}  // namespace nestvale::test
