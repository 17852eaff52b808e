// The whole game, with its own local server, killed at random moments of play: each next start must be the same
// player, and show all that the server holds. The moments are frames drawn from a seed, so that a run repeats.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backend/LocalServer.h"
#include "data/PreferenceManager.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "shell/dialog/LayoutManager.h"
#include "support/ExpectedErrors.h"
#include "support/game/ChildProcess.h"
#include "support/game/GameDriver.h"
#include "support/game/Holdings.h"

namespace nestvale::test {
namespace {

using Clock = std::chrono::steady_clock;

/// Tells a child the data folder of the game that it plays; its seed and the frame that it dies in follow in the
/// others.
constexpr const char* FOLDER_VARIABLE = "NESTVALE_KILLED_GAME";
constexpr const char* SEED_VARIABLE = "NESTVALE_KILLED_GAME_SEED";
constexpr const char* FRAMES_VARIABLE = "NESTVALE_KILLED_GAME_FRAMES";
constexpr int KILLS = 10;
/// A child lives at least the first number of frames, and the nth at most 2^(n-1) times the second, up to the third.
/// The first start takes about 60 frames and a later one 15 to 40, so the first lives end during it, and the later ones
/// during play.
constexpr int SHORTEST_LIFE = 1, LIFE_STEP = 60, LONGEST_LIFE = 1200;
/// In real time, for a life to end or the last start to reach the aviary.
constexpr std::chrono::seconds LONGEST_LIFE_SECONDS{120};
constexpr float LONGEST_STEP_SECONDS = 1.5f;

// The child: a player who starts the game and touches it at random until the end comes.

/// Of the child's life so far.
int frames = 0;

/// What the game shows once it has started.
Json Shown(GameDriver& game) {
    return {{"player", PreferenceManager::GetUserID()},
            {"frame", frames},
            {"holdings", ShownHoldings()},
            {"now", game.clock->UtcSeconds()},
            {"failed", testing::Test::HasFailure()},
            {"dialogs", game.OpenDialogs()}};
}

/// Ends the process at once in that frame, before it waits for the answers of the last.
void DieInFrame(GameDriver& game, int frame) {
    game.Window().beforeFrame = [last = std::move(game.Window().beforeFrame), frame] {
        if (++frames == frame) raise(SIGKILL);
        last();
    };
}

/// Answers what a start asks, as a returning player would, until the aviary is on screen.
void StartUp(GameDriver& game, int lastFrame) {
    game.Launch();
    DieInFrame(game, lastFrame);
    for (int question = 0; question < 4; ++question) {
        game.WaitUntil([&] { return GameDriver::IsAviaryOnScreen() || !game.OpenDialogs().empty(); }, 60);
        if (game.IsOpen(LayoutManager::AGE_DIALOG)) {
            game.Type("Age Dialog/Age", "31");
            game.Tap("Female");
            game.Tap("Age Dialog/Ok");
        } else if (game.IsOpen(LayoutManager::ALERT_DIALOG) && game.Shows("Restore Game")) {
            game.Tap("Alert Dialog/Ok");
        } else if (GameDriver::IsAviaryOnScreen()) {
            return game.Settle();
        } else {
            throw std::runtime_error("The start stopped at " + game.Texts(game.OpenDialogs().front()).front());
        }
    }
    throw std::runtime_error("The start asked too many questions");
}

void TouchAtRandom(GameDriver& game, std::mt19937& random) {
    constexpr const char* BUTTONS[] = {"Shop Button",    "Breed Button", "Cage View Button",
                                       "Friends Button", "Club Button",  "ItemObjectChest"};
    const auto chance = [&](int percent) { return std::uniform_int_distribution(0, 99)(random) < percent; };
    if (chance(15)) {
        game.PressBack();
    } else if (const char* button = BUTTONS[random() % std::size(BUTTONS)]; chance(15) && game.CanTap(button)) {
        game.Tap(button);
    } else if (chance(5)) {
        game.MinimizeFor(std::chrono::seconds(5));  // which saves and syncs
    } else {
        game.Window().Tap(
            {std::uniform_real_distribution(0.f, 1280.f)(random), std::uniform_real_distribution(0.f, 720.f)(random)});
    }
    game.Wait(std::uniform_real_distribution(0.f, LONGEST_STEP_SECONDS)(random));
}

[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, unsigned seed, int lastFrame, int channel) {
    const ExpectedErrors modalMessages("=error=");
    std::mt19937 random(seed);
    Random::Seed(static_cast<int>(seed));
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    GameDriver game(std::make_shared<ManualClock>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()),
                    {});
    game.UseDataFolder(folder);
    try {
        for (;;) {
            StartUp(game, lastFrame);
            SendLine(channel, Shown(game));
            while (game.IsRunning() && !testing::Test::HasFailure()) TouchAtRandom(game, random);
            if (testing::Test::HasFailure()) throw std::runtime_error("the game failed, as it has printed");
        }
    } catch (const std::exception& failure) {
        SendLine(channel, {{"failed", true}, {"why", failure.what()}});
    }
    for (;;) pause();  // until the end comes
}

// The parent: starts the child, kills it, and compares each start with what the server held before it.

pid_t Spawn(const std::filesystem::path& folder, unsigned seed, int lastFrame, int itsChannel) {
    const pid_t child = SpawnThisTest(
        itsChannel, {fmt::format("{}={}", FOLDER_VARIABLE, folder.string()), fmt::format("{}={}", SEED_VARIABLE, seed),
                     fmt::format("{}={}", FRAMES_VARIABLE, lastFrame)});
    if (child == 0) throw std::runtime_error("Cannot start the game");
    return child;
}

/// The next line from the child, if one comes before `until`.
std::optional<Json> Receive(int channel, std::string& pending, Clock::time_point until) {
    for (;;) {
        if (const std::size_t end = pending.find('\n'); end != std::string::npos) {
            const Json line = Json::parse(pending.substr(0, end));
            pending.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd wanted{.fd = channel, .events = POLLIN};
        if (left <= 0 || poll(&wanted, 1, static_cast<int>(left)) <= 0) return std::nullopt;
        char buffer[4096];
        const ssize_t size = read(channel, buffer, sizeof buffer);
        if (size <= 0) return std::nullopt;
        pending.append(buffer, static_cast<std::size_t>(size));
    }
}

/// A human player, and the server's record of them, if the server has come that far.
struct Held {
    std::optional<backend::Player> player;
};

Held ReadServer(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder / "server")) return {};
    backend::LocalServer server({.dataFolder = folder / "server",
                                 .contentFolder = Resources::GetShareFolder() / "content",
                                 .salt = "unused for reading"});
    const std::vector<backend::Id> players = server.PlayerIds();
    EXPECT_LE(players.size(), 1u) << "a start made another player";
    if (players.empty()) return {};
    return {server.ReadPlayer(players.back())};
}

