#pragma once

namespace bench {

/// Runs the bare program and the game's scenarios in turn, several times over, so that whatever else the machine does
/// weighs on both alike, and prints the medians beside their bounds. False when a bound is missed.
bool CompareWithBare();

}  // namespace bench
