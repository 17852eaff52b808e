#pragma once

#include <optional>
#include <string>
#include <vector>

#include "util/Json.h"

namespace nestvale {

/// A bird's look, as the previews take it.
struct BirdProperties {
    BirdProperties() = default;
    BirdProperties(std::optional<std::vector<std::string>> colors, int eggType);
    explicit BirdProperties(const Json& properties);

    /// Texts for Util::HexToColor, one per colour slot.
    std::optional<std::vector<std::string>> colors;
    int eggType = 0;
};

}  // namespace nestvale
