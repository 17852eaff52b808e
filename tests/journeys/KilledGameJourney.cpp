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
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/Application.h"
#include "backend/LocalServer.h"
#include "creature/BirdController.h"
#include "data/BirdData.h"
#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/BreedLabItem.h"
#include "screens/breeding/EggStick.h"
#include "server/Outbox.h"
#include "shell/dialog/LayoutManager.h"
#include "support/ExpectedErrors.h"
#include "support/TempDataFolder.h"
#include "support/game/ChildProcess.h"
#include "support/game/GameDriver.h"
#include "support/game/Holdings.h"
#include "support/game/KilledLife.h"

namespace nestvale::test {
namespace {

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

/// Starts the game, which dies in that frame, and answers what the start asks.
void StartUp(GameDriver& game, int lastFrame) {
    game.Launch();
    DieInFrame(game, lastFrame);
    AnswerTheStart(game);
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
            // The parent reads the server meanwhile: the start may have sent what the last life left unanswered.
            char go = 0;
            if (read(channel, &go, 1) != 1) throw std::runtime_error("the parent is gone");
            while (game.IsRunning() && !testing::Test::HasFailure()) TouchAtRandom(game, random);
            if (testing::Test::HasFailure()) throw std::runtime_error("the game failed, as it has printed");
        }
    } catch (const std::exception& failure) {
        SendLine(channel, {{"failed", true}, {"why", failure.what()}});
    }
    for (;;) pause();  // until the end comes
}

// The parent: starts the child, kills it, and compares each start with what the server holds once it is in the aviary.

/// A human player, and the server's record of them, if the server has come that far.
struct Held {
    std::optional<backend::Player> player;
};

Held ReadServer(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder / "server")) return {};
    backend::LocalServer server = OpenServer(folder);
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
        SCOPED_TRACE(fmt::format("life {}", life + 1));
        const bool isLast = life == KILLS;
        const int longest = std::min(LONGEST_LIFE, LIFE_STEP << std::min(life, 5));
        const int lastFrame = isLast ? 0 : std::uniform_int_distribution(SHORTEST_LIFE, longest)(random);
        SCOPED_TRACE(fmt::format("killed in frame {}", lastFrame));
        fmt::print("Life {} ends in frame {}\n", life + 1, lastFrame);
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        ChildProcess child(ends[1], {fmt::format("{}={}", FOLDER_VARIABLE, folder.string()),
                                     fmt::format("{}={}", SEED_VARIABLE, seed * 100 + static_cast<unsigned>(life)),
                                     fmt::format("{}={}", FRAMES_VARIABLE, lastFrame)});
        close(ends[1]);

        const auto end = KillClock::now() + LONGEST_LIFE_SECONDS;
        std::string pending;
        int starts = 0;
        while (const std::optional<Json> shown = ReceiveLine(ends[0], pending, end)) {
            // Every start of the life reports, and waits for the go-ahead: the first, and each one after the random
            // touches have made the game quit.
            SCOPED_TRACE(fmt::format("its start {}", starts + 1));
            if (!shown->contains("why")) {
                fmt::print("  its start {} reached the aviary in frame {}\n", starts + 1, shown->value("frame", 0));
            }
            ExpectShows(ReadServer(folder), *shown);
            if (HasFatalFailure()) break;
            ++starts;
            if (isLast) break;
            if (write(ends[0], "g", 1) != 1) ADD_FAILURE() << "the game is gone";
        }
        // A child that is not the last has ended itself by now, unless it has hung.
        EXPECT_TRUE(isLast || KillClock::now() < end) << "the game neither died in its frame nor reported";
        child.Kill();
        close(ends[0]);
        if (isLast) {
            EXPECT_TRUE(HasFatalFailure() || starts > 0) << "the last start did not reach the aviary";
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KilledGame, testing::Values(1u, 2u, 3u));

constexpr const char* CHILD_FOLDER_VARIABLE = "NESTVALE_KILLED_CHILD";

