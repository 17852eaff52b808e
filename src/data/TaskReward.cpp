/*
 * Reads a reward from JSON, with 0 for an absent amount, and keeps its own copy of the object,
 * which copies of the reward share.
 */
#include "data/TaskReward.h"

#include <nlohmann/json.hpp>

namespace nestvale {

using namespace Util;

TaskReward::TaskReward(const Json& json)
    : coin(OptInt(json, "Coin", 0)),
      exp(OptInt(json, "Exp", 0)),
      feather(OptInt(json, "Feather", 0)),
      bird(OptString(json, "Bird")),
      item(OptString(json, "Item")),
      unlockBird(OptString(json, "UnlockBird")),
      unlockItem(OptString(json, "UnlockItem")),
      asJson(std::make_shared<const Json>(json)) {}

}  // namespace nestvale
