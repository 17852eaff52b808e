#pragma once

#include <random>
#include <vector>

namespace tools {

struct Note;

/// The mono samples of one note, from its start to the end of its release. `random` feeds the instrument's noise.
std::vector<float> Synthesise(const Note& note, std::minstd_rand& random);

}  // namespace tools
