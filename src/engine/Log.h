#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

/// The host's console; safe on any thread. A text given alone is written as it stands, never read as a format.
namespace nestvale::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view text);

/// Lines below this level stay off the console. The default is Info.
void SetConsoleLevel(Level level);

/// Receives every line, whatever the console's level, under the log's lock. An empty function removes it.
using Listener = std::function<void(Level, std::string_view)>;
void SetListener(Listener listener);

template <Level LEVEL>
struct Writer {
    void operator()(std::string_view text) const { Write(LEVEL, text); }
    void operator()(const std::exception& failure) const { Write(LEVEL, failure.what()); }

    template <typename First, typename... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        Write(LEVEL, fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }
};

/// Each takes a text, an exception, or a format with its arguments: Log::Error("No sprite {}", name).
inline constexpr Writer<Level::Debug> Debug;
inline constexpr Writer<Level::Info> Info;
inline constexpr Writer<Level::Warning> Warning;
inline constexpr Writer<Level::Error> Error;

}  // namespace nestvale::Log
