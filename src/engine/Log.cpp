/*
 * Sends each line to the listener if one is set, or else to a coloured stderr logger, with one
 * mutex held around both the choice and the writing.
 */
#include "engine/Log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace nestvale::Log {
namespace {

struct State {
    std::mutex mutex;
    spdlog::logger console{"nestvale", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    Listener listener;

    State() { console.set_pattern("%H:%M:%S.%e %^%l%$ %v"); }
};

State& GetState() {
    // Never destroyed: a network thread may still log while the process ends.
    static auto* const state = new State();
    return *state;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view text) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    // The mutex is not recursive, so a listener must not log or replace itself from here.
    if (state.listener) return state.listener(level, text);  // which then decides what is shown
    // Passed as an argument, the text keeps its own braces as they stand.
    state.console.log(ConsoleLevel(level), "{}", text);
}

void SetConsoleLevel(Level level) {
    // Needs no lock, since spdlog keeps the level in an atomic.
    GetState().console.set_level(ConsoleLevel(level));
}

void SetListener(Listener listener) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.listener = std::move(listener);
}

}  // namespace nestvale::Log
