// A player who touches whatever there is, at random, while the server delays and reorders its answers. Nothing may
// crash or log an unexpected error, some way must always lead back to the aviary, and after the last sync the server
// must hold what the game shows.
//
// NESTVALE_RANDOM_SEED plays that one seed at both levels; NESTVALE_RANDOM_ACTIONS sets the actions of each round.

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <random>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "creature/BirdController.h"
#include "data/DataManager.h"
#include "engine/Device.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widgets.h"
#include "rules/BreedManager.h"
#include "screens/social/Chat.h"
#include "shell/GameScene.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/LayoutManager.h"
#include "shell/dialog/Loading.h"
#include "shell/dialog/LoadingBlack.h"
#include "support/game/Holdings.h"
#include "support/game/Journey.h"
#include "util/Global.h"

namespace nestvale::test {
namespace {

using backend::Id;

constexpr int LOW_LEVEL = 2, HIGH_LEVEL = 40;
constexpr Id BUDGIE = 11, LOVEBIRD = 21, MACAW = 41, OWL = 61, PRODUCER = 361, LANTERN = 381, SUNFLOWERS = 502;
/// Each round's, in the normal runs: 3,000 in all, which take the address sanitizer's build about five minutes one
/// after another. NESTVALE_RANDOM_ACTIONS=16667 plays 100,000.
constexpr int ACTIONS = 500;
/// After so many actions the player must find the way back to the aviary.
constexpr int WAY_HOME_EVERY = 50;
/// Presses of the back key or of a dialog's way out.
constexpr int MOST_STEPS_HOME = 12;
constexpr float LONGEST_LOADING_SECONDS = 90;
constexpr std::size_t RECENT_DEEDS = 30;
constexpr const char* SHOP = "Shop Button";
constexpr const char* SKIP_COURTSHIP = "Skip Breeding Button";
/// What brings the hidden HUD back: the ends of an advertisement, of the breeding animation and of the full screen. The
/// full screen's button comes last: it is in reach during a courtship too, and pressing it would never end that.
constexpr const char* HUD_RESTORERS[] = {"Close Ad", "Close Video", SKIP_COURTSHIP, "Full Screen Btn"};

struct Round {
    int level;
    std::uint32_t seed;
};

void PrintTo(const Round& round, std::ostream* out) {
    *out << "seed " << round.seed << " at level " << round.level;
}

std::optional<long> NumberFromEnvironment(const char* name) {
    const char* const value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::stol(value);
}

std::vector<Round> Rounds() {
    if (const auto seed = NumberFromEnvironment("NESTVALE_RANDOM_SEED")) {
        return {{LOW_LEVEL, static_cast<std::uint32_t>(*seed)}, {HIGH_LEVEL, static_cast<std::uint32_t>(*seed)}};
    }
    return {{LOW_LEVEL, 1}, {LOW_LEVEL, 2}, {LOW_LEVEL, 3}, {HIGH_LEVEL, 4}, {HIGH_LEVEL, 5}, {HIGH_LEVEL, 6}};
}

int ActionsPerRound() {
    return static_cast<int>(NumberFromEnvironment("NESTVALE_RANDOM_ACTIONS").value_or(ACTIONS));
}

/// The names of the buttons that leave a dialog, in the order in which a player who wants out tries them.
constexpr const char* WAYS_OUT[] = {"Close", "Back", "Cancel", "Close Ad", "Close Video", "Ok", "Finish", "Skip"};

const std::string TEXTS[] = {
    "Pip", "Ёжик", "  ", "A very long name that goes on and on and on", "{0} %s %n \\ \" ' <b> &amp;", "12345", "Zoë 🐦",
};

class RandomPlayer : public Journey, public testing::WithParamInterface<Round> {
protected:
    RandomPlayer() : random(GetParam().seed) {
        Device::SetUrlOpener([](const std::string&) { return true; });
    }
    ~RandomPlayer() override { Device::SetUrlOpener({}); }

    void Play(int actions) {
        server.DelayAnswers(GetParam().seed);
        StartAsPlayer(GetParam().level, [this](Id me) { Equip(me); });
        for (int action = 0; action < actions && !HasFailure(); ++action) {
            index = action;
            Attempt([&] { PlayOne(); });
            recent.push_back(deed);
            if (recent.size() > RECENT_DEEDS) recent.pop_front();
            if (!HasFailure() && (action + 1) % WAY_HOME_EVERY == 0) Attempt([&] { GoHome(); });
        }
        if (!HasFailure()) {
            index = actions;
            Attempt([&] { FinalSync(); });
        }
        if (!HasFailure()) Attempt([&] { ExpectServerHoldsWhatTheGameShows(); });
        if (HasFailure()) ReportRepeat();
    }

    using Deed = void (RandomPlayer::*)();
    struct Action {
        int weight;
        Deed deed;
    };

