#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Host.h"
#include "support/TempDataFolder.h"

namespace nestvale::test {

/// Runs a host without a display on a manual clock, and does to it what a player can do to a window. Positions are in
/// screen pixels. Each action runs the frames that it takes. Nothing is drawn except for a screenshot.
class HostDriver {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;

    /// Makes the clock the current one.
    explicit HostDriver(HostOptions options = {}, std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>());

    const std::shared_ptr<ManualClock> clock;
    Host host;
    /// Runs before every frame, while the clock still stands.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

    /// One frame of this length.
    void Step(float seconds = FRAME_SECONDS);
    void StepFrames(int count);
    /// Frames until this much time has passed.
    void RunFor(float seconds, float frameSeconds = FRAME_SECONDS);
    /// Frames until the condition holds; false when it still does not after this much frame time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float longestSeconds = 10);

    /// Injects the event, and runs frames until the host has taken it.
    void Send(InputEvent event);
    void Press(Vec2 position);
    void MovePointer(Vec2 position);
    /// Where the pointer is.
    void Release();
    void Tap(Vec2 position);
    void Hold(Vec2 position, float seconds);
    /// Presses, moves evenly and releases.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
    void TurnWheel(Vec2 position, float notchesUp);
    void Type(const std::string& text);
    void PressKey(Key key, bool shift = false);
    void Minimize();
    void Restore();
    void Close();

    /// The frame as it is now. When NESTVALE_SCREENSHOTS names a folder, it is also saved there as <name>.png.
    Image Screenshot(const std::string& name);
};

/// A test with a host and a data folder of its own.
class HostFixture : public testing::Test, public TempDataFolder, public HostDriver {
protected:
    explicit HostFixture(HostOptions options = {}) : HostDriver(std::move(options)) {}
};

}  // namespace nestvale::test
