#pragma once

#include <any>
#include <memory>

#include "engine/Event.h"
#include "util/Updateable.h"

namespace nestvale {

using TimerCompleteHandler = Action;

/// Counts seconds of frame time and raises an event once more than its length has passed. Its owner holds it by
/// shared_ptr, and it ticks only while it is registered with the scene (SceneLoop::AddUpdateable). Main thread only.
class Timer final : public Updateable {
public:
    explicit Timer(float seconds, bool isLooping = false, bool isPlay = true);

    /// A looping timer of one second with its handler, as the countdowns use.
    static std::shared_ptr<Timer> EverySecond(TimerCompleteHandler handler);

    /// Goes on from where the count stood.
    void start() { isPlay = true; }
    void pause() { isPlay = false; }
    void reset() { secondsPassed = 0; }
    bool isRuning() const { return isPlay; }
    /// Makes the next counting tick complete.
    void setCompleted() { secondsPassed = seconds + 1; }
    /// Takes the timer off the running scene and stops it.
    void Dispose();

    void Update() override;

    /// The length of one count; a timer with 0 or less is idle.
    float seconds;
    float secondsPassed = 0;
    /// The owner's attachment.
    std::any data;
    Event<> updateTimerHandler;
    Event<> completeTimerHandler;

private:
    bool isLooping;
    bool isPlay;
};

}  // namespace nestvale