TEST(KilledChild, LeavesNoDataFolderBehind) {
    if (std::getenv(CHILD_FOLDER_VARIABLE)) {
        const TempDataFolder folder;
        SendLine(STDIN_FILENO, {{"folder", folder.GetPath().string()}});
        raise(SIGKILL);
    }
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    ChildProcess child(ends[1], {fmt::format("{}=1", CHILD_FOLDER_VARIABLE)});
    close(ends[1]);
    std::string pending;
    const std::optional<Json> line = ReceiveLine(ends[0], pending, KillClock::now() + LONGEST_LIFE_SECONDS);
    close(ends[0]);
    child.Kill();
    ASSERT_TRUE(line) << "the child said nothing";
    const std::filesystem::path folder = line->at("folder").get<std::string>();
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path())) << "the child's temp folder";
}

// Kills between the lab's charge and Finish: the next start must lay the egg that the wheel gave, or return what was
// paid when it cannot.

constexpr const char* SPIN_FOLDER_VARIABLE = "NESTVALE_KILLED_SPIN";
constexpr const char* SPIN_LIFE_VARIABLE = "NESTVALE_KILLED_SPIN_LIFE";
constexpr const char* SPIN_PLAYER_VARIABLE = "NESTVALE_KILLED_SPIN_PLAYER";
/// Set for a life in which the device stores that player first, as when another account comes to it.
constexpr const char* SPIN_SWITCH_VARIABLE = "NESTVALE_KILLED_SPIN_SWITCH";
constexpr int SPIN_LEVEL = 5;  // above the beginner's lucky spins
constexpr int SPIN_FEATHERS = 500;
constexpr backend::Id SPIN_GIFT_BOX = 419;
const std::string LAB = LayoutManager::BREED_LAB_DIALOG;

enum class Moment {
    /// At the end of the frame in which Start was tapped, whether or not the charge's sync has reached the server.
    StartFrame,
    /// Once the server has applied the charge, before its answer is back.
    ChargeApplied,
    /// The charge's sync is lost on the network, every attempt before it reaches the server; at the alert that follows.
    ChargeLost,
    /// The server applies the charge, and every answer to it is lost; at the alert that follows.
    ChargeAnswerLost,
    Charged,
    Turning,
    Result,
    /// Finish's request has reached the server, which has not applied it.
    FinishSent,
    /// The server has answered Finish's request, and the answer is never read.
    FinishAnswered
};

struct SpinKill {
    const char* name;
    Moment moment;
    bool isColoured;
    /// Sold, on the server, before the next start.
    bool isFatherGone = false;
    /// Sold on the player's other device between the spin and Finish.
    bool isFatherSoldBeforeFinish = false;
    /// The player taps Quit on the alert instead of being killed there.
    bool isQuit = false;
    /// Another account starts on the device before this player comes back.
    bool isAnotherPlayerBetween = false;
    /// Changes the breeding's note in the outbox file before the next start, as a hand would.
    void (*editNote)(Json& note) = nullptr;
    /// Whether the next start must drop the edited note, with a warning.
    bool isNoteDropped = false;
};

