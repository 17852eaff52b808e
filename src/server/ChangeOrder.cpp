#include "server/ChangeOrder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/Outbox.h"

namespace nestvale {
namespace {

/// A whole number from 0 to LARGEST_CHANGE, which the server may write as a text.
std::optional<std::int64_t> ParseCount(std::string_view digits) {
    constexpr std::size_t LONGEST = 16;
    if (digits.empty() || digits.size() > LONGEST ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const std::int64_t number = std::stoll(std::string(digits));
    if (number > ChangeOrder::LARGEST_CHANGE) return std::nullopt;
    return number;
}

std::int64_t ReadCount(const Json& value, std::string_view key) {
    const std::optional<std::int64_t> number =
        value.is_string() || value.is_number() ? ParseCount(Util::TextOf(value)) : std::nullopt;
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" of the answer's balances is out of range", key));
    return *number;
}

/// Whether the entry's request is listed, and whether the list reaches back to the change that it was composed after.
struct Listing {
    bool isListed = false;
    bool isComplete = false;
};

Listing FindListed(const ChangeOrder& order, std::int64_t request, std::int64_t knownChange) {
    // Only a change after the one that the game knew of can be this request's: an earlier one of the same number is
    // another game's.
    const auto newer = static_cast<std::size_t>(std::max<std::int64_t>(0, order.change - knownChange));
    const std::size_t searched = std::min(newer, order.applied.size());
    const auto end = order.applied.begin() + static_cast<std::ptrdiff_t>(searched);
    return {.isListed = request != 0 && std::find(order.applied.begin(), end, request) != end,
            .isComplete = searched == newer};
}

}  // namespace

std::optional<ChangeOrder> ReadChangeOrder(const Json& events) {
    const Json* change = Util::OptValue(events, "change");
    const Json* applied = Util::OptValue(events, "applied");
    if (!change && !applied) return std::nullopt;
    if (!change || !applied || !applied->is_array()) {
        throw std::invalid_argument("The answer's balances have no \"change\" with its \"applied\" list");
    }

    ChangeOrder order{.change = ReadCount(*change, "change")};
    if (applied->size() > ChangeOrder::MOST_LISTED || std::cmp_greater(applied->size(), order.change)) {
        throw std::invalid_argument("The answer's balances list more changes than there are, or than they may");
    }
    for (const Json& request : *applied) order.applied.push_back(ReadCount(request, "applied"));
    return order;
}

std::optional<std::int64_t> ReadProfileChange(const Json& userInfo) {
    const Json* change = Util::OptValue(userInfo, "change");
    if (!change) return std::nullopt;
    return ReadCount(*change, "change");
}

std::int64_t RequestNumberOf(std::string_view address) {
    // The game adds `r` after the command's own parameters, whose keys differ from it.
    constexpr std::string_view KEY = "&r=";
    const std::size_t found = address.rfind(KEY);
    if (found == std::string_view::npos) return 0;
    const std::string_view rest = address.substr(found + KEY.size());
    return ParseCount(rest.substr(0, rest.find('&'))).value_or(0);
}

bool MarkApplied(Outbox& outbox, const std::string& player, const ChangeOrder& order) {
    bool isCertain = true;
    std::vector<std::int64_t> listed;
    for (const Outbox::Entry& entry : outbox.Entries()) {
        if (entry.player != player || entry.isApplied) continue;
        const Listing listing = FindListed(order, RequestNumberOf(entry.address), entry.knownChange);
        if (listing.isListed) listed.push_back(entry.id);
        isCertain = isCertain && (listing.isListed || listing.isComplete);
    }
    // Balances that cannot tell are not shown, and older ones that may be shown after them need not hold what they
    // list, so they mark nothing.
    if (!isCertain) return false;
    for (const std::int64_t id : listed) outbox.MarkApplied(id);
    return true;
}

}  // namespace nestvale
