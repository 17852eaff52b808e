#pragma once

#include "backend/World.h"

// Who lives in the valley, as world.json describes them.
namespace backend {

/// Makes the computer neighbours and their clubs; once, in a new database.
void Populate(World& world);
Player& AddNewPlayer(World& world);
/// Promises the player a gift box and puts the welcome gift in it, to be claimed after its wait.
void AddWelcomeGift(World& world, Player& player);

/// The computer neighbour whom world.json names.
Player& Neighbour(World& world, const std::string& name);

}  // namespace backend
