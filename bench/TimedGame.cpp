/*
 * Steps the whole game and times its frames through two hooks of the window: the one before a
 * frame notes the start, the one after it draws the frame and stores both durations. The game must
 * be running before StartTiming is called.
 */
#include "TimedGame.h"

#include "Meter.h"

namespace bench {

using namespace nestvale;

// The local server keeps the real time, so the game's clock sets out from there.
TimedGame::TimedGame() : GameDriver(std::make_shared<ManualClock>(Clock::Current()->UtcMilliseconds()), {}) {}

void TimedGame::StartFrom(const std::filesystem::path& folder) {
    using Options = std::filesystem::copy_options;
    std::filesystem::copy(folder, dataFolder.GetPath(), Options::recursive | Options::overwrite_existing);
    Launch();
    Window().host.OpenWindow();
    WaitForAviary();
}

void TimedGame::StartTiming() {
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        Window().Step();
        Draw();
    }
    // The driver's own hook is kept and runs before the clock is read, so its wait is not counted.
    Window().beforeFrame = [this, waitForNetwork = Window().beforeFrame] {
        waitForNetwork();
        frameStart = Now();
    };
    Window().afterFrame = [this] {
        Window().host.ComposeFrame();
        // Taken between composing and presenting, so it is part of the total stored below at the
        // same index.
        ownShares.push_back(Now() - frameStart);
        Present();
        frames.push_back(Now() - frameStart);
    };
}

void TimedGame::Draw() {
    Window().host.ComposeFrame();
    Present();
}

void TimedGame::Present() {
    Window().host.PresentFrame();
    FinishDrawing();
}

}  // namespace bench
