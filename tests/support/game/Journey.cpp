/*
 * Sets up a journey's clock, server and player, and adds steps that need both the game's own
 * objects and the server.
 */
#include "support/game/Journey.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "creature/BirdController.h"
#include "data/BirdData.h"
#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "server/NetworkThreads.h"

namespace nestvale::test {

namespace {

/// The first thing that a journey does, and so the place where a second player's process parts from the test.
std::shared_ptr<ManualClock> BeginTime() {
    SecondPlayer::TakeOverChildProcess();
    return std::make_shared<ManualClock>();
}

}  // namespace

JourneyWorld::JourneyWorld() : worldClock(BeginTime()), server(worldClock) {}

void Journey::StartAsPlayer(int level, const std::function<void(backend::Id)>& prepare) {
    const backend::Id player = server.CreateReadyPlayer(level);
    // The player is prepared before the launch, so the game already finds the changes when it
    // first loads.
    if (prepare) prepare(player);
    RememberPlayer(player);
    Launch();
    WaitForAviary();
}

void Journey::ReleaseUnhandled(const std::string& command) {
    constexpr auto LONGEST = 30s;
    server.Behave(command);
    const auto deadline = std::chrono::steady_clock::now() + LONGEST;
    // Waits in real time and runs no frame, until the only exchanges still open are those the
    // server holds.
    while (NetworkThreads::CountOpenActivities() > server.CountHeld()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("The game never read the answers of " + command);
        }
        std::this_thread::sleep_for(100us);
    }
}

void Journey::StartCourtship() {
    Tap("Bird Tool");
    const auto& birds = DataManager::GetInstanse().birdObjects;
    // Looks through the live bird objects by the age in their data and takes the first adult.
    const auto adult = std::ranges::find(birds, BirdData::adult, [](const auto& bird) { return bird->birdData->age; });
    if (adult == birds.end()) throw std::runtime_error("The cage has no adult bird to court");
    // Taps the bird's own object rather than a name, as several birds may share one.
    Tap((*adult)->getGameObject());
    Tap(fmt::format("{}/Breed", LayoutManager::BIRD_DIALOG));
}

backend::Id Journey::PlayerId() const {
    return Util::ParseLong(PreferenceManager::GetUserID());
}

}  // namespace nestvale::test
