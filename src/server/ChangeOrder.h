#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/Json.h"

namespace nestvale {

class Outbox;

/// Where the balances of an answer stand among the player's changes, which the server numbers as it applies them.
struct ChangeOrder {
    /// The most that a server lists, and that the game reads.
    static constexpr std::size_t MOST_LISTED = 32;
    /// Beyond what any player makes; a larger number is not a count.
    static constexpr std::int64_t LARGEST_CHANGE = 1LL << 53;

    /// The number of the newest change that the balances hold.
    std::int64_t change = 0;
    /// The `r` of the requests of the newest changes, newest first: that of change `change - i` at `i`.
    std::vector<std::int64_t> applied;
};

/// None for balances that say nothing of their order, as an older server's. A value out of its bounds throws
/// std::invalid_argument, which names it.
std::optional<ChangeOrder> ReadChangeOrder(const Json& events);

/// The number of the newest change that a profile's balances hold, or none, as from an older server. Throws as
/// ReadChangeOrder does.
std::optional<std::int64_t> ReadProfileChange(const Json& userInfo);

/// The `r` of an address that the game composed; 0 when it holds none.
std::int64_t RequestNumberOf(std::string_view address);

/// Marks each of the player's unanswered entries whose request is listed by a change after the one that the game knew
/// of when it composed it: the balances hold what it carries. Returns false, and marks none, when it cannot be told of
/// every other entry that the balances do not hold it, as when more changes came since it was composed than the order
/// lists.
bool MarkApplied(Outbox& outbox, const std::string& player, const ChangeOrder& order);

}  // namespace nestvale
