/*
 * Measures the game beside a bare program and holds each figure against a bound. Most bounds
 * derive from another measured figure, so they move with the speed of the machine. CompareWithBare
 * prepares the data, takes the samples, builds a Row per figure and prints the table; it returns
 * true only if every row is met.
 */
#include "Comparison.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include <fmt/format.h>

#include "Samples.h"
#include "support/TempDataFolder.h"

namespace bench {
namespace {

constexpr int ROUNDS = 3;
constexpr int FULL_CAGE = 30;
constexpr int CROWDED_CAGE = 300;

struct Row {
    const char* figure;
    const char* unit;
    double measured;
    double bound;
    std::string rule;

    // A figure equal to its bound still passes.
    bool IsMet() const { return measured <= bound; }
};

// The bound is a multiple of the base: a base of 10 with a factor of 1.5 gives 15, so a measured
// 12 is met and shown as 1.20 x.
Row Times(const char* figure, const char* unit, double measured, double factor, const char* base, double baseValue) {
    return {figure, unit, measured, factor * baseValue,
            fmt::format("{} x {} ({:.2f}); is {:.2f} x", factor, base, baseValue, measured / baseValue)};
}

// The allowance is added instead: a base of 80 and an extra of 100 give a bound of 180, and a
// measured 150 is shown as + 70.
Row Plus(const char* figure, const char* unit, double measured, double extra, const char* base, double baseValue) {
    return {figure, unit, measured, baseValue + extra,
            fmt::format("{} ({:.2f}) + {}; is + {:.0f}", base, baseValue, extra, measured - baseValue)};
}

void Print(std::span<const Row> rows) {
    constexpr const char* LINE = "{:<46} {:>9.2f} {:>9.2f} {:<4} {:<7} {}\n";
    fmt::print("{:<46} {:>9} {:>9}\n", "Figure", "Measured", "Bound");
    for (const Row& row : rows) {
        fmt::print(LINE, row.figure, row.measured, row.bound, row.unit, row.IsMet() ? "ok" : "MISSED", row.rule);
    }
}

/// Drawing without a graphics card and without waiting for the display; no sound, and no notification.
void SetUpEnvironment(const std::filesystem::path& scratch) {
    // The last argument makes setenv replace a value that the user's environment already holds.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("MESA_SHADER_CACHE_DIR", scratch.c_str(), 1);
    setenv("SDL_RENDER_VSYNC", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace

bool CompareWithBare() {
    // Declared before the samples, so that it is destroyed after them.
    const nestvale::test::TempDataFolder scratch;
    SetUpEnvironment(scratch.GetPath());
    const auto scenario = [&](const char* name, int birds = FULL_CAGE) {
        // The folder is named after the bird count, so the scenarios with 30 birds share one and
        // the crowd of 300 has its own.
        return Samples({"nestvale-bench", name, scratch.GetPath() / std::to_string(birds), std::to_string(birds)});
    };
    // Has to come first, as the later scenarios are given these same folders.
    for (const int birds : {FULL_CAGE, CROWDED_CAGE}) scenario("prepare", birds).Take();

    Samples bare({"nestvale-bare"});
    Samples cage = scenario("watch");
    Samples crowd = scenario("watch", CROWDED_CAGE);
    Samples shop = scenario("shop");
    Samples launch = scenario("launch");
    Samples endurance = scenario("endure");
    for (int round = 1; round <= ROUNDS; ++round) {
        fmt::print(stderr, "Round {} of {}\n", round, ROUNDS);
        // Taking one sample of each per round spreads a passing load on the machine over all of
        // them, instead of letting it distort one side of a comparison.
        for (Samples* const samples : {&launch, &bare, &cage, &crowd, &shop}) samples->Take();
    }
    fmt::print(stderr, "Switching cages and restarting\n\n");
    endurance.Take();

    // The last row is filled in directly, as its bound is a fixed 1 % and has no base.
    const Row rows[] = {
        Times("A frame of the full cage", "ms", cage["frame"], 1.5, "bare's frame", bare["frame"]),
        Times("Our own share of it", "ms", cage["own-share"], 0.15, "bare's frame", bare["frame"]),
        Times("Our own share with 300 birds", "ms", crowd["own-share"], 12, "that with 30", cage["own-share"]),
        Times("The slowest frame in the shop", "ms", shop["slowest-frame"], 8, "bare's frame", bare["frame"]),
        Times("Launch to the aviary's first frame", "ms", launch["launch"], 4, "bare's launch", bare["launch"]),
        Plus("Resident memory in the full cage", "MiB", launch["memory"], 100, "bare's", bare["memory"]),
        Times("Memory after 200 cage switches, 50 restarts", "MiB", endurance["memory"], 1.05, "that after ten",
              endurance["early-memory"]),
        Times("Threads after them", "", endurance["threads"], 1.05, "those after ten", endurance["early-threads"]),
        {"CPU while minimised", "%", launch["minimised-cpu"], 1, "of one core"},
    };
    Print(rows);
    return std::ranges::all_of(rows, &Row::IsMet);
}

}  // namespace bench
