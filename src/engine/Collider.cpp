/*
 * Finds the objects under a point by testing it against the shapes of all living colliders.
 * Constructors and the destructor keep a shared list of them, which FindAt filters by activity,
 * layer and shape and sorts by visibility and depth. The base class turns a world point into the
 * object's units and takes the offset off, and the subclasses then judge the bare shape. A box may
 * also ask the mask of its sprite's texture whether the point is on the picture.
 */
#include "engine/Collider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Instances.h"
#include "engine/SpriteRenderer.h"

namespace nestvale {

Collider::Collider(Vec2 offset) : offset(offset) {
    Instances<Collider>().push_back(this);
}

Collider::Collider(const Collider& other) : Component(other), offset(other.offset) {
    // A copy has to register itself too, or FindAt would miss it. Appending keeps the list in
    // order of creation, on which the newest-first rule of FindAt rests.
    Instances<Collider>().push_back(this);
}

Collider::~Collider() {
    std::erase(Instances<Collider>(), this);
}

std::vector<Ref<Collider>> Collider::FindAt(Vec2 point, Layer layer) {
    std::vector<Ref<Collider>> hits;
    FindAt(point, layer, hits);
    return hits;
}

void Collider::FindAt(Vec2 point, Layer layer, std::vector<Ref<Collider>>& hits) {
    // Inserting before the equal keys puts the newest first among them.
    const auto orderOf = [point](const Ref<Collider>& hit) {
        // False sorts before true, so a collider seen at depth 5 comes before an unseen one at
        // depth 1.
        return std::pair(!hit->IsSeenAt(point), hit->GetObject().GetPosition().z);
    };
    hits.clear();
    for (Collider* const collider : Instances<Collider>()) {
        // The activity test has to come first: an inactive collider may have no object yet, and
        // GetObject would then throw.
        if (!collider->IsActive() || collider->GetObject().GetLayer() != layer || !collider->Contains(point)) continue;
        hits.emplace(std::ranges::lower_bound(hits, orderOf(collider), {}, orderOf), collider);
    }
}

bool Collider::Contains(Vec2 worldPoint) const {
    const GameObject& object = GetObject();
    // A transform without an inverse, as with a scale of 0, has no local point to test, so such an
    // object holds nothing.
    return object.GetWorldTransform().IsInvertible() && ShapeContains(object.WorldToLocal(worldPoint) - offset);
}

bool Collider::IsSeenAt(Vec2 worldPoint) const {
    const GameObject& object = GetObject();
    return object.GetWorldTransform().IsInvertible() && ShapeIsSeen(object.WorldToLocal(worldPoint) - offset);
}

Rect Collider::GetBounds() const {
    return (GetObject().GetWorldTransform() * Affine::From(offset)).Apply(GetShapeBounds());
}

bool BoxCollider::ShapeContains(Vec2 point) const {
    // IsOnPicture works in the object's units, so the offset that Contains took off is added
    // again.
    return GetShapeBounds().Contains(point) && (!isCutToPicture || IsOnPicture(point + offset));
}

bool BoxCollider::ShapeIsSeen(Vec2 point) const {
    // A box cut to its picture has already passed the picture test in Contains, so FindAt need not
    // repeat it.
    return isCutToPicture || IsOnPicture(point + offset);
}

bool BoxCollider::IsOnPicture(Vec2 point) const {
    const Ref<SpriteRenderer> renderer = GetObject().GetComponentInChildren<SpriteRenderer>();
    if (!renderer || !renderer->sprite) return true;
    const Sprite& sprite = renderer->sprite;
    const TextureMask* const mask = sprite.texture->GetMask();
    if (!mask) return true;

    const Affine& shown = renderer->GetObject().GetWorldTransform();
    if (!shown.IsInvertible()) return false;
    const Vec2 onSprite = shown.Inverse().Apply(GetObject().GetWorldTransform().Apply(point));
    // With sprite bounds from -0.5, 100 pixels per unit and a rect that starts at 20, the sprite's
    // 0 falls on pixel 20 + 0.5 * 100 = 70.
    const Vec2 pixel = sprite.rect.Min() + (onSprite - sprite.GetBounds().Min()) * sprite.pixelsPerUnit;
    const Vec2 corners[] = {sprite.rect.Min(), sprite.rect.Max()};
    return Rect::Around(corners).Contains(pixel) && mask->IsSeenAt(pixel);
}

Rect BoxCollider::GetShapeBounds() const {
    return Rect::FromCenter({0, 0}, {std::abs(size.x), std::abs(size.y)});
}

void BoxCollider::CopyTo(GameObject& copy) const {
    copy.AddComponent<BoxCollider>(*this);
}

bool CircleCollider::ShapeContains(Vec2 point) const {
    return Length(point) <= radius;
}

Rect CircleCollider::GetShapeBounds() const {
    return Rect::FromCenter({0, 0}, Vec2(2 * radius));
}

void CircleCollider::CopyTo(GameObject& copy) const {
    copy.AddComponent<CircleCollider>(*this);
}

bool PolygonCollider::ShapeContains(Vec2 point) const {
    // Inside, a ray to the right crosses the outline an odd number of times.
    bool inside = false;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec2 from = points[index];
        const Vec2 to = points[(index + 1) % points.size()];
        // Skips edges that do not cross the point's height, level ones included, so the division
        // below never has a zero divisor. A corner exactly at that height counts as below, so an
        // outline passing through it is counted once.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < Mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
    }
    return inside;
}

Rect PolygonCollider::GetShapeBounds() const {
    return Rect::Around(points);
}

void PolygonCollider::CopyTo(GameObject& copy) const {
    copy.AddComponent<PolygonCollider>(*this);
}

}  // namespace nestvale
