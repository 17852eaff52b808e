#pragma once

#include "engine/Math.h"

namespace nestvale {

class GameObject;

/// Centres a popup `offset` widget units from a point of the main camera's world, then moves it by the least that
/// brings all of it on the screen. A child named "Arrow" slides along its edge to stay in line with the point. It may
/// be called while the popup is still growing.
void PlacePopup(GameObject& popup, Vec2 cagePoint, Vec2 offset = {0, 0});

}  // namespace nestvale
