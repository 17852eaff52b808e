#pragma once

#include <filesystem>
#include <vector>

#include "support/game/GameDriver.h"

namespace bench {

/// The whole game with its local server, under the tests' driver, on a copy of a data folder. Each frame lasts a 60th
/// of a second for the game, however long it really takes.
class TimedGame : public nestvale::test::GameDriver {
public:
    /// In milliseconds, one for each frame since StartTiming.
    std::vector<double> frames;
    /// The part of each that is not SDL's: the update and the building of the draw list.
    std::vector<double> ownShares;

    TimedGame();

    /// Starts into the aviary on a copy of that folder.
    void StartFrom(const std::filesystem::path& folder);
    /// From now on every frame is drawn and timed. The driver's waits for the network lie between the frames.
    void StartTiming();
    /// Draws the frame that ran last.
    void Draw();

private:
    void Present();

    double frameStart = 0;
};

}  // namespace bench
