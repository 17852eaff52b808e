#pragma once

#include <filesystem>

#include "backend/Records.h"

namespace bench {

/// Gives the local server of a data folder a player with two cages. The first is dirty and holds that many skeletal
/// birds, of every kind in turn, and 40 items.
backend::Id CreateFullCagePlayer(const std::filesystem::path& dataFolder, int birds);

/// Throws unless the scene shows all of that, with nothing in front of it.
void CheckFullCage(int birds);

}  // namespace bench
