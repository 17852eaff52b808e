/*
 * Plays the measured scenarios and reports their figures. Prepare builds the data folder, and
 * Watch, Shop and Endure each play on a copy of it in a TimedGame, so that one run does not change
 * what the next starts from. CheckFullCage throws when the cage is not as expected, which ends the
 * scenario.
 */
#include "Scenarios.h"

#include <algorithm>

#include "FullCage.h"
#include "Meter.h"
#include "TimedGame.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "shell/GameScene.h"

namespace bench {
namespace {

using namespace nestvale;

constexpr int EARLY_REPEATS = 10;
constexpr int CAGE_SWITCHES = 200;
constexpr int RESTARTS = 50;

void BrowseShop(TimedGame& game) {
    constexpr int SWIPES = 6;
    constexpr Vec2 RIGHT_OF_THE_ROW{1100, 380};
    constexpr Vec2 THREE_CARDS{-780, 0};
    constexpr float SWIPE_SECONDS = 0.25f;

    game.Tap("Shop Button");
    for (const std::string category : {"Birds", "Decorations"}) {
        game.Tap("Shop Dialog/Menu/" + category);
        for (int swipe = 0; swipe < SWIPES; ++swipe) game.DragBy(RIGHT_OF_THE_ROW, THREE_CARDS, SWIPE_SECONDS);
        game.Tap("Shop Dialog/Back");
    }
    game.PressBack();
}

/// To and fro between the two cages, then restarts into the full one. Each cage is drawn, so that its pictures reach
/// the renderer.
void SwitchAndRestart(TimedGame& game, int switches, int restarts) {
    const auto arrive = [&] {
        game.Window().Step();
        game.WaitForAviary();
        game.Draw();
    };
    for (int done = 1; done <= switches; ++done) {
        // Counting from 1, the first switch goes to the second cage and every even one back to the
        // full first cage. Keep the counts even, as 10 and 190 are, to end there. A player with a
        // single cage makes at() throw.
        GameScene::instance->setCage(nullptr, DataManager::User().cages.at(done % 2)->userCageId);
        arrive();
    }
    for (int done = 0; done < restarts; ++done) {
        GlobalScene::RestartGame();
        arrive();
    }
}

}  // namespace

void Prepare(const std::filesystem::path& folder, int birds) {
    TimedGame game;
    // The player has to be stored before Start, since the game loads them from there.
    game.RememberPlayer(CreateFullCagePlayer(game.dataFolder.GetPath(), birds));
    game.Start();
    CheckFullCage(birds);
    BrowseShop(game);
    // Closed first, so that the copy is not taken from under a running game.
    game.Close();
    std::filesystem::copy(game.dataFolder.GetPath(), folder, std::filesystem::copy_options::recursive);
}

void Watch(const std::filesystem::path& folder, int birds) {
    TimedGame game;
    game.StartFrom(folder);
    game.StartTiming();
    game.Window().StepFrames(TIMED_FRAMES);
    CheckFullCage(birds);
    Report("frame", Median(game.frames));
    Report("own-share", Median(game.ownShares));
}

void Shop(const std::filesystem::path& folder, int birds) {
    TimedGame game;
    game.StartFrom(folder);
    CheckFullCage(birds);
    // Timing starts after the check, so neither the launch nor the check counts towards the
    // slowest frame.
    game.StartTiming();
    BrowseShop(game);
    Report("slowest-frame", std::ranges::max(game.frames));
}

void Endure(const std::filesystem::path& folder, int birds) {
    TimedGame game;
    game.StartFrom(folder);
    SwitchAndRestart(game, EARLY_REPEATS, EARLY_REPEATS);
    Report("early-memory", ResidentMebibytes());
    Report("early-threads", CountThreads());

    // The remaining 190 switches and 40 restarts. What the game loads just once is already in the
    // early figures, so a difference from the later ones shows growth through repetition.
    SwitchAndRestart(game, CAGE_SWITCHES - EARLY_REPEATS, RESTARTS - EARLY_REPEATS);
    CheckFullCage(birds);
    Report("memory", ResidentMebibytes());
    Report("threads", CountThreads());
}

}  // namespace bench
