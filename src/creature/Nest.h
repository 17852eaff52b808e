#pragma once

/// What the two kinds of egg share.
namespace nestvale::Nest {

/// Somewhere along the nest, in world units.
float RandomX();

/// Answers a touch on an egg by closing the popup of another. False when the current tool leaves eggs alone.
bool PrepareEggDialog();

}  // namespace nestvale::Nest
