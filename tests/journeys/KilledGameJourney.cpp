// The whole game, with its own local server, killed at random moments of play: each next start must be the same
// player, and show what the server holds.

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
#include "data/BirdData.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "data/PreferenceManager.h"
#include "data/UserData.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "shell/dialog/LayoutManager.h"
#include "support/ExpectedErrors.h"
#include "support/game/ChildProcess.h"
#include "support/game/GameDriver.h"
#include "util/Util.h"

namespace nestvale::test {
namespace {

using Clock = std::chrono::steady_clock;

/// Tells a child the data folder of the game that it plays; its seed follows in the second variable.
constexpr const char* FOLDER_VARIABLE = "NESTVALE_KILLED_GAME";
constexpr const char* SEED_VARIABLE = "NESTVALE_KILLED_GAME_SEED";
constexpr int KILLS = 7;
/// A child lives at least the first, and the nth at most n times the second, in real time. The first start takes about
/// a second and a half, so the first lives end during it, and the later ones during play.
constexpr std::chrono::milliseconds SHORTEST_LIFE{50}, LIFE_STEP{700}, LONGEST_LIFE{4000};
constexpr std::chrono::seconds LONGEST_START{90};
constexpr float LONGEST_STEP_SECONDS = 1.5f;

// The child: a player who starts the game and touches it at random until the end comes.

/// What the game shows once it has started.
Json Shown(GameDriver& game) {
    const UserData& user = DataManager::User();
    const auto cage = DataManager::GetInstanse().GetUserCurCage();
    return {{"player", PreferenceManager::GetUserID()},
            {"coins", user.coin},
            {"feathers", user.feather},
            {"experience", user.experience},
            {"cage", cage->userCageId},
            {"birds", cage->birdDataList.size()},
            {"items", cage->itemDataList.size()},
            {"failed", testing::Test::HasFailure()},
            {"dialogs", game.OpenDialogs()}};
}

/// Answers what a start asks, as a returning player would, until the aviary is on screen.
void StartUp(GameDriver& game) {
    game.Launch();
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

[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, unsigned seed, int channel) {
    const ExpectedErrors modalMessages("=error=");
    std::mt19937 random(seed);
    Random::Seed(static_cast<int>(seed));
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    GameDriver game(std::make_shared<ManualClock>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()),
                    {});
    game.UseDataFolder(folder);
    try {
        for (;;) {
            StartUp(game);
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

pid_t Spawn(const std::filesystem::path& folder, unsigned seed, int itsChannel) {
    const pid_t child = SpawnThisTest(itsChannel, {fmt::format("{}={}", FOLDER_VARIABLE, folder.string()),
                                                   fmt::format("{}={}", SEED_VARIABLE, seed)});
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
    EXPECT_EQ(shown.at("coins"), player.coins);
    EXPECT_EQ(shown.at("feathers"), player.feathers);
    EXPECT_EQ(shown.at("experience"), player.experience);
    const backend::Id cage = Util::ParseLong(shown.at("cage").get<std::string>());
    EXPECT_EQ(shown.at("birds"),
              std::ranges::count_if(player.birds, [&](const auto& bird) { return bird.IsIn(cage); }));
    EXPECT_EQ(shown.at("items"),
              std::ranges::count_if(player.items, [&](const auto& item) { return item.IsIn(cage); }));
}

unsigned FirstSeed() {
    const char* chosen = std::getenv("NESTVALE_KILL_SEED");
    return chosen ? static_cast<unsigned>(std::stoul(chosen)) : 0;
}

class KilledGame : public testing::TestWithParam<unsigned> {};

TEST_P(KilledGame, StartsAgainAsTheSamePlayerWithWhatTheServerHeld) {
    if (const char* folder = std::getenv(FOLDER_VARIABLE)) {
        PlayUntilKilled(folder, static_cast<unsigned>(std::stoul(std::getenv(SEED_VARIABLE))), STDIN_FILENO);
    }
    const unsigned seed = FirstSeed() + GetParam();
    SCOPED_TRACE(fmt::format("NESTVALE_KILL_SEED={} (this is seed {})", FirstSeed(), seed));
    std::string pattern = std::filesystem::temp_directory_path() / "nestvale-killed-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::filesystem::path folder = pattern;
    std::mt19937 random(seed);

    for (int life = 0; life <= KILLS && !HasFatalFailure(); ++life) {
        SCOPED_TRACE(fmt::format("start {}", life + 1));
        const Held held = ReadServer(folder);
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        const pid_t child = Spawn(folder, seed * 100 + static_cast<unsigned>(life), ends[1]);
        close(ends[1]);

        const bool isLast = life == KILLS;
        const auto longest = std::min(LONGEST_LIFE, LIFE_STEP * (life + 1));
        const auto lifetime = std::uniform_int_distribution(SHORTEST_LIFE.count(), longest.count())(random);
        const auto end = Clock::now() + (isLast ? LONGEST_START : std::chrono::milliseconds(lifetime));
        std::string pending;
        bool hasStarted = false;
        while (const std::optional<Json> shown = Receive(ends[0], pending, end)) {
            if (hasStarted) {
                EXPECT_FALSE(shown->value("failed", false)) << shown->value("why", "");
            } else {
                ExpectShows(held, *shown);
            }
            hasStarted = true;
            if (isLast || shown->value("failed", false)) break;
        }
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
