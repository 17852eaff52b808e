#pragma once

#include "backend/World.h"

namespace backend {

enum EggType { ORDINARY_EGG = 1, COLOURED_EGG, GLOW_EGG, FIRE_EGG, WINTER_EGG };

/// The look of a chick. It starts from `likeParent`, which an ordinary egg keeps; the rarer the egg, the further it
/// moves away. An elixir (0 for none) then dyes all but its head.
Look InheritLook(World& world, const Look& likeParent, const Look& otherParent, int eggType, Id elixir);

}  // namespace backend
