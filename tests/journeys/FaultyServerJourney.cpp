// Each action of the player against each way in which the server can fail it after it has applied the command.

#include <nlohmann/json.hpp>

#include "FaultyServer.h"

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
};

const Fault FAULTS[] = {
    {"dropped connection", [](Exchange& exchange) { exchange.drop = true; }, true},
    {"status 500", [](Exchange& exchange) { exchange.status = 500; }},
    {"garbage", [](Exchange& exchange) { exchange.answer = "<html>\xff{"; }},
    {"keys left out", [](Exchange& exchange) { exchange.answer = "{}"; }},
    {"keys mistyped", &MistypeAnswer},
};

class EachFault : public FaultyServer, public testing::WithParamInterface<PlayerAction> {};

TEST_P(EachFault, TheGameGoesOnOrAlertsAndNothingIsPaidTwice) {
    server.Answer("get_goals", "[]");
    // The offer's restart is announced by a modal message that logs as an error.
    const ExpectedErrors modalMessage("=error=");
    const Wealth due = Play(
        GetParam(), [](Exchange&) {}, false);

    const ExpectedErrors anyError;
    for (const Fault& fault : FAULTS) {
        SCOPED_TRACE(fault.name);
        const Wealth change = Play(GetParam(), fault.strike, !fault.isHarmless);
        if (GetParam().isRewardDrawn) continue;
        if (fault.isHarmless) {
            EXPECT_EQ(change, due);
        }
        for (std::size_t kind = 0; kind < due.size(); ++kind) {
            EXPECT_THAT(change[kind], testing::AnyOf(due[kind], 0)) << "kind " << kind;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, EachFault, testing::ValuesIn(PlayerActions()),
                         [](const auto& row) { return std::string(row.param.command); });

}  // namespace
}  // namespace nestvale::test
