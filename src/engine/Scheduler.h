#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Callback.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace nestvale {

/// Keeps the frame time and all that waits for it: delayed calls, routines and tweens. Each may start or stop others
/// while it runs, so an entry that has ended is only marked, and dropped between frames.
class Scheduler {
public:
    void BeginFrame(float seconds);
    void RunCallsAndRoutines();
    void RunTweens();
    void DropEnded();

    void AddCall(const Tracked& owner, float seconds, Action action);
    void CancelCalls(const Tracked& owner);
    void StartRoutine(const Tracked& owner, Routine routine);
    void StopRoutines(const Tracked& owner);
    Tween& AddTween(std::unique_ptr<Tween> tween);
    std::span<const std::unique_ptr<Tween>> GetTweens() const { return tweens; }

private:
    struct Call {
        Lifetime owner;  ///< emptied when the call is made or cancelled
        double dueTime;
        Action action;
    };

    struct RunningRoutine {
        Lifetime owner;  ///< emptied when the routine is stopped
        std::uint64_t firstFrame;
        Routine routine;
    };

    static void StepRoutine(RunningRoutine& running, float seconds);

    std::vector<Call> calls;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<std::unique_ptr<Tween>> tweens;
    double time = 0;
    float deltaTime = 0;
    std::uint64_t frame = 0;
};

}  // namespace nestvale
