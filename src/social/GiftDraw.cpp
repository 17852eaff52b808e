/*
 * Draws a kind by walking the running sum of the weights, then picks one of that kind's goods at
 * random. A kind without goods is replaced by the first in the table that has some.
 */
#include "social/GiftDraw.h"

#include <algorithm>
#include <numeric>

#include "data/ConfigData.h"
#include "data/GiftData.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace nestvale::GiftDraw {
namespace {

struct Kind {
    const char* type;
    std::optional<std::vector<int>> ConfigData::*goods;
};

/// In the order of the weights.
constexpr Kind KINDS[] = {
    {GiftData::GIFT_TYPE_BIRD, &ConfigData::easterBirds},
    {GiftData::GIFT_TYPE_ITEM, &ConfigData::easterItems},
    {GiftData::GIFT_TYPE_COIN, &ConfigData::giftCoins},
    {GiftData::GIFT_TYPE_FEATHER, &ConfigData::giftFeathers},
};

// With weights 10, 20, 30 and 40, a roll of 25 passes the sum 10 and stops at 30, the second kind.
// A list with fewer weights than kinds can make at() throw.
const Kind* KindAt(const ConfigData& config, int roll) {
    int sum = 0;
    for (std::size_t index = 0; index < std::size(KINDS); ++index) {
        sum += config.giftsProbability.at(index);
        // Raising a roll of 0 to 1 keeps a leading kind of weight 0 from being chosen, as its sum
        // of 0 would already match.
        if (sum >= std::max(roll, 1)) return &KINDS[index];
    }
    Log::Warning("No kind of gift has a weight");
    return nullptr;
}

}  // namespace

std::optional<Gift> Draw(const ConfigData& config) {
    const int total = std::accumulate(config.giftsProbability.begin(), config.giftsProbability.end(), 0);
    return Draw(config, Random::Range(0, total));
}

std::optional<Gift> Draw(const ConfigData& config, int roll) {
    const auto hasGoods = [&](const Kind& kind) { return config.*kind.goods && !(config.*kind.goods)->empty(); };
    const Kind* kind = KindAt(config, roll);
    if (!kind || !hasGoods(*kind)) kind = std::ranges::find_if(KINDS, hasGoods);
    if (kind == std::end(KINDS)) return std::nullopt;
    return Gift{kind->type, Random::Pick(*(config.*kind->goods))};
}

}  // namespace nestvale::GiftDraw