const SpinKill SPIN_KILLS[] = {
    {"InTheFrameOfStart", Moment::StartFrame, true},
    {"ChargeAppliedButNotAnswered", Moment::ChargeApplied, true},
    {"ChargedOnly", Moment::Charged, true},
    {"TurningToParents", Moment::Turning, false},
    {"TurningToColours", Moment::Turning, true},
    {"OnParents", Moment::Result, false},
    {"OnColours", Moment::Result, true},
    {"OnColoursWithTheFatherSold", Moment::Result, true, true},
    {"Before_breeding_new", Moment::FinishSent, true},
    {"Held_breeding_new", Moment::FinishAnswered, true},
    {.name = "Before_breeding_newWithTheFatherSoldElsewhere",
     .moment = Moment::FinishSent,
     .isColoured = true,
     .isFatherSoldBeforeFinish = true},
    {.name = "Held_breeding_newWithTheFatherSoldElsewhere",
     .moment = Moment::FinishAnswered,
     .isColoured = true,
     .isFatherSoldBeforeFinish = true},
    {.name = "ChargeLostThenKilledAtTheAlert", .moment = Moment::ChargeLost, .isColoured = true},
    {.name = "ChargeLostThenQuitFromTheAlert", .moment = Moment::ChargeLost, .isColoured = true, .isQuit = true},
    {.name = "ChargeAnswerLostThenQuitFromTheAlert",
     .moment = Moment::ChargeAnswerLost,
     .isColoured = true,
     .isQuit = true},
    {.name = "InTheFrameOfStartThenAnotherPlayer",
     .moment = Moment::StartFrame,
     .isColoured = true,
     .isAnotherPlayerBetween = true},
    {.name = "TurningThenAnotherPlayer", .moment = Moment::Turning, .isColoured = true, .isAnotherPlayerBetween = true},
    // A note edited by hand returns no more than the wheel cost and takes nothing.
    {.name = "ChargedWithTheNoteAtAMillion",
     .moment = Moment::Charged,
     .isColoured = true,
     .editNote = [](Json& note) { note["coins"] = note["price"] = 1'000'000; }},
    {.name = "ChargedWithTheNoteAtAMillionForBirdsThatAreNotThere",
     .moment = Moment::Charged,
     .isColoured = true,
     .editNote =
         [](Json& note) {
             note["coins"] = note["price"] = 1'000'000;
             note["mother"] = "98765";
             note["father"] = "98766";
         }},
    {.name = "ChargedWithTheNoteAtTheLargestInt",
     .moment = Moment::Charged,
     .isColoured = true,
     .editNote = [](Json& note) { note["coins"] = note["price"] = 2147483647; },
     .isNoteDropped = true},
    {.name = "ChargedWithTheNoteBelowNothing",
     .moment = Moment::Charged,
     .isColoured = true,
     .editNote = [](Json& note) { note["coins"] = -5; },
     .isNoteDropped = true},
    {.name = "ChargedWithANoteThatCannotBeRead",
     .moment = Moment::Charged,
     .isColoured = true,
     .editNote =
         [](Json& note) {
             note = {{"coins", "twenty"}, {"feathers", Json::array()}};
         },
     .isNoteDropped = true},
};

void PrintTo(const SpinKill& kill, std::ostream* out) {
    *out << kill.name;
}

Ref<BreedLabItem> LabRow(const std::string& name) {
    for (const auto& row :
         GameObject::Find(LAB)->GetComponentsInChildren<BreedLabItem>(GameObject::Search::IncludeInactive)) {
        if (row->birdData->name == name) return row;
    }
    throw std::runtime_error("The lab does not list " + name);
}

/// Makes the wheel's draw certain: all colours, or all parents.
void FixTheOdds(bool isColoured) {
    for (auto& [key, categories] : DataManager::User().configData.breedProbabilitiesByType) {
        for (auto& [category, odds] : categories) {
            odds.specialProb = 0;
            odds.eggColoredProb1 = isColoured ? 100 : 0;
        }
    }
}

