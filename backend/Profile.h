#pragma once

#include "backend/World.h"

namespace backend {

/// All that the client needs to start a game: the player, the first cage, friends and the configuration.
Json ProfileView(World& world, Player& player);

}  // namespace backend
