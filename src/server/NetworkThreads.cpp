/*
 * Runs each piece of network work on its own thread and counts the activities that are still open.
 * Start adds a thread to a shared list and clears out finished ones, while StopAll takes the whole
 * list and joins it. An Activity is a shared pointer whose deleter lowers the count and wakes
 * WaitUntilIdle. One mutex guards the list and both counters.
 */
#include "server/NetworkThreads.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/Log.h"

namespace nestvale::NetworkThreads {
namespace {

// The thread is declared last, so it is destroyed, and thereby joined, while the flag that it sets
// still exists.
struct Thread {
    std::atomic<bool> finished = false;
    std::jthread thread;
};

struct State {
    std::mutex mutex;
    // A list, because each worker keeps a reference to its own element, which must stay put when
    // others are added or removed, or when the list is moved.
    std::list<Thread> threads;
    int activities = 0;
    std::uint64_t activitiesBegun = 0;
    std::condition_variable idle;
};

State& GetState() {
    // Never destroyed: a client that is destroyed while the process ends still gives back its activities.
    static State* const state = [] {
        std::atexit(&StopAll);
        return new State();
    }();
    return *state;
}

// Empties the list under the lock but leaves the joining to the caller, without it: a worker may
// need the lock to start a thread or end an activity.
std::list<Thread> TakeThreads() {
    const std::lock_guard lock(GetState().mutex);
    return std::exchange(GetState().threads, {});
}

void EndActivity(State* state) {
    const std::lock_guard lock(state->mutex);
    if (--state->activities == 0) state->idle.notify_all();
}

}  // namespace

void Start(std::function<void(std::stop_token)> work) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.threads.remove_if([](const Thread& old) { return old.finished.load(); });

    Thread& added = state.threads.emplace_back();
    added.thread = std::jthread([&added, work = std::move(work)](std::stop_token stop) mutable {
        try {
            work(stop);
        } catch (const std::exception& failure) {
            Log::Error(failure);
        }
        work = nullptr;  // what it holds may take the lock, and a finished thread is joined under that lock
        added.finished = true;
    });
}

void StopAll() {
    // A worker may start one more thread before it sees the stop.
    for (auto threads = TakeThreads(); !threads.empty(); threads = TakeThreads()) {
        // All are asked to stop before the first is joined, so they wind down side by side.
        for (Thread& running : threads) running.thread.request_stop();
        threads.clear();
    }
}

Activity BeginActivity() {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    ++state.activities;
    ++state.activitiesBegun;
    // Copies share one count, and the last to go runs EndActivity. The pointer does not own the
    // state.
    return Activity(&state, &EndActivity);
}

std::uint64_t CountActivities() {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    return state.activitiesBegun;
}

int CountOpenActivities() {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    return state.activities;
}

bool WaitUntilIdle(std::chrono::milliseconds limit) {
    State& state = GetState();
    std::unique_lock lock(state.mutex);
    // The count is checked before waiting, so with nothing open this returns at once. The lock is
    // given up while waiting, which lets EndActivity in.
    return state.idle.wait_for(lock, limit, [&] { return state.activities == 0; });
}

}  // namespace nestvale::NetworkThreads
