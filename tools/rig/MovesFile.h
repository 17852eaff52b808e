#pragma once

#include <filesystem>
#include <set>

#include "rig/Move.h"

namespace tools {

/// Reads a ".moves" file (docs/pack-formats.md) and adds it and those it includes to `sources`. Throws, naming the
/// line, when it is malformed.
Moves ReadMoves(const std::filesystem::path& file, std::set<std::filesystem::path>& sources);

}  // namespace tools
