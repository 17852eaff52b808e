/*
 * Holds the one current loop and runs its frames: first the registered updateables, then the
 * posted steps. Posting touches only temporaryRunnable, under queueMutex; RunPostedSteps swaps
 * that queue into RunnableList and runs it without the lock. UpdateableList and RunnableList have
 * no lock, so they belong to the thread that calls Update.
 */
#include "util/SceneLoop.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "util/StepFailure.h"

namespace nestvale {
namespace {

std::mutex currentMutex;
std::shared_ptr<SceneLoop> current;
Action onStepFailure;

}  // namespace

std::shared_ptr<SceneLoop> SceneLoop::Current() {
    const std::lock_guard lock(currentMutex);
    if (!current) current = std::make_shared<SceneLoop>();
    return current;
}

std::shared_ptr<SceneLoop> SceneLoop::Begin() {
    std::shared_ptr<SceneLoop> previous;  // released outside the lock: what it holds may post as it goes
    const std::lock_guard lock(currentMutex);
    previous = std::exchange(current, std::make_shared<SceneLoop>());
    return current;
}

void SceneLoop::RunOnMainThread(Action run) {
    const std::lock_guard lock(queueMutex);
    // Only the waiting queue is searched, so a step that is already running can post itself again
    // for the next frame.
    if (std::ranges::find(temporaryRunnable, run) == temporaryRunnable.end())
        temporaryRunnable.push_back(std::move(run));
}

void SceneLoop::AddUpdateable(std::shared_ptr<Updateable> updateable) {
    if (!updateable) throw std::invalid_argument("there is no updateable to add");
    UpdateableList.push_back(std::move(updateable));
}

// Matches by address and removes one entry, so an updateable added twice still ticks once.
void SceneLoop::RemoveUpdateable(const Updateable& updateable) {
    const auto found =
        std::ranges::find_if(UpdateableList, [&](const auto& held) { return held.get() == &updateable; });
    if (found != UpdateableList.end()) UpdateableList.erase(found);
}

void SceneLoop::CleareRunnables() {
    UpdateableList.clear();
    RunnableList.clear();
    // Declared before the lock, so the steps are destroyed after its release and their destructors
    // may post without a deadlock.
    std::deque<Action> dropped;
    const std::lock_guard lock(queueMutex);
    dropped.swap(temporaryRunnable);
}

void SceneLoop::Update() {
    TickUpdateables();
    RunPostedSteps();
}

void SceneLoop::TickUpdateables() {
    // By position and through a copy, because a tick may add and remove updateables, itself included.
    for (std::size_t position = 0; position < UpdateableList.size(); ++position) {
        const std::shared_ptr<Updateable> updateable = UpdateableList[position];
        updateable->Update();
    }
}

void SceneLoop::RunPostedSteps() {
    {
        const std::lock_guard lock(queueMutex);
        RunnableList.swap(temporaryRunnable);
    }
    while (!RunnableList.empty()) {
        // Moved out first, so that the step survives its own call to CleareRunnables, which
        // empties the list and so ends the loop.
        const Action run = std::move(RunnableList.front());
        RunnableList.pop_front();
        try {
            run();
        } catch (const std::exception& failure) {
            Log::Error(failure);
            onStepFailure();
        }
    }
}

void SetStepFailureHandler(Action handler) {
    onStepFailure = std::move(handler);
}

void RunOnMainThread(Action run) {
    SceneLoop::Current()->RunOnMainThread(std::move(run));
}

}  // namespace nestvale
