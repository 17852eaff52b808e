#pragma once

#include "engine/Layer.h"
#include "engine/Math.h"

namespace nestvale {

/// One of the two fixed orthographic views, both centred on the origin. It converts between its world units, screen
/// pixels and the viewport, which runs from (0, 0) at the bottom left to (1, 1).
class Camera {
public:
    /// Shows Layer::World, 6 units high.
    static const Camera& Main();
    /// Shows Layer::UI, 2 units high, over the other.
    static const Camera& Ui();
    static const Camera& Of(Layer layer);

    /// What is visible, in world units.
    Rect GetBounds() const;
    /// From world units to screen pixels.
    Affine GetView() const;

    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    /// The point of the other camera's world that lies at the same place on the screen.
    Vec2 WorldTo(const Camera& other, Vec2 point) const;

private:
    explicit constexpr Camera(float orthographicSize) : orthographicSize(orthographicSize) {}
    float GetPixelsPerUnit() const;

    float orthographicSize;
};

}  // namespace nestvale