/// Pays for a wheel and dies at the case's moment; tells the parent the egg that it shows, if any.
[[noreturn]] void PlayToTheKill(GameDriver& game, const SpinKill& kill, int channel) {
    FixTheOdds(kill.isColoured);
    game.Tap("Breed Button");
    game.Tap({LabRow("Kiwi"), "Picture"});
    game.Tap({LabRow("Skye"), "Picture"});
    // These die in the middle of a step, and tell the parent first, since it ends the child on its first line.
    const auto tellAndDie = [channel] {
        SendLine(channel, {{"egg_type", 0}, {"failed", testing::Test::HasFailure()}});
        raise(SIGKILL);
    };
    if (kill.moment == Moment::StartFrame) {
        game.Window().beforeFrame = [last = std::move(game.Window().beforeFrame), me = DataManager::User().id,
                                     tellAndDie] {
            if (Outbox::Get().Note(me, "breeding")) tellAndDie();
            last();
        };
        game.Window().Tap(game.Reach("Start"));
        game.Wait(5);
        throw std::runtime_error("Start kept no breeding");
    }
    if (kill.moment == Moment::ChargeApplied) {
        game.GetApplication()->GetLocalServer()->AfterExchange([tellAndDie](backend::Exchange& exchange) {
            if (exchange.command == "sync_cage" && exchange.params.contains("sending_money")) tellAndDie();
        });
        game.Tap("Start");
        throw std::runtime_error("The charge's sync never reached the server");
    }
    if (kill.moment == Moment::ChargeLost || kill.moment == Moment::ChargeAnswerLost) {
        const auto lose = [](backend::Exchange& exchange) {
            if (exchange.command == "sync_cage" && exchange.params.contains("sending_money")) exchange.drop = true;
        };
        const ExpectedErrors lostRequest("Request failed"), alert("=error=");
        backend::LocalServer& server = *game.GetApplication()->GetLocalServer();
        kill.moment == Moment::ChargeLost ? server.BeforeExchange(lose) : server.AfterExchange(lose);
        game.Tap("Start");
        game.WaitUntil([&] { return game.IsOpen(LayoutManager::ALERT_DIALOG); });
        if (kill.isQuit) {
            game.Tap("Alert Dialog/Ok");
            if (game.IsRunning()) throw std::runtime_error("Quit left the game running");
            game.Close();
        }
        tellAndDie();
    }
    game.Tap("Start");
    if (kill.moment != Moment::Charged) game.Tap(game.IsVisible("Spin Button") ? "Spin Button" : "Hub");
    Json seen{{"egg_type", 0}};
    if (kill.moment == Moment::FinishSent || kill.moment == Moment::FinishAnswered) {
        game.WaitUntil([&] { return game.IsVisible("Finish") && game.Find<ui::Button>("Finish")->IsEnabled(); });
        game.Settle();
        backend::LocalServer& server = *game.GetApplication()->GetLocalServer();
        if (kill.isFatherSoldBeforeFinish) {
            server.EditPlayer(Util::ParseInt(DataManager::User().id), [](backend::Player& player) {
                std::erase_if(player.birds, [](const backend::Bird& bird) { return bird.name == "Skye"; });
            });
        }
        const auto strike = [tellAndDie](backend::Exchange& exchange) {
            if (exchange.command == "breeding_new") tellAndDie();
        };
        kill.moment == Moment::FinishSent ? server.BeforeExchange(strike) : server.AfterExchange(strike);
        game.Tap("Finish");
        throw std::runtime_error("Finish sent nothing");
    }
    if (kill.moment == Moment::Result) {
        game.WaitUntil([&] { return game.IsVisible("Finish") && game.Find<ui::Button>("Finish")->IsEnabled(); });
        seen["egg_type"] = game.Find<EggStick>("Egg Stick")->GetEggType();
    } else if (kill.moment == Moment::Turning) {
        EXPECT_FALSE(game.IsVisible("Finish") && game.Find<ui::Button>("Finish")->IsEnabled()) << "the wheel stopped";
    }
    seen["failed"] = testing::Test::HasFailure();
    SendLine(channel, seen);
    raise(SIGKILL);
    for (;;) pause();
}

[[noreturn]] void PlaySpinLife(const std::filesystem::path& folder, const SpinKill& kill, backend::Id player,
                               bool isFirst, bool isSwitchedTo, int channel) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    GameDriver game(std::make_shared<ManualClock>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()),
                    {});
    game.UseDataFolder(folder);
    try {
        if (isFirst || isSwitchedTo) {
            game.RememberPlayer(player);
            PreferenceManager::getInstance().SavePreferenceData();
        }
        StartUp(game, 0);
        if (isFirst) PlayToTheKill(game, kill, channel);
        game.Settle();
        Json shown = Shown(game);
        shown["warnings"] = Json::array();
        for (const std::string& line : LoggedLines()) {
            if (line.find("is dropped") != std::string::npos) shown["warnings"].push_back(line);
        }
        SendLine(channel, shown);
    } catch (const std::exception& failure) {
        SendLine(channel, {{"failed", true}, {"why", failure.what()}});
    }
    for (;;) pause();
}

