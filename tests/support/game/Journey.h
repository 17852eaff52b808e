#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/dialog/LayoutManager.h"
#include "support/ExpectedErrors.h"
#include "support/game/GameDriver.h"
#include "support/game/SecondPlayer.h"
#include "support/game/TestServer.h"

namespace nestvale::test {

using namespace std::chrono_literals;

/// The server of a journey; a base, so that it outlives the game.
struct JourneyWorld {
    JourneyWorld();

    const std::shared_ptr<ManualClock> worldClock;
    TestServer server;
};

/// A test that plays the whole game against the real local server; see docs/testing.md.
class Journey : public testing::Test, public JourneyWorld, public GameDriver {
public:
    Journey() : GameDriver(worldClock, server.GetDeployment()) {}

    /// Starts into the aviary as a new TestServer::CreateReadyPlayer, with no dialog open. `prepare` may first give the
    /// player more on the server.
    void StartAsPlayer(int level = 1, const std::function<void(backend::Id)>& prepare = {});

    /// With the bird tool, taps the cage's first adult bird and its Breed button. Throws when the cage has no adult.
    void StartCourtship();

    /// Lets the server's held answers of the command go and waits, in real time, until the game has read them, with no
    /// frame to handle them: the next frame handles them after what came before, and before what comes after.
    void ReleaseUnhandled(const std::string& command);

    /// The player that this device has stored, and the server's record of them.
    backend::Id PlayerId() const;
    backend::Player ServerPlayer() { return server.ReadPlayer(PlayerId()); }

private:
    bool IsServerHolding() const override { return server.IsHolding(); }
    int CountHeldAnswers() const override { return server.CountHeld(); }
    int CountHeldCommands() const override { return server.CountHeld(TestServer::Held::Commands); }
};

}  // namespace nestvale::test
