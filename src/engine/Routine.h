#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace nestvale {

/// What a routine waits for. Each wait lasts until the next frame at least.
class Wait {
public:
    static Wait NextFrame() { return Wait(0, nullptr); }
    static Wait Seconds(float seconds) { return Wait(seconds, nullptr); }
    /// The condition is asked once a frame.
    static Wait Until(std::function<bool()> condition) { return Wait(0, std::move(condition)); }

    /// Counts one frame off; true when the wait is over.
    bool Pass(float deltaTime);

private:
    Wait(float seconds, std::function<bool()> condition) : seconds(seconds), condition(std::move(condition)) {}

    float seconds;
    std::function<bool()> condition;
};

/// Work that is spread over frames, written as a coroutine and run with Component::StartRoutine. Make it a named
/// function that takes its parameters by value: references and a lambda's captures do not outlive the first wait.
///
///     Routine Eyes::Blink(float pause) {
///         while (true) {
///             co_yield Wait::Seconds(pause);
///             Toggle();
///         }
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait = Wait::NextFrame();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next) {
            wait = std::move(next);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Lets one frame pass, and runs on to the next wait if the current one is over. Throws what the routine throws.
    void Step(float deltaTime);
    bool IsDone() const { return !handle || handle.done(); }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace nestvale