    /// The rich player has birds of every stage, two cages and a stocked inventory.
    void Equip(Id me) {
        using backend::Gender, backend::Place, backend::Stage;
        if (GetParam().level < HIGH_LEVEL) return;
        const Id second = server.AddCage(me);
        server.AddBird(me, BUDGIE, Gender::Male, Stage::Adult, Place::Cage, second);
        server.AddBird(me, BUDGIE, Gender::Female, Stage::Adult, Place::Cage, second);
        server.AddBird(me, LOVEBIRD, Gender::Female, Stage::Egg);
        server.AddBird(me, OWL, Gender::Male, Stage::Teen);
        server.AddBird(me, MACAW, Gender::Male, Stage::Adult, Place::Inventory);
        for (const Id item : {SUNFLOWERS, PRODUCER, LANTERN}) server.AddItem(me, item, Place::Inventory);
        server.EditPlayer(me, [](backend::Player& player) {
            player.coins = 200000;
            player.feathers = 2000;
        });
    }

    void Attempt(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        if (HasFailure()) return;
        if (!IsRunning()) {
            deed = "start again after the game quit";
            try {
                Reopen();
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what();
            }
        }
    }

    void ReportRepeat() {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        ADD_FAILURE() << fmt::format(
            "Seed {} at level {} failed at action {} ({}), after: {}. Repeat it with NESTVALE_RANDOM_SEED={} "
            "NESTVALE_RANDOM_ACTIONS={} --gtest_filter='{}.{}'",
            GetParam().seed, GetParam().level, index, deed, fmt::join(recent, "; "), GetParam().seed, index + 1,
            test.test_suite_name(), test.name());
    }

    void PlayOne() {
        static constexpr Action ACTIONS_BY_WEIGHT[] = {
            {40, &RandomPlayer::TapAButton},   {8, &RandomPlayer::TapAnywhere}, {10, &RandomPlayer::TapTheCage},
            {3, &RandomPlayer::HoldSomewhere}, {6, &RandomPlayer::DragTheCage}, {4, &RandomPlayer::DragAnywhere},
            {5, &RandomPlayer::ScrollAList},   {6, &RandomPlayer::PressBack},   {4, &RandomPlayer::TypeSomething},
            {6, &RandomPlayer::WaitAWhile},    {1, &RandomPlayer::LetTimePass}, {2, &RandomPlayer::MinimizeBriefly},
            {1, &RandomPlayer::MinimizeLong},  {1, &RandomPlayer::Restart},
        };
        int total = 0;
        for (const Action& action : ACTIONS_BY_WEIGHT) total += action.weight;
        int draw = Between(0, total - 1);
        for (const Action& action : ACTIONS_BY_WEIGHT) {
            if ((draw -= action.weight) < 0) return (this->*action.deed)();
        }
    }

    // Chance

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    bool OneIn(int chances) { return Between(0, chances - 1) == 0; }
    Key AnyKey() { return static_cast<Key>(Between(static_cast<int>(Key::Enter), static_cast<int>(Key::Paste))); }
    Vec2 AnyPoint() { return {Between(0.0f, Screen::BOUNDS.Size().x - 1), Between(0.0f, Screen::BOUNDS.Size().y - 1)}; }

    /// The point at which a finger reaches one of them, drawn at random; none when none can be reached.
    template <typename T>
    std::optional<Vec2> ReachAny(std::vector<Ref<T>> candidates, std::string* name = nullptr) {
        constexpr int MOST_TRIES = 12;
        for (int tries = 0; tries < MOST_TRIES && !candidates.empty(); ++tries) {
            const auto chosen = candidates.begin() + Between(0, static_cast<int>(candidates.size()) - 1);
            if (const auto point = Target(*chosen).FindTouchPoint()) {
                if (name) *name = ObjectOf(**chosen).GetPath();
                return point;
            }
            candidates.erase(chosen);
        }
        return std::nullopt;
    }

    static const GameObject& ObjectOf(const GameObject& object) { return object; }
    static const GameObject& ObjectOf(const Component& component) { return component.GetObject(); }

    /// Those below the dialog on top, which alone takes touches; all of them when none is open.
    template <typename T>
    std::vector<Ref<T>> FindTouchable() {
        std::vector<Ref<T>> found = FindAllActive<T>();
        if (const Ref<GameObject> top = TopDialog()) {
            std::erase_if(found, [&](const Ref<T>& each) { return !each->GetObject().IsWithin(*top); });
        }
        return found;
    }

    static Ref<GameObject> TopDialog() {
        for (const Ref<Dialog>& dialog : FindAllActive<Dialog>()) {
            if (dialog->IsOpen) return dialog->GetObject().GetParent();
        }
        return nullptr;
    }

    // The actions

