#include "util/Timer.h"

#include "engine/Clock.h"
#include "util/SceneLoop.h"

namespace nestvale {

Timer::Timer(float seconds, bool isLooping, bool isPlay) : seconds(seconds), isLooping(isLooping), isPlay(isPlay) {}

std::shared_ptr<Timer> Timer::EverySecond(TimerCompleteHandler handler) {
    auto timer = std::make_shared<Timer>(1.0f, true);
    timer->completeTimerHandler += std::move(handler);
    return timer;
}

void Timer::Dispose() {
    isPlay = false;  // first, because the scene may be the last holder
    SceneLoop::Current()->RemoveUpdateable(*this);
}

void Timer::Update() {
    if (seconds <= 0 || !isPlay) return;
    updateTimerHandler();
    secondsPassed += Clock::DeltaTime();
    if (secondsPassed <= seconds) return;

    // Settled before the event, so that a handler can begin a new count.
    if (isLooping) {
        secondsPassed = 0;
    } else {
        isPlay = false;
    }
    completeTimerHandler();
}

}  // namespace nestvale
