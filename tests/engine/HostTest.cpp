/*
 * Checks how the host passes on input and handles pause, resume and quit. A listener logs each
 * pointer event as the widgets receive it, and in its update it logs the touch and back key as the
 * game reads them. The host's pause and quit events go into the same list, so one comparison shows
 * the order across all of them.
 */
#include <gmock/gmock.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Overlay.h"
#include "engine/SettingsStore.h"
#include "support/HostFixture.h"

namespace nestvale {
namespace {

using testing::ElementsAre;
using Kind = InputEvent::Type;

/// Writes down the input as the widgets get it (in capitals) and as the game reads it.
class Listener : public Overlay {
public:
    std::vector<std::string> heard;
    bool keepsBack = false;

private:
    bool OnInput(const InputEvent& event) override {
        if (event.type == Kind::PointerDown) heard.push_back("DOWN");
        if (event.type == Kind::PointerUp) heard.push_back("UP");
        return keepsBack;
    }

    void Update() override {
        // Indexed by the number of the touch phase, so the names must stay in the order of that
        // enum.
        constexpr std::array PHASES{"began", "moved", "stationary", "ended", "canceled"};
        if (const auto touch = Input::GetTouch())
            heard.push_back(fmt::format("{} {}", PHASES.at(int(touch->phase)), touch->position.x));
        if (Input::WasBackPressed()) heard.push_back("back");
    }

    void Draw(DrawList&) override {}
};

class HostTest : public test::HostFixture {
protected:
    // The listener is declared below but is built before this body runs, so the handlers can be
    // tied to it here.
    HostTest() {
        host.onPause += Bind(listener, [this](bool paused) { listener->heard.push_back(paused ? "pause" : "resume"); });
        host.onQuit += Bind(listener, [this] { listener->heard.push_back("quit"); });
    }

    const Ref<Listener> listener = GameObject::Create()->AddComponent<Listener>();
};

TEST_F(HostTest, SpreadsAFastGestureOverFrames) {
    // All six events arrive before the first frame. The press, the two moves together and the
    // release each get a frame of their own, so the game misses no phase. The move to 4 has no
    // pointer down and leaves no trace.
    const std::pair<Kind, float> burst[] = {{Kind::PointerDown, 1}, {Kind::PointerMove, 2}, {Kind::PointerMove, 3},
                                            {Kind::PointerUp, 3},   {Kind::PointerMove, 4}, {Kind::PointerDown, 5}};
    for (const auto& [type, x] : burst) host.Inject({.type = type, .position = {x, 0}});
    StepFrames(5);
    EXPECT_THAT(listener->heard,
                ElementsAre("DOWN", "began 1", "moved 3", "ended 3", "UP", "DOWN", "began 5", "stationary 5"));
}

TEST_F(HostTest, TheBackKeyLastsOneFrameUnlessTheWidgetsKeepIt) {
    PressKey(Key::Back);
    Step();
    // Returning true from OnInput keeps the key from the game, so the second press adds no "back".
    listener->keepsBack = true;
    PressKey(Key::Back);
    EXPECT_THAT(listener->heard, ElementsAre("back"));
}

TEST_F(HostTest, InTheBackgroundOnlyTheHeartbeatRuns) {
    int beats = 0;
    host.onHeartbeat += Unowned([&] { ++beats; });
    // Neither restoring a window that is not minimized nor minimizing it twice raises an event.
    Restore();
    Press({1, 0});
    Minimize();
    Minimize();
    const double timeAtPause = host.GetTime();
    Tap({2, 0});
    RunFor(10, 1);
    EXPECT_EQ(beats, 10);
    EXPECT_EQ(host.GetTime(), timeAtPause);

    // The minute spent away must not be added to the game's time when it resumes.
    clock->AdvanceSeconds(60);
    Restore();
    EXPECT_LT(host.GetTime(), timeAtPause + 0.5);
    // The tap in the background is not heard, and the touch held at the pause ends as canceled.
    EXPECT_THAT(listener->heard, ElementsAre("DOWN", "began 1", "pause", "resume", "canceled 1"));
}

TEST_F(HostTest, ClosingPausesThenQuitsAndSavesTheSettings) {
    // Set during the quit itself, so the value survives only if the settings are saved after the
    // quit handlers.
    host.onQuit += Unowned([] { SettingsStore::SetInt("coins", 12); });
    Close();
    Step();
    EXPECT_TRUE(host.HasQuit());
    EXPECT_THAT(listener->heard, ElementsAre("pause", "quit"));
    // Reads the store again, so that the 12 does not come from memory.
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("coins"), 12);
}

}  // namespace
}  // namespace nestvale
