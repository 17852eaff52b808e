#pragma once

#include <vector>

#include "engine/ui/ObjectArg.h"
#include "engine/ui/Widget.h"

namespace nestvale::ui {

/// The widgets whose colliders are on and hold a point in screen pixels, the frontmost first. Hidden, faded-out and
/// clipped parts do not count.
std::vector<Ref<Widget>> WidgetsAt(Vec2 screenPoint);
/// The one that a press at this point reaches, or none.
Ref<Widget> WidgetAt(Vec2 screenPoint);

/// Switches the widget colliders at and below an object.
void SetColliders(ObjectArg root, bool enabled, GameObject::Search search = GameObject::Search::IncludeInactive);

}  // namespace nestvale::ui
