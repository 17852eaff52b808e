#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace nestvale {

class Collider;

/// The argument of every touch message.
struct InputData {
    /// The touch point in the main camera's world units.
    Vec2 HitPointInUnits{0, 0};
    /// The colliders under it, nearest first.
    std::vector<Ref<Collider>> objects;
    /// A receiver sets this to pass the same message on to the next collider under the point.
    bool ForwardToDescedants = false;
};

/// A component that also derives from this gets the touch messages of its object's colliders (see InputController).
class TouchReceiver {
public:
    virtual void OnTouchDown(InputData&) {}
    /// The finger is over the collider in this frame.
    virtual void OnTouchOver(InputData&) {}
    virtual void OnTouchDrag(InputData&) {}
    virtual void OnTouchUp(InputData&) {}
    virtual void OnLongTouch(InputData&) {}

protected:
    ~TouchReceiver() = default;
};

}  // namespace nestvale
