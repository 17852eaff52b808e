#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/game/ChildProcess.h"
#include "util/Json.h"

namespace nestvale::test {

class GameDriver;

/// Another player's game on the same server. The game's managers are static, so it runs in a child process: this very
/// program, started again for the running test. Its steps are therefore lambdas that capture nothing. They may use
/// EXPECT and ASSERT, and both games live through the time that either spends.
///
///     SecondPlayer robin(*this, server.CreateReadyPlayer(5));
///     robin.Do([](GameDriver& game, const std::string& name) { game.Type("Search", name); }, ServerPlayer().name);
class SecondPlayer {
public:
    using Step = void (*)(GameDriver&);
    using StepWithText = void (*)(GameDriver&, const std::string&);

    /// Starts it into the aviary as that player, on the server of `first`.
    SecondPlayer(GameDriver& first, std::int64_t playerId);
    ~SecondPlayer();

    SecondPlayer(const SecondPlayer&) = delete;
    SecondPlayer& operator=(const SecondPlayer&) = delete;

    /// Each throws when the step fails; the child has then printed why.
    void Do(Step step);
    void Do(StepWithText step, const std::string& text);

    /// In such a child process, plays the second player and never returns; elsewhere does nothing.
    static void TakeOverChildProcess();

private:
    void Order(Json order);
    void Dismiss();

    GameDriver& first;
    int channel = -1;
    std::optional<ChildProcess> child;
};

}  // namespace nestvale::test
