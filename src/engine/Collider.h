#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Layer.h"
#include "engine/Math.h"

namespace nestvale {

/// A shape by which a touch finds an object. It is given in the object's own units, and so follows its position,
/// rotation and scale. Only active colliders are found.
class Collider : public Component {
public:
    /// Moves the shape from the object's origin.
    Vec2 offset{0, 0};

    /// The colliders of a layer that hold a point of that layer's world. Those whose picture can be seen at the point
    /// come first, then those that hold it only by their box (see IsSeenAt); each group the nearest (lowest z) first,
    /// and at equal depth the newest first. So a touch, a hold and a drag all take what the finger is seen to touch.
    static std::vector<Ref<Collider>> FindAt(Vec2 point, Layer layer = Layer::World);
    /// The same into a list that the caller reuses.
    static void FindAt(Vec2 point, Layer layer, std::vector<Ref<Collider>>& hits);

    bool Contains(Vec2 worldPoint) const;
    /// Whether the object can be seen at a point that it contains: false on a clear part of a box that takes touches
    /// by its whole size, such as a thin perch's.
    bool IsSeenAt(Vec2 worldPoint) const;
    /// In world units.
    Rect GetBounds() const;

protected:
    explicit Collider(Vec2 offset);
    Collider(const Collider& other);
    ~Collider() override;

    /// Both leave the offset out.
    virtual bool ShapeContains(Vec2 point) const = 0;
    virtual Rect GetShapeBounds() const = 0;
    /// A shape other than a box is drawn as it is.
    virtual bool ShapeIsSeen(Vec2) const { return true; }
};

/// A rectangle centred on the offset.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {0, 0}) : Collider(offset), size(size) {}

    Vec2 size;
    /// Only where the sprite of the first sprite renderer among the object and its active children can be seen, so that
    /// a touch on a clear part of the picture goes on to what lies behind. Until the picture is decoded, the whole box
    /// counts. Without it the whole box takes touches, but its clear parts give way to what is seen behind them.
    bool isCutToPicture = false;

private:
    bool IsOnPicture(Vec2 point) const;
    bool ShapeContains(Vec2 point) const override;
    bool ShapeIsSeen(Vec2 point) const override;
    Rect GetShapeBounds() const override;
    void CopyTo(GameObject& copy) const override;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = {0, 0}) : Collider(offset), radius(radius) {}

    float radius;

private:
    bool ShapeContains(Vec2 point) const override;
    Rect GetShapeBounds() const override;
    void CopyTo(GameObject& copy) const override;
};

/// A closed outline, convex or not.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}) : Collider({0, 0}), points(std::move(points)) {}

    std::vector<Vec2> points;

private:
    bool ShapeContains(Vec2 point) const override;
    Rect GetShapeBounds() const override;
    void CopyTo(GameObject& copy) const override;
};

}  // namespace nestvale