    void TapAButton() {
        std::string name;
        const std::optional<Vec2> point = ReachAny(FindTouchable<ui::Button>(), &name);
        TapReached(point, name);
    }

    /// What was in reach, or else anywhere.
    void TapReached(const std::optional<Vec2>& point, const std::string& name) {
        if (!point) return TapAnywhere();
        deed = "tap " + name;
        Window().Tap(*point);
        Settle();
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        deed = fmt::format("tap at ({:.0f}, {:.0f})", point.x, point.y);
        Window().Tap(point);
        Settle();
    }

    std::optional<Vec2> ReachTheCage(std::string& name) {
        const DataManager& data = DataManager::GetInstanse();
        std::vector<Ref<GameObject>> things = data.itemObjects;
        std::ranges::copy(data.dirts, back_inserter(things));
        for (const Ref<BirdController>& bird : data.birdObjects) {
            if (bird) things.push_back(bird->getGameObject());
        }
        std::erase_if(things, [](const Ref<GameObject>& thing) { return !thing; });
        return ReachAny(things, &name);
    }

    void TapTheCage() {
        std::string name;
        const std::optional<Vec2> point = ReachTheCage(name);
        TapReached(point, name);
    }

    void HoldSomewhere() {
        std::string name = "somewhere";
        const Vec2 point = OneIn(2) ? ReachTheCage(name).value_or(AnyPoint()) : AnyPoint();
        const float seconds = Between(0.3f, 2.5f);
        deed = fmt::format("hold {} for {:.1f} s", name, seconds);
        Window().Hold(point, seconds);
        Settle();
    }

    void DragTheCage() {
        std::string name;
        const auto from = ReachTheCage(name);
        if (!from) return DragAnywhere();
        const Vec2 to = AnyPoint();
        deed = fmt::format("drag {} to ({:.0f}, {:.0f})", name, to.x, to.y);
        Window().Drag(*from, to, Between(0.1f, 1.5f));
        Settle();
    }

