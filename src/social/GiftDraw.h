#pragma once

#include <optional>
#include <string>

namespace nestvale {

struct ConfigData;

/// Decides what is inside a mystery gift: first the kind, by the configuration's weights, then one of its goods.
namespace GiftDraw {

struct Gift {
    /// One of GiftData's types.
    std::string type;
    /// A catalogue id, or an amount.
    int good = 0;
};

/// None when the configuration lists no goods at all.
std::optional<Gift> Draw(const ConfigData& config);
/// The same for a given `roll`, from 0 up to, but without, the sum of the weights.
std::optional<Gift> Draw(const ConfigData& config, int roll);

}  // namespace GiftDraw
}  // namespace nestvale
