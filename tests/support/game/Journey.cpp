#include "support/game/Journey.h"

#include "data/PreferenceManager.h"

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
    if (prepare) prepare(player);
    RememberPlayer(player);
    Launch();
    WaitForAviary();
}

backend::Id Journey::PlayerId() const {
    return Util::ParseLong(PreferenceManager::GetUserID());
}

}  // namespace nestvale::test
