#pragma once

#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace nestvale {

using Vec2 = glm::vec2;
/// A position with its depth: a lower z is nearer. It converts to Vec2 by itself.
using Vec3 = glm::vec3;

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float RADIANS_PER_DEGREE = PI / 180;

float Length(Vec2 vector);
float Distance(Vec2 from, Vec2 to);
/// The unit vector at an angle, anticlockwise from the x axis.
Vec2 Direction(float degrees);

/// `from` at 0, `to` at 1; not clamped.
template <typename T>
T Mix(T from, T to, float share) {
    return from + (to - from) * share;
}

/// An upright rectangle; (x, y) is its bottom-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCenter(Vec2 center, Vec2 size);
    /// The smallest rectangle that holds all of the points.
    static Rect Around(std::span<const Vec2> points);

    float Left() const { return x; }
    float Right() const { return x + width; }
    float Bottom() const { return y; }
    float Top() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    bool IsEmpty() const { return !(width > 0 && height > 0); }
    /// The edges count as inside.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// A 2-D transform: where it takes the two axes and the origin. `a * b` applies b first.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 Apply(Vec2 point) const {
        return {xAxis.x * point.x + yAxis.x * point.y + origin.x, xAxis.y * point.x + yAxis.y * point.y + origin.y};
    }
    /// For a distance or a direction: leaves the move out.
    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// The upright rectangle around the transformed one.
    Rect Apply(const Rect& rect) const;

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// False when a scale of zero has flattened the plane.
    bool IsInvertible() const;
    /// Without an inverse, the result takes every point to (0, 0).
    Affine Inverse() const;

    Affine operator*(const Affine& first) const;
};

}  // namespace nestvale
