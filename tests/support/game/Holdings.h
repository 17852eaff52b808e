#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "backend/Records.h"
#include "util/Json.h"

namespace nestvale::test {

/// What a player owns, in a form in which the game's view and the server's record compare: the balances, the birds
/// (with their place and stage) and items of the current cage, the inventory and the wish list, and the number of birds
/// in each other cage, of which the game knows no more.
struct Holdings {
    std::int64_t coins = 0, feathers = 0, experience = 0;
    std::string cage;
    std::vector<std::string> birds, items;
    std::map<std::string, int> otherCages;
};

/// As the running game shows them.
Holdings ShownHoldings();
/// As the server holds them, with the stages at `now`, for a game that shows `cage`.
Holdings HeldHoldings(const backend::Player& player, const std::string& cage, backend::Moment now);

/// Each part on its own, so that a failure says which.
void ExpectSameHoldings(const Holdings& held, const Holdings& shown);

void to_json(Json& json, const Holdings& holdings);
void from_json(const Json& json, Holdings& holdings);

}  // namespace nestvale::test
