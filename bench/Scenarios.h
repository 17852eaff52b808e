#pragma once

#include <filesystem>

/// What is done to the game, each in a process of its own. All but the first take a data folder that Prepare has
/// filled with that many birds, and end by reporting their figures.
namespace bench {

using Scenario = void(const std::filesystem::path& folder, int birds);

/// Fills the folder as a player with a full cage leaves it who has been through the shop: all packs are on disk.
Scenario Prepare;
/// "frame" and "own-share": the median frame of the cage.
Scenario Watch;
/// "slowest-frame" while the shop is opened and its birds and decorations are scrolled through.
Scenario Shop;
/// "early-memory", "early-threads", "memory" and "threads", over many cage switches and restarts.
Scenario Endure;
/// "shown-at", "memory" and "minimised-cpu" of the game in its own loop and in real time, as a player starts it.
Scenario Launch;

}  // namespace bench
