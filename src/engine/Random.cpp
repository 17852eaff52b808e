/*
 * Draws from one generator behind a mutex; Below does the drawing, and the ranges and Index build
 * on it.
 */
#include "engine/Random.h"

#include <cmath>
#include <mutex>
#include <random>
#include <stdexcept>

namespace nestvale::Random {
namespace {

std::mutex mutex;

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device()()};
    return generator;
}

/// 0 to count - 1. The standard distributions are avoided because they differ from one library to the next.
std::uint64_t Below(std::uint64_t count) {
    const std::lock_guard lock(mutex);
    // Scales a 32-bit draw: with count 6, a draw of 2^31 gives 3. A count of 0 gives 0.
    return (count * Generator()()) >> 32;
}

}  // namespace

void Seed(std::uint32_t seed) {
    const std::lock_guard lock(mutex);
    Generator().seed(seed);
}

int Range(int from, int to) {
    // The span of two ints can overflow an int. From 5 to 2 it is -3, which gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{to} - from;
    const auto step = static_cast<std::int64_t>(Below(std::abs(span)));
    return static_cast<int>(span < 0 ? from - step : from + step);
}

float Range(float from, float to) {
    // A float holds each step up to 2^24 exactly; the extra one makes `to` reachable.
    constexpr std::uint64_t STEPS = 1 << 24;
    return std::lerp(from, to, static_cast<float>(Below(STEPS + 1)) / STEPS);
}

std::size_t Index(std::size_t count) {
    if (count == 0) throw std::out_of_range("A random entry of an empty list");
    return Below(count);
}

}  // namespace nestvale::Random
