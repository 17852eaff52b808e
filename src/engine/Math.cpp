/*
 * Does the plane geometry of rectangles and transforms. Union and the transformed rectangle both
 * come from Around, which stretches a box over corner points, and Overlaps asks whether
 * Intersection leaves any area. A transform is two axes and an origin, so composing and inverting
 * work on those three vectors.
 */
#include "engine/Math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nestvale {

float Length(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

float Distance(Vec2 from, Vec2 to) {
    return Length(to - from);
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * RADIANS_PER_DEGREE), std::sin(degrees * RADIANS_PER_DEGREE)};
}

Rect Rect::FromCenter(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Rect Rect::Around(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2& point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Rect::Contains(Vec2 point) const {
    return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Top();
}

bool Rect::Overlaps(const Rect& other) const {
    return !Intersection(other).IsEmpty();
}

Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // For spans 0 to 2 and 5 to 6 the width would be 2 - 5 = -3; the clamp makes it 0.
    return {left, bottom, std::max(0.0f, std::min(Right(), other.Right()) - left),
            std::max(0.0f, std::min(Top(), other.Top()) - bottom)};
}

Rect Rect::Union(const Rect& other) const {
    // An empty rectangle still counts, by its corners.
    return Around(std::array{Min(), Max(), other.Min(), other.Max()});
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 right = Direction(degrees);
    // The y axis is the x axis turned a quarter: (0, 1) gives (-1, 0).
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    return Rect::Around(std::array{Apply(rect.Min()), Apply(rect.Max()), Apply(Vec2(rect.Left(), rect.Top())),
                                   Apply(Vec2(rect.Right(), rect.Bottom()))});
}

bool Affine::IsInvertible() const {
    // Refuses zero, but also subnormal, infinite and NaN determinants.
    return std::isnormal(Determinant());
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {{0, 0}, {0, 0}, {0, 0}};
    const float determinant = Determinant();
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverse axes first. With scale 2 and origin 6 they are 0.5, the origin becomes -3,
    // and 10 goes back to 2.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

Affine Affine::operator*(const Affine& first) const {
    return {ApplyToVector(first.xAxis), ApplyToVector(first.yAxis), Apply(first.origin)};
}

}  // namespace nestvale