/// A player past the first run, with the first pair and feathers for the spins, remembered by the device.
backend::Id PrepareSpinPlayer(const std::filesystem::path& folder) {
    backend::Id me = 0;
    {
        backend::LocalServer server = OpenServer(folder);
        me = server.CreatePlayer();
        server.SetLevel(me, SPIN_LEVEL);
        server.AddItem(me, SPIN_GIFT_BOX, backend::Place::Inventory);
        server.EditPlayer(me, [](backend::Player& player) {
            player.feathers = SPIN_FEATHERS;
            player.cages.front().dirtyAt = player.cages.front().dirtyAt + 24 * 3600;
        });
    }
    return me;
}

/// One life of the child, up to its first line.
/// `isSwitchedTo`: the device stores that player first.
Json LiveSpin(const std::filesystem::path& folder, const SpinKill& kill, backend::Id player, bool isFirst,
              bool isSwitchedTo = false) {
    return LiveToFirstLine(
        {fmt::format("{}={}", SPIN_FOLDER_VARIABLE, folder.string()),
         fmt::format("{}={}", SPIN_LIFE_VARIABLE, isFirst ? 1 : 2), fmt::format("{}={}", SPIN_PLAYER_VARIABLE, player),
         fmt::format("{}={}", SPIN_SWITCH_VARIABLE, isSwitchedTo ? 1 : 0)},
        kill.name);
}

class KilledSpin : public testing::TestWithParam<SpinKill> {};

