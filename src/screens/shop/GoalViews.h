#pragma once

#include <memory>

#include "engine/Component.h"

namespace nestvale {

class ShopGoodData;
struct GoalData;
struct TaskReward;

/// What a goal's row and the mission-complete dialog both show. `screen` is the one whose widgets are filled.
namespace GoalViews {

/// Whether the goal's `Value` is the id of an item.
bool IsAboutItem(const GoalData& goal);
/// The bird or item that the goal asks for; null for other goals, and when the catalogue does not have it.
std::shared_ptr<ShopGoodData> FindGood(const GoalData& goal);

/// Fills goal_picture.xml with the good, a bird in the wanted colours, or the drawing of the goal's type.
void ShowPicture(Component& screen, const GoalData& goal);
/// Shows the groups, "CoinLayout" and so on, of what the goal pays. Only a `complete` view lists a bird, and coins that
/// are taken away.
void ShowRewards(Component& screen, const TaskReward& reward, bool complete);

}  // namespace GoalViews

}  // namespace nestvale
