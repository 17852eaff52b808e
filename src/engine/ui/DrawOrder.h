#pragma once

#include <vector>

#include "engine/Math.h"

namespace nestvale::ui {

class Widget;

/// A widget's turn in the picture.
struct Placement {
    Widget* widget = nullptr;
    /// What the panels around it leave of the screen, in screen pixels.
    Rect clip;
    int depth = 0;
    /// The second turn of a panel, after all that it holds.
    bool closesPanel = false;
};

/// The widgets of all active objects that are not faded out, from the back to the front: by panel, then depth, then the
/// order of the tree. Drawing and the hit test share it, so what is seen in front is what is tapped.
std::vector<Placement> GetDrawOrder();

}  // namespace nestvale::ui
