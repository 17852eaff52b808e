/*
 * Runs delayed calls, routines and tweens against one frame clock. BeginFrame has to come first,
 * as the others use its time and frame number. Ending an entry only marks it, and DropEnded erases
 * what is marked, so it must not run inside one of the loops.
 */
#include "engine/Scheduler.h"

#include "engine/Guard.h"

namespace nestvale {

void Scheduler::BeginFrame(float seconds) {
    deltaTime = seconds;
    time += seconds;
    ++frame;
}

// The loops count by index and up to the old size, because the lists grow while they are walked.
void Scheduler::RunCallsAndRoutines() {
    for (std::size_t index = 0, count = calls.size(); index < count; ++index) {
        Call& call = calls[index];
        if (!call.owner.IsAlive() || call.dueTime > time) continue;
        // Marked as made before it runs, with the action moved out, because an action that adds a
        // call may move the vector and leave this reference dangling.
        call.owner = {};
        Guard("A delayed call", Action(std::move(call.action)));
    }
    for (std::size_t index = 0, count = routines.size(); index < count; ++index) {
        // StartRoutine has already stepped a routine in its first frame.
        if (routines[index]->firstFrame != frame) StepRoutine(*routines[index], deltaTime);
    }
}

void Scheduler::RunTweens() {
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        Tween& tween = *tweens[index];
        if (!Guard("A tween", [&] { tween.Step(deltaTime); })) tween.Stop();
    }
}

void Scheduler::DropEnded() {
    std::erase_if(calls, [](const Call& call) { return !call.owner.IsAlive(); });
    std::erase_if(routines, [](const auto& running) { return !running->owner.IsAlive() || running->routine.IsDone(); });
    for (const auto& tween : tweens) {
        if (!tween->IsRunning()) tween->Stop();
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

void Scheduler::AddCall(const Tracked& owner, float seconds, Action action) {
    // At time 2, a delay of 0.5 falls due at 2.5 and runs in the first frame that reaches it, if
    // the owner still lives.
    calls.push_back({owner.GetLifetime(), time + seconds, std::move(action)});
}

void Scheduler::CancelCalls(const Tracked& owner) {
    for (Call& call : calls) {
        if (call.owner == owner.GetLifetime()) call.owner = {};
    }
}

void Scheduler::StartRoutine(const Tracked& owner, Routine routine) {
    routines.emplace_back(new RunningRoutine{owner.GetLifetime(), frame, std::move(routine)});
    // The initial wait is over at once, so the routine runs to its first co_yield before this
    // returns.
    StepRoutine(*routines.back(), 0);
}

void Scheduler::StopRoutines(const Tracked& owner) {
    for (const auto& running : routines) {
        if (running->owner == owner.GetLifetime()) running->owner = {};
    }
}

void Scheduler::StepRoutine(RunningRoutine& running, float seconds) {
    if (!running.owner.IsAlive()) return;
    // A routine that fails loses its owner and is dropped like a stopped one.
    if (!Guard("A routine", [&] { running.routine.Step(seconds); })) running.owner = {};
}

Tween& Scheduler::AddTween(std::unique_ptr<Tween> tween) {
    return *tweens.emplace_back(std::move(tween));
}

}  // namespace nestvale
