#pragma once

#include <cstddef>
#include <cstdint>

/// The one source of chance of the client; safe on any thread. The bounds of a range may come in either order.
namespace nestvale::Random {

/// Makes every later draw repeatable. Without it the source is seeded by the system.
void Seed(std::uint32_t seed);

/// A whole number from `from` up to, but without, `to`; `from` when the two are equal.
int Range(int from, int to);

/// A fraction between the two bounds, both included.
float Range(float from, float to);

/// A position in a list of `count` entries. Throws for an empty list.
std::size_t Index(std::size_t count);

/// One entry of a list, each with equal chance.
template <typename List>
decltype(auto) Pick(List& list) {
    return list[Index(list.size())];
}

}  // namespace nestvale::Random