TEST_P(KilledSpin, TheNextStartLaysTheEggOrReturnsWhatWasPaid) {
    const SpinKill& kill = GetParam();
    if (const char* folder = std::getenv(SPIN_FOLDER_VARIABLE)) {
        PlaySpinLife(folder, kill, std::stoll(std::getenv(SPIN_PLAYER_VARIABLE)),
                     std::string(std::getenv(SPIN_LIFE_VARIABLE)) == "1",
                     std::string(std::getenv(SPIN_SWITCH_VARIABLE)) == "1", STDIN_FILENO);
    }
    std::string pattern = std::filesystem::temp_directory_path() / "nestvale-spin-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::filesystem::path folder = pattern;
    const backend::Id me = PrepareSpinPlayer(folder);
    const backend::Player before = OpenServer(folder).ReadPlayer(me);

    const Json seen = LiveSpin(folder, kill, me, true);
    ASSERT_FALSE(seen.value("failed", true)) << seen.value("why", "the game failed before the kill");
    backend::Player charged = OpenServer(folder).ReadPlayer(me);
    if (kill.moment == Moment::ChargeLost) {
        EXPECT_EQ(charged.coins, before.coins) << "the lost charge was applied";
    } else if (kill.moment != Moment::StartFrame) {
        EXPECT_LT(charged.coins, before.coins) << "the start took no coins";
    }
    const auto father = std::ranges::find(charged.birds, std::string("Skye"), &backend::Bird::name);
    ASSERT_EQ(father == charged.birds.end(), kill.isFatherSoldBeforeFinish);
    if (kill.isFatherGone) {
        OpenServer(folder).EditPlayer(me, [id = father->id](backend::Player& player) {
            std::erase_if(player.birds, [&](const backend::Bird& bird) { return bird.id == id; });
        });
    }

    if (kill.editNote) {
        const std::filesystem::path file = folder / "outbox.json";
        Json outbox = Json::parse(Files::Read(file));
        Json& note = outbox.at("players").at(std::to_string(me)).at("notes").at("breeding");
        kill.editNote(note);
        Files::WriteAtomically(file, outbox.dump());
    }
    if (kill.isAnotherPlayerBetween) {
        // Bob's start may send what Ann's life left unanswered, signed for her, but must leave her wheel to her.
        const backend::Id bob = PrepareSpinPlayer(folder);
        const backend::Player bobBefore = OpenServer(folder).ReadPlayer(bob);
        const Json bobShown = LiveSpin(folder, kill, bob, false, true);
        ASSERT_FALSE(bobShown.value("failed", true)) << bobShown.value("why", "Bob's start failed");
        EXPECT_EQ(bobShown.at("player"), std::to_string(bob));
        const backend::Player bobAfter = OpenServer(folder).ReadPlayer(bob);
        EXPECT_EQ(bobAfter.coins, bobBefore.coins) << "Bob paid or was paid for Ann's wheel";
        EXPECT_EQ(bobAfter.feathers, bobBefore.feathers);
        EXPECT_THAT(bobAfter.breedLog, testing::IsEmpty());
    }
    const Json shown = LiveSpin(folder, kill, me, false, kill.isAnotherPlayerBetween);
    ASSERT_FALSE(shown.value("failed", true)) << shown.value("why", "the game logged a failure");
    EXPECT_EQ(shown.at("player"), std::to_string(me));
    const backend::Player after = OpenServer(folder).ReadPlayer(me);
    const Holdings holdings = shown.at("holdings").get<Holdings>();
    ExpectSameHoldings(HeldHoldings(after, holdings.cage, shown.at("now").get<backend::Moment>()), holdings);

    if (kill.editNote) {
        EXPECT_GE(after.coins, charged.coins) << "the note took coins";
        EXPECT_LE(after.coins, before.coins) << "the note returned more than the wheel cost";
        EXPECT_EQ(after.feathers, before.feathers);
        EXPECT_THAT(after.breedLog, testing::IsEmpty());
        EXPECT_THAT(shown.at("warnings"),
                    testing::Contains(testing::HasSubstr("unfinished breeding")).Times(kill.isNoteDropped ? 1 : 0));
    } else if (const bool isEggDue =
                   kill.moment >= Moment::Turning && !kill.isFatherGone && !kill.isFatherSoldBeforeFinish;
               !isEggDue) {
        EXPECT_EQ(after.coins, before.coins) << "the price was not returned";
        EXPECT_EQ(after.feathers, before.feathers) << "the spins were not returned";
        EXPECT_THAT(after.breedLog, testing::IsEmpty());
    } else {
        EXPECT_EQ(after.coins, charged.coins) << "the egg cost more than the start";
        EXPECT_EQ(after.feathers, charged.feathers);
        ASSERT_EQ(after.breedLog.size(), 1u) << "no egg, or more than one";
        const backend::Breeding& breeding = after.breedLog.front();
        EXPECT_EQ(breeding.mother.name, "Kiwi");
        EXPECT_EQ(breeding.father.name, "Skye");
        EXPECT_EQ(breeding.child.look.eggType, kill.isColoured ? 2 : 1);
        if (kill.moment == Moment::Result) {
            EXPECT_EQ(breeding.child.look.eggType, seen.at("egg_type").get<int>()) << "not the egg that was shown";
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

INSTANTIATE_TEST_SUITE_P(Moments, KilledSpin, testing::ValuesIn(SPIN_KILLS),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Failed syncs --------------------------------------------------------------------------------------------------
// A sync that fails, or is applied with an answer that cannot be read, and what the player does next: after the next
// start the server holds the good and exactly what the screen showed it cost, once.

constexpr const char* SYNC_FOLDER_VARIABLE = "NESTVALE_FAILED_SYNC";
constexpr const char* SYNC_PLAYER_VARIABLE = "NESTVALE_FAILED_SYNC_PLAYER";
constexpr const char* SYNC_LIFE_VARIABLE = "NESTVALE_FAILED_SYNC_LIFE";
constexpr const char* SYNC_SALT = "failed sync salt";
constexpr backend::Id SYNC_TEEN_KIND = 11;
constexpr const char* SYNC_TEEN_NAME = "Sprout";

enum class AfterTheFailure {
    /// The player speeds the teen up while the sync that carries the price fails, and closes the window.
    SpeedUpAndClose,
    /// The server applies the speed-up's sync but its answer cannot be read; the game goes to the background with the
    /// alert up, and syncs again on its return; then it is killed.
    UnreadableSpeedUpInTheBackground,
    /// A sync fails and the player quits from the alert; after the next start the player opens the chest, and closes
    /// the
    /// window.
    ChestAfterAFailedSync,
};

struct FailedSync {
    const char* name;
    AfterTheFailure after;
};

const FailedSync FAILED_SYNCS[] = {
    {"SpeedUpWhileTheSyncFailsThenClose", AfterTheFailure::SpeedUpAndClose},
    {"SpeedUpAnsweredUnreadablyThenBackgroundWithTheAlert", AfterTheFailure::UnreadableSpeedUpInTheBackground},
    {"ChestAfterAFailedSync", AfterTheFailure::ChestAfterAFailedSync},
};

void PrintTo(const FailedSync& failure, std::ostream* out) {
    *out << failure.name;
}

/// Spent or earned; a speed-up's price travels in its bird's report.
bool CarriesFeathers(const backend::Exchange& exchange) {
    const auto birds = exchange.params.find("parrots");
    return exchange.command == "sync_cage" &&
           (exchange.params.contains("sending_feather") ||
            (birds != exchange.params.end() && birds->second.find("speed_up_feather") != std::string::npos));
}

void SpeedUpTheTeen(GameDriver& game) {
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) {
        if (bird->birdData->name != SYNC_TEEN_NAME) continue;
        game.Tap("Bird Tool");
        game.Tap(bird->getGameObject());
        game.Tap("Bird Dialog/Speed Up");
        // The speed-up is a step posted for a later frame: what the screen shows is read once it has grown.
        const std::shared_ptr<BirdData> teen = bird->birdData;
        game.WaitUntil([&] { return teen->age == BirdData::adult; });
        return;
    }
    throw std::runtime_error("The aviary shows no teen");
}

/// Plays the case's life up to its end, and tells the parent what the screen showed last; false when the life ends as
/// any start does.
bool FailASync(GameDriver& game, backend::LocalServer& server, const FailedSync& failure, int life, int channel) {
    const ExpectedErrors whatTheFailureLogs;
    Json shown;
    switch (failure.after) {
        case AfterTheFailure::SpeedUpAndClose:
            if (life != 1) return false;
            server.BeforeExchange([](backend::Exchange& exchange) {
                if (CarriesFeathers(exchange)) exchange.status = 500;
            });
            SpeedUpTheTeen(game);
            shown = ShownHoldings();
            game.Close();
            break;
        case AfterTheFailure::UnreadableSpeedUpInTheBackground:
            if (life != 1) return false;
            server.AfterExchange([](backend::Exchange& exchange) {
                if (CarriesFeathers(exchange)) exchange.answer = "<html>\xff{";
            });
            SpeedUpTheTeen(game);
            shown = ShownHoldings();
            game.WaitUntil([&] { return game.IsOpen(LayoutManager::ALERT_DIALOG); });
            game.MinimizeFor(std::chrono::seconds(5));
            game.Settle();
            break;
        case AfterTheFailure::ChestAfterAFailedSync:
            if (life == 1) {
                // A failed sync leaves the player only Quit.
                server.BeforeExchange([](backend::Exchange& exchange) {
                    if (exchange.command == "sync_cage") exchange.status = 500;
                });
                game.PressBack();
                game.WaitUntil([&] { return game.IsOpen(LayoutManager::ALERT_DIALOG) && game.Shows("Quit"); });
                game.Tap("Alert Dialog/Ok");
                game.Close();
                shown = nullptr;
            } else if (life == 2) {
                game.Tap("ItemObjectChest");
                shown = ShownHoldings();
                game.Close();
            } else {
                return false;
            }
            break;
    }
    SendLine(channel, {{"holdings", shown}, {"failed", testing::Test::HasFailure()}});
    return true;
}

[[noreturn]] void PlayFailedSyncLife(const std::filesystem::path& folder, const FailedSync& failure, backend::Id player,
                                     int life, int channel) {
    // On the game's clock: a sync that the system clock dated later would leave the sped-up bird a teen then.
    ClockedLife lived(folder, SYNC_SALT);
    backend::LocalServer& server = lived.server;
    GameDriver game(lived.clock, lived.GameDeployment());
    game.UseDataFolder(folder);
    try {
        if (life == 1) {
            game.RememberPlayer(player);
            PreferenceManager::getInstance().SavePreferenceData();
        }
        StartUp(game, 0);
        if (!FailASync(game, server, failure, life, channel)) {
            game.Settle();
            SendLine(channel, Shown(game));
        }
    } catch (const std::exception& why) {
        SendLine(channel, {{"failed", true}, {"why", why.what()}});
    }
    for (;;) pause();
}

Json LiveFailedSyncLife(const std::filesystem::path& folder, backend::Id player, int life) {
    return LiveToFirstLine(
        {fmt::format("{}={}", SYNC_FOLDER_VARIABLE, folder.string()), fmt::format("{}={}", SYNC_LIFE_VARIABLE, life),
         fmt::format("{}={}", SYNC_PLAYER_VARIABLE, player)},
        fmt::format("life {} of a failed sync", life));
}

class FailedSyncThenNextStart : public testing::TestWithParam<FailedSync> {};

TEST_P(FailedSyncThenNextStart, TheServerHoldsTheGoodAndWhatTheScreenShowedItCostOnce) {
    const FailedSync& failure = GetParam();
    if (const char* folder = std::getenv(SYNC_FOLDER_VARIABLE)) {
        PlayFailedSyncLife(folder, failure, std::stoll(std::getenv(SYNC_PLAYER_VARIABLE)),
                           std::stoi(std::getenv(SYNC_LIFE_VARIABLE)), STDIN_FILENO);
    }
    std::string pattern = std::filesystem::temp_directory_path() / "nestvale-sync-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::filesystem::path folder = pattern;
    const backend::Id me = PrepareSpinPlayer(folder);
    backend::Id teen = 0;
    {
        backend::LocalServer server = OpenServer(folder);
        teen = server.AddBird(me, SYNC_TEEN_KIND, backend::Gender::Male, backend::Stage::Teen);
        server.EditPlayer(me, [teen](backend::Player& player) {
            backend::Bird& bird = *std::ranges::find(player.birds, teen, &backend::Bird::id);
            bird.name = SYNC_TEEN_NAME;
            bird.adultAt = bird.caredAt + 3 * 3600;
        });
    }
    const backend::Player before = OpenServer(folder).ReadPlayer(me);

    // Each life up to the one that shows the aviary as a plain start does.
    Json lastShown, shown;
    for (int life = 1; !shown.contains("now"); ++life) {
        ASSERT_LE(life, 3) << "the case never ended";
        SCOPED_TRACE(fmt::format("life {}", life));
        shown = LiveFailedSyncLife(folder, me, life);
        ASSERT_FALSE(shown.value("failed", true)) << shown.value("why", "the game failed");
        if (shown.contains("holdings") && !shown.contains("now") && !shown.at("holdings").is_null()) lastShown = shown;
    }
    ASSERT_FALSE(lastShown.is_null()) << "no life showed what the player did";
    const Holdings paid = lastShown.at("holdings").get<Holdings>();
    const backend::Player after = OpenServer(folder).ReadPlayer(me);
    const auto now = shown.at("now").get<backend::Moment>();
    const Holdings holdings = shown.at("holdings").get<Holdings>();
    ExpectSameHoldings(HeldHoldings(after, holdings.cage, now), holdings);

    EXPECT_EQ(after.coins, paid.coins) << "not what the screen showed";
    EXPECT_EQ(after.feathers, paid.feathers) << "not what the screen showed";
    EXPECT_EQ(after.experience, paid.experience) << "not what the screen showed";
    if (failure.after == AfterTheFailure::ChestAfterAFailedSync) {
        EXPECT_GT(after.feathers, before.feathers) << "the chest's feather was not paid";
        EXPECT_TRUE(after.chestsFullAt.contains(me) && after.chestsFullAt.at(me) > now) << "the chest was not opened";
    } else {
        EXPECT_LT(after.feathers, before.feathers) << "the speed-up was free";
        const backend::Bird& bird = *std::ranges::find(after.birds, teen, &backend::Bird::id);
        EXPECT_EQ(bird.StageAt(now), backend::Stage::Adult) << "the speed-up was lost";
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSyncThenNextStart, testing::ValuesIn(FAILED_SYNCS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nestvale::test
