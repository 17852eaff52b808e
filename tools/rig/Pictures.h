#pragma once

#include <filesystem>
#include <vector>

#include "rig/Catalogue.h"

namespace tools {

/// The bird at rest, filling a square picture.
Image Portrait(const CatalogueBird& bird);

/// Every moment that matters of the given rigs on one picture: a row for each rig, with a few frames of each move.
Image ContactSheet(const std::vector<CatalogueBird>& subjects);

}  // namespace tools
