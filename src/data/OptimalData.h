#pragma once

#include <optional>
#include <string>
#include <vector>

#include "util/Json.h"

namespace nestvale {

/// Just enough of a bird to show it as a gift and to sell it.
struct OptimalData {
    /// Throws for a missing or malformed value.
    explicit OptimalData(const Json& json);

    int sellPriceCoins;
    std::string specie;
    std::optional<std::vector<std::string>> colours;
};

}  // namespace nestvale