void ExpectShows(const Held& held, const Json& shown) {
    ASSERT_FALSE(shown.value("failed", false)) << shown.value("why", "the game logged a failure");
    if (!held.player) return;
    const backend::Player& player = *held.player;
    EXPECT_EQ(shown.at("player"), std::to_string(player.id));
    const Holdings holdings = shown.at("holdings").get<Holdings>();
    ExpectSameHoldings(HeldHoldings(player, holdings.cage, shown.at("now").get<backend::Moment>()), holdings);
}

unsigned FirstSeed() {
    const char* chosen = std::getenv("NESTVALE_KILL_SEED");
    return chosen ? static_cast<unsigned>(std::stoul(chosen)) : 0;
}

class KilledGame : public testing::TestWithParam<unsigned> {};

TEST_P(KilledGame, StartsAgainAsTheSamePlayerWithWhatTheServerHeld) {
    if (const char* folder = std::getenv(FOLDER_VARIABLE)) {
        PlayUntilKilled(folder, static_cast<unsigned>(std::stoul(std::getenv(SEED_VARIABLE))),
                        std::stoi(std::getenv(FRAMES_VARIABLE)), STDIN_FILENO);
    }
    const unsigned seed = FirstSeed() + GetParam();
    const std::string repeat = fmt::format("NESTVALE_KILL_SEED={} (this is seed {})", FirstSeed(), seed);
    fmt::print("The kills follow {}\n", repeat);
    SCOPED_TRACE(repeat);
    std::string pattern = std::filesystem::temp_directory_path() / "nestvale-killed-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::filesystem::path folder = pattern;
    std::mt19937 random(seed);

    for (int life = 0; life <= KILLS && !HasFatalFailure(); ++life) {
        SCOPED_TRACE(fmt::format("start {}", life + 1));
        const Held held = ReadServer(folder);
        const bool isLast = life == KILLS;
        const int longest = std::min(LONGEST_LIFE, LIFE_STEP << std::min(life, 5));
        const int lastFrame = isLast ? 0 : std::uniform_int_distribution(SHORTEST_LIFE, longest)(random);
        SCOPED_TRACE(fmt::format("killed in frame {}", lastFrame));
        fmt::print("Start {} ends in frame {}\n", life + 1, lastFrame);
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        const pid_t child = Spawn(folder, seed * 100 + static_cast<unsigned>(life), lastFrame, ends[1]);
        close(ends[1]);

        const auto end = Clock::now() + LONGEST_LIFE_SECONDS;
        std::string pending;
        bool hasStarted = false;
        while (const std::optional<Json> shown = Receive(ends[0], pending, end)) {
            if (hasStarted) {
                EXPECT_FALSE(shown->value("failed", false)) << shown->value("why", "");
            } else {
                fmt::print("  it reached the aviary in frame {}\n", shown->value("frame", 0));
                ExpectShows(held, *shown);
            }
            hasStarted = true;
            if (isLast || shown->value("failed", false)) break;
        }
        // A child that is not the last has ended itself by now, unless it has hung.
        EXPECT_TRUE(isLast || Clock::now() < end) << "the game neither died in its frame nor reported";
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ends[0]);
        if (isLast) {
            EXPECT_TRUE(hasStarted) << "the last start did not reach the aviary";
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KilledGame, testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace nestvale::test
