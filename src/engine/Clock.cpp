/*
 * Supplies the client's time through one replaceable Clock, either the system's or a ManualClock
 * that moves only when it is advanced. Current and Use share one pointer under currentMutex, while
 * the frame time lies apart in an atomic. A ManualClock guards its moving state with its own
 * mutex: Wait sleeps on a condition, and Advance and SkipWaits wake it to test its end again.
 */
#include "engine/Clock.h"

#include <atomic>
#include <ctime>

namespace nestvale {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

class SystemClock final : public Clock {
public:
    Duration Steady() const override {
        return duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    }

    std::int64_t UtcMilliseconds() const override {
        return duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    std::int64_t LocalMilliseconds() const override {
        const std::int64_t utc = UtcMilliseconds();
        const std::time_t seconds = utc / 1000;
        std::tm local{};
        localtime_r(&seconds, &local);
        return utc + local.tm_gmtoff * 1000;
    }

    bool Wait(Duration duration, std::stop_token stop) override {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // Nothing notifies this local condition, so only the time or the stop token ends the wait.
        // The predicate stays false to send spurious wakes back to sleep.
        std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
        return !stop.stop_requested();
    }
};

std::mutex currentMutex;
std::atomic<float> deltaTime = 0;

std::shared_ptr<Clock>& CurrentClock() {
    // Never destroyed: a network thread may still ask for the time while the process ends.
    static auto* const clock = new std::shared_ptr<Clock>();
    return *clock;
}

}  // namespace

std::shared_ptr<Clock> Clock::Current() {
    const std::lock_guard lock(currentMutex);
    // The pointer is null at first and after Use(nullptr). Filling it under the lock keeps two
    // threads from making a clock each.
    if (!CurrentClock()) CurrentClock() = std::make_shared<SystemClock>();
    return CurrentClock();
}

void Clock::Use(std::shared_ptr<Clock> clock) {
    const std::lock_guard lock(currentMutex);
    CurrentClock() = std::move(clock);
}

float Clock::DeltaTime() {
    return deltaTime.load(std::memory_order_relaxed);
}

void Clock::SetDeltaTime(float seconds) {
    deltaTime.store(seconds, std::memory_order_relaxed);
}

ManualClock::ManualClock(std::int64_t utcMilliseconds, std::chrono::minutes zone)
    : startMilliseconds(utcMilliseconds), zone(zone) {}

void ManualClock::Advance(Duration duration) {
    const std::lock_guard lock(mutex);
    elapsed += duration;
    changed.notify_all();
}

void ManualClock::AdvanceSeconds(double seconds) {
    // Rounds instead of cutting off: 0.0000016 seconds become 2 microseconds, not 1.
    Advance(std::chrono::round<Duration>(std::chrono::duration<double>(seconds)));
}

void ManualClock::SkipWaits(bool skip) {
    const std::lock_guard lock(mutex);
    skipWaits = skip;
    changed.notify_all();
}

int ManualClock::WaitingThreads() const {
    const std::lock_guard lock(mutex);
    return waitingThreads;
}

Clock::Duration ManualClock::TotalWaited() const {
    const std::lock_guard lock(mutex);
    return totalWaited;
}

Clock::Duration ManualClock::Steady() const {
    const std::lock_guard lock(mutex);
    return elapsed;
}

std::int64_t ManualClock::UtcMilliseconds() const {
    // Steady takes the mutex, which is not recursive, so this must not run with the mutex held.
    return startMilliseconds + duration_cast<milliseconds>(Steady()).count();
}

std::int64_t ManualClock::LocalMilliseconds() const {
    return UtcMilliseconds() + zone.count();
}

bool ManualClock::Wait(Duration duration, std::stop_token stop) {
    std::unique_lock lock(mutex);
    totalWaited += duration;
    const Duration end = elapsed + duration;
    ++waitingThreads;
    // Waiting releases the mutex, so Advance can get in. The end was fixed beforehand: a wait of 5
    // begun at 10 ends once elapsed reaches 15, in however many steps.
    changed.wait(lock, stop, [&] { return skipWaits || elapsed >= end; });
    --waitingThreads;
    return !stop.stop_requested();
}

}  // namespace nestvale
