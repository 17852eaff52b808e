#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"

namespace nestvale {

class GameObject;

/// Lets hearts rise over a point of the cage for some seconds. The object destroys itself when the last has faded.
Ref<GameObject> CreateHearts(Vec2 position);

}  // namespace nestvale
