#pragma once

#include <array>
#include <cstddef>

namespace nestvale {

/// The counters of what the server has yet to learn, in the order of CageSyncAmounts' fields. The feathers of respins
/// are a statistic that itemises `FEATHER_AMOUNT`: part of it, not added to it. Those of speed-ups and hatching itemise
/// the prices in the birds' reports, which are never pending.
enum PendingCounter : std::size_t {
    INSTANT_GROW_FEATHER,
    BREED_SPEED_UP_FEATHER,
    EGG_HATCH_FEATHER,
    ROULETTE_SPIN,
    MONEY_AMOUNT,
    EXP_AMOUNT,
    FEATHER_AMOUNT,
    PENDING_COUNTERS
};

using OutboxAmounts = std::array<int, PENDING_COUNTERS>;

}  // namespace nestvale
