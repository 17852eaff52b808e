/*
 * Plays a second game in a child process, in strict turns with the first. Order sends one JSON
 * line and blocks until FollowOrders, in the child, has carried it out and reported on the same
 * socket. Order and report both carry the sender's clock, and the receiver catches up with it, so
 * that time spent in one game also passes in the other.
 */
#include "support/game/SecondPlayer.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/Random.h"
#include "support/game/ChildProcess.h"
#include "support/game/GameDriver.h"

namespace nestvale::test {

namespace {

/// Tells a child what it is; its orders come on its standard input.
constexpr const char* CHILD_VARIABLE = "NESTVALE_SECOND_PLAYER";

/// None once the other side has gone.
std::optional<Json> Receive(int channel) {
    // Read byte by byte, as no buffer outlives the call: bytes of a later line, once taken, would
    // be lost.
    std::string line;
    for (char letter = 0; read(channel, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return Json::parse(line);
    }
    return std::nullopt;
}

// Each run of the program lies at another address, but its functions keep their distances.

template <typename Function>
std::intptr_t OffsetOf(Function function) {
    // With Receive at 0x5000 and a step at 0x5400 the offset is 0x400; a child that has Receive at
    // 0x9000 finds the step at 0x9400. Both sides must run the same executable.
    return reinterpret_cast<std::intptr_t>(function) - reinterpret_cast<std::intptr_t>(&Receive);
}

template <typename Function>
Function FunctionAt(std::intptr_t offset) {
    return reinterpret_cast<Function>(reinterpret_cast<std::intptr_t>(&Receive) + offset);
}

void CatchUp(GameDriver& game, std::int64_t utcMilliseconds) {
    // Subtracted in whole milliseconds, as a float cannot hold a UTC time that finely. A lag of
    // zero or less changes nothing.
    const auto lag = [&] { return static_cast<float>(utcMilliseconds - game.clock->UtcMilliseconds()) / 1000; };
    while (lag() > 0 && game.IsRunning()) game.Window().Step(std::min(lag(), GameDriver::LONG_FRAME_SECONDS));
    // A game that is not running steps no frames, so its clock jumps the rest of the way.
    if (lag() > 0) game.clock->AdvanceSeconds(lag());
}

void CarryOut(const Json& order, GameDriver& game) {
    CatchUp(game, order.at("time"));
    if (order.contains("player")) {
        game.deployment = {.gameHost = order.at("server"), .signingSalt = order.at("salt")};
        Random::Seed(order.at("player"));
        game.RememberPlayer(order.at("player"));
        game.Reopen();
    } else if (order.contains("text")) {
        FunctionAt<SecondPlayer::StepWithText>(order.at("step"))(game, order.at("text"));
    } else {
        FunctionAt<SecondPlayer::Step>(order.at("step"))(game);
    }
    game.Settle();
}

void FollowOrders() {
    GameDriver game(std::make_shared<ManualClock>(), {});
    while (const std::optional<Json> order = Receive(STDIN_FILENO)) {
        try {
            CarryOut(*order, game);
        } catch (const std::exception& failure) {
            // Caught here, so that the loop lives on to report the failure to the parent.
            ADD_FAILURE() << "The second player: " << failure.what();
        }
        // What the step printed must be out before the parent hears of it, and _Exit need not
        // flush it later.
        std::fflush(stdout);
        SendLine(STDIN_FILENO, {{"time", game.clock->UtcMilliseconds()}, {"failed", testing::Test::HasFailure()}});
    }
}

}  // namespace

SecondPlayer::SecondPlayer(GameDriver& first, std::int64_t playerId) : first(first) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("No channel to a second player");
    channel = ends[0];
    try {
        child.emplace(ends[1], std::vector<std::string>{std::string(CHILD_VARIABLE) + "=1"});
    } catch (const std::exception&) {
        // The destructor does not run when the constructor throws, so both ends are closed here.
        close(ends[1]);
        Dismiss();
        throw;
    }
    // While this copy is open, Receive would not see the end of a child that has died.
    close(ends[1]);
    Order({{"player", playerId}, {"server", first.deployment.gameHost}, {"salt", first.deployment.signingSalt}});
}

SecondPlayer::~SecondPlayer() {
    Dismiss();
}

void SecondPlayer::Do(Step step) {
    Order({{"step", OffsetOf(step)}});
}

void SecondPlayer::Do(StepWithText step, const std::string& text) {
    Order({{"step", OffsetOf(step)}, {"text", text}});
}

void SecondPlayer::Order(Json order) {
    first.Settle();
    order["time"] = first.clock->UtcMilliseconds();
    SendLine(channel, order);
    const std::optional<Json> report = Receive(channel);
    if (!report || report->at("failed").get<bool>()) {
        Dismiss();
        throw std::runtime_error(report ? "The second player's step failed" : "The second player's process is gone");
    }
    // If the order left at 10,000 ms and the report says 12,500, the first game now lives through
    // the same 2.5 seconds.
    CatchUp(first, report->at("time"));
}

void SecondPlayer::Dismiss() {
    // The child leaves its loop only when the channel ends, so closing comes before waiting. The
    // -1 keeps a second call from closing the same number again.
    if (channel >= 0) close(std::exchange(channel, -1));
    if (child) child->Wait();
}

void SecondPlayer::TakeOverChildProcess() {
    if (!std::getenv(CHILD_VARIABLE)) return;
    FollowOrders();
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace nestvale::test
