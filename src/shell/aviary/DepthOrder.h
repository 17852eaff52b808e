#pragma once

#include <vector>

#include "engine/Ref.h"

namespace nestvale {

class BaseAnimation;

/// Orders what stands in the cage, so that what is lower on the screen is drawn in front. Both drop the entries that
/// are gone, sort the rest from the back to the front, and give each a depth of its own.
namespace DepthOrder {

/// Items, eggs and the chest: by sorting order, then by their lower edges.
void SortItems(std::vector<Ref<BaseAnimation>>& items);
/// By y, then x, then id; the lower value is in front.
void SortBirds(std::vector<Ref<BaseAnimation>>& birds);

}  // namespace DepthOrder
}  // namespace nestvale
