#pragma once

#include <string>

#include "engine/Callback.h"

namespace nestvale {

/// Selling and moving a bird of the cage on screen, for the bird dialog and the bird list. The bird is looked up anew
/// at each step, since it may leave or be rebuilt while an alert is open or an answer is on its way.
namespace BirdActions {

/// Asks no question. The bird stays until the server has agreed.
void sellBird(const std::string& userBirdId);

/// Offers the inventory and the other cages. `onChosen` runs just before the move, or the choice of a cage, begins.
void Move(const std::string& userBirdId, Action onChosen = {});

}  // namespace BirdActions
}  // namespace nestvale
