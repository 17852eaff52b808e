/*
 * Keeps the local values of an object and works out its world transform, depth and alpha from them
 * on demand. A setter that changes something marks the object and its descendants stale; the
 * getters that read the cached values call RefreshWorld first, which brings the ancestors up to
 * date as well. These methods keep one rule: below a stale object nothing is up to date.
 */
#include <algorithm>

#include "engine/GameObject.h"

namespace nestvale {

void GameObject::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    localPosition = position;
    InvalidateWorld();
}

Vec3 GameObject::GetPosition() const {
    RefreshWorld();
    return {worldTransform.origin, worldZ};
}

void GameObject::SetPosition(Vec3 position) {
    SetPosition(Vec2(position));
    SetZ(position.z);
}

void GameObject::SetPosition(Vec2 position) {
    if (!parent) {
        SetLocalPosition(position);
    } else if (parent->GetWorldTransform().IsInvertible()) {  // a flattened parent has no place to offer
        SetLocalPosition(parent->WorldToLocal(position));
    }
}

void GameObject::SetZ(float z) {
    // World depth is a plain sum along the parents: under a parent at 5, asking for 7 stores 2.
    SetLocalPosition(Vec3(localPosition.x, localPosition.y, parent ? z - parent->GetPosition().z : z));
}

void GameObject::SetLocalScale(Vec2 scale) {
    if (scale == localScale) return;
    localScale = scale;
    InvalidateWorld();
}

Vec2 GameObject::GetWorldScale() const {
    return parent ? parent->GetWorldScale() * localScale : localScale;
}

void GameObject::SetRotation(float degrees) {
    if (degrees == rotation) return;
    rotation = degrees;
    InvalidateWorld();
}

void GameObject::SetAlpha(float newAlpha) {
    // Clamped before the comparison, so 1.5 on an opaque object changes nothing and leaves the
    // cache valid.
    newAlpha = std::clamp(newAlpha, 0.0f, 1.0f);
    if (newAlpha == alpha) return;
    alpha = newAlpha;
    InvalidateWorld();
}

float GameObject::GetWorldAlpha() const {
    RefreshWorld();
    return worldAlpha;
}

const Affine& GameObject::GetWorldTransform() const {
    RefreshWorld();
    return worldTransform;
}

void GameObject::InvalidateWorld() {
    // The descendants of a stale object are stale already, so repeated changes before the next
    // read cost no second walk.
    if (worldIsStale) return;
    worldIsStale = true;
    for (const auto& child : children) child->InvalidateWorld();
}

void GameObject::RefreshWorld() const {
    if (!worldIsStale) return;
    worldIsStale = false;
    worldTransform = Affine::From(localPosition, rotation, localScale);
    worldZ = localPosition.z;
    worldAlpha = alpha;
    if (!parent) return;

    parent->RefreshWorld();
    worldTransform = parent->worldTransform * worldTransform;
    worldZ += parent->worldZ;
    worldAlpha *= parent->worldAlpha;
}

}  // namespace nestvale
