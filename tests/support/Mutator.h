#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace nestvale::test {

/// Damages a text in a way that a seed repeats. Most changes swap one value for a hostile one and leave the syntax
/// whole, so that they get past the parser to the reader behind it.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random(seed) {}

    /// The text after one or two changes.
    std::string Mutate(std::string text);

private:
    std::size_t Below(std::size_t count) { return random() % count; }
    std::string_view HostileValue();
    void ChangeOnce(std::string& text);

    std::mt19937 random;
};

}  // namespace nestvale::test
