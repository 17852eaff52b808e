#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>

namespace nestvale {

/// The one source of time of the client. Every operation may be called from any thread.
class Clock {
public:
    using Duration = std::chrono::microseconds;

    virtual ~Clock() = default;

    /// The clock in use: the system's, unless a test has put in its own.
    static std::shared_ptr<Clock> Current();
    /// Replaces the clock; null brings the system's back.
    static void Use(std::shared_ptr<Clock> clock);

    /// Seconds that the current frame lasts, as the host set them when it began the frame.
    static float DeltaTime();
    static void SetDeltaTime(float seconds);

    /// Time since an arbitrary moment; it never goes back.
    virtual Duration Steady() const = 0;
    /// Milliseconds since 1970, UTC.
    virtual std::int64_t UtcMilliseconds() const = 0;
    /// What a wall clock in the player's time zone shows, as milliseconds since 1970.
    virtual std::int64_t LocalMilliseconds() const = 0;
    /// Blocks the calling thread. False when the wait was stopped before its end.
    virtual bool Wait(Duration duration, std::stop_token stop = {}) = 0;

    std::int64_t UtcSeconds() const { return UtcMilliseconds() / 1000; }
};

/// A clock that moves only when told to, so that a test plays a day in a second and repeats exactly.
class ManualClock final : public Clock {
public:
    static constexpr std::int64_t DEFAULT_START_MILLISECONDS = 1'780'000'000'000;

    explicit ManualClock(std::int64_t utcMilliseconds = DEFAULT_START_MILLISECONDS, std::chrono::minutes zone = {});

    void Advance(Duration duration);
    void AdvanceSeconds(double seconds);

    /// By default a Wait blocks until the clock has been advanced past its end. With this on it returns at once.
    void SkipWaits(bool skip);
    /// The number of threads that are blocked in Wait.
    int WaitingThreads() const;
    /// The sum of all waits asked for so far.
    Duration TotalWaited() const;

    Duration Steady() const override;
    std::int64_t UtcMilliseconds() const override;
    std::int64_t LocalMilliseconds() const override;
    bool Wait(Duration duration, std::stop_token stop = {}) override;

private:
    const std::int64_t startMilliseconds;
    const std::chrono::milliseconds zone;
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    Duration elapsed{};
    Duration totalWaited{};
    int waitingThreads = 0;
    bool skipWaits = false;
};

}  // namespace nestvale