    void DragAnywhere() {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        deed = fmt::format("drag from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x, to.y);
        Window().Drag(from, to, Between(0.05f, 1.0f));
        Settle();
    }

    void ScrollAList() {
        std::string name;
        const auto point = ReachAny(FindTouchable<ui::ScrollView>(), &name);
        if (!point) return DragAnywhere();
        if (OneIn(2)) {
            const float notches = static_cast<float>(Between(-6, 6));
            deed = fmt::format("turn the wheel {} over {}", notches, name);
            Window().TurnWheel(*point, notches);
        } else {
            const Vec2 by = {Between(-300.0f, 300.0f), Between(-300.0f, 300.0f)};
            deed = fmt::format("drag {} by ({:.0f}, {:.0f})", name, by.x, by.y);
            Window().Drag(*point, *point + by, Between(0.05f, 0.6f));
        }
        Settle();
    }

    void PressBack() {
        deed = "press the back key";
        GameDriver::PressBack();
    }

    void TypeSomething() {
        std::string name;
        const auto point = ReachAny(FindTouchable<ui::TextInput>(), &name);
        if (!point) return PressBack();
        const std::string& text = TEXTS[Between(0, static_cast<int>(std::size(TEXTS)) - 1)];
        deed = fmt::format("type \"{}\" into {}", text, name);
        Window().Tap(*point);
        if (ui::TextInput::GetFocused()) {
            if (OneIn(2)) {
                Window().PressKey(Key::SelectAll);
                Window().PressKey(Key::Backspace);
            }
            Window().Type(text);
            for (int presses = Between(0, 3); presses > 0; --presses) Window().PressKey(AnyKey(), OneIn(3));
        }
        Settle();
    }

    void WaitAWhile() {
        const float seconds = Between(0.05f, 3.0f);
        deed = fmt::format("wait {:.2f} s", seconds);
        Wait(seconds);
        Settle();
    }

    void LetTimePass() {
        const int minutes = Between(1, 20);
        deed = fmt::format("let {} min pass", minutes);
        FastForward(std::chrono::minutes(minutes));
    }

    void MinimizeBriefly() {
        const float seconds = Between(1.0f, 25.0f);
        deed = fmt::format("minimise for {:.0f} s", seconds);
        Minimize(Seconds(seconds));
    }

    void MinimizeLong() {
        const float seconds = OneIn(2) ? Between(31.0f, 120.0f) : Between(120.0f, 8 * 3600.0f);
        deed = fmt::format("minimise for {:.0f} s", seconds);
        Minimize(Seconds(seconds));
    }

    /// A minimised game draws no frames, so its clock leaps at once past the time-outs of the exchanges in flight. The
    /// server's delays are shorter than those, and end first.
    void Minimize(Seconds away) {
        WaitUntil([this] { return !server.IsHolding(); });
        MinimizeFor(away);
    }

    void Restart() {
        const float seconds = OneIn(3) ? 0 : Between(1.0f, 10 * 3600.0f);
        deed = fmt::format("restart after {:.0f} s", seconds);
        if (OneIn(2)) WaitUntil([this] { return !server.IsHolding(); });  // else what is in flight is lost
        Reopen(Seconds(seconds));
    }

    // The way home

    static bool IsLoading() {
        const Ref<GameScene> scene = GameScene::instance;
        return !scene || !scene->loadingDialog || scene->loadingDialog->isOpen || !IsAviaryOnScreen();
    }

    /// Back key first, then the dialog's own ways out, until the player's own aviary shows with no dialog open.
    void GoHome() {
        deed = "find the way back to the aviary";
        for (int step = 0; step < MOST_STEPS_HOME; ++step) {
            // The start waits for the player to answer its alerts.
            WaitUntil([this] { return !IsLoading() || !OpenDialogs().empty(); }, LONGEST_LOADING_SECONDS);
            Settle();
            const std::vector<std::string> before = OpenDialogs();
            if (before.empty()) {
                if (!CanTap(SHOP)) {
                    if (TapAnyOf(HUD_RESTORERS)) continue;
                    // The chat covers the end of the full screen; the back key closes it.
                    GameScene::instance->chatScript->isOpen ? GameDriver::PressBack() : Wait(1);
                    continue;
                }
                if (Global::currentViewMode != Global::viewModeFriend) return;
                Tap(SHOP);  // at a friend's it leads home
                continue;
            }
            GameDriver::PressBack();
            Wait(0.5f);
            if (OpenDialogs() == before && !TapAWayOut()) Wait(1);
        }
        SaveFailureFrame();
        throw std::runtime_error(
            fmt::format("No way leads back to the aviary from {}{}: {}; tool {}, courtship {}, {}, breeding {}",
                        OpenDialogs(), Global::currentViewMode == Global::viewModeFriend ? " at a friend's" : "",
                        Target(SHOP).WhyUnreachable(), static_cast<int>(GameScene::gameMode), IsVisible("Courtship"),
                        CanTap(SKIP_COURTSHIP) ? "skip reachable" : Target(SKIP_COURTSHIP).WhyUnreachable(),
                        BreedManager::GetInstance().isBreeding));
    }

    void SaveFailureFrame() {
        const std::filesystem::path folder = Resources::GetShareFolder().parent_path().parent_path() / "screens";
        std::filesystem::create_directories(folder);
        Window().host.CaptureFrame().SavePng(
            folder / fmt::format("failure-random-{}-{}.png", GetParam().level, GetParam().seed));
    }

    bool TapAWayOut() {
        const Ref<GameObject> top = TopDialog();
        if (!top) return false;
        for (const char* name : WAYS_OUT) {
            if (TapIfReachable({top, name})) return true;
        }
        return false;
    }

    template <std::size_t N>
    bool TapAnyOf(const char* const (&names)[N]) {
        return std::ranges::any_of(names, [this](const char* name) { return TapIfReachable(name); });
    }

    bool TapIfReachable(const Target& target) {
        const auto point = target.FindTouchPoint();
        if (!point) return false;
        Window().Tap(*point);
        Settle();
        return true;
    }

    // The reckoning

    void FinalSync() {
        GoHome();
        deed = "the final sync";
        server.DelayAnswers(std::nullopt);
        WaitUntil([this] { return !server.IsHolding(); });
        MinimizeFor(5s);
        WaitUntil([] { return !IsLoading(); }, LONGEST_LOADING_SECONDS);
        Settle();
    }

    void ExpectServerHoldsWhatTheGameShows() {
        const Holdings shown = ShownHoldings();
        ExpectSameHoldings(HeldHoldings(ServerPlayer(), shown.cage, worldClock->UtcSeconds()), shown);
    }

    std::mt19937 random;
    /// What the player did last, oldest first.
    std::deque<std::string> recent;
    int index = 0;
    std::string deed = "start";
};

TEST_P(RandomPlayer, FindsNoCrashNoDeadEndAndNoLoss) {
    Play(ActionsPerRound());
}

// The way back must end a courtship by its own button, not toggle the full screen until it gives up.
TEST_P(RandomPlayer, FindsTheWayBackFromACourtship) {
    if (GetParam().seed != Rounds().front().seed) GTEST_SKIP() << "The first round shows it";
    StartAsPlayer(GetParam().level);
    StartCourtship();
    ASSERT_TRUE(IsVisible(SKIP_COURTSHIP));

    GoHome();
    EXPECT_TRUE(CanTap(SHOP));
    EXPECT_FALSE(IsVisible("Courtship"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, testing::ValuesIn(Rounds()), [](const auto& round) {
    return fmt::format("Level{}Seed{}", round.param.level, round.param.seed);
});

}  // namespace
}  // namespace nestvale::test
