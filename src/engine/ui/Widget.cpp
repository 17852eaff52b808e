/*
 * Keeps a widget's size and spreads each change of it through the tree: Resize moves the widget to
 * hold its anchored edges, then has each direct child widget follow, and a stretched child resizes
 * its own children in the same way. Positions are of centres, which is why half of each growth is
 * applied.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/ui/Stage.h"

namespace nestvale::ui {

void Widget::SetSize(Vec2 newSize) {
    // From now on FitTo leaves both lengths alone; SetLength does this for one axis only.
    fitsContent = {false, false};
    Resize(newSize);
    OnResized();
}

void Widget::SetLength(Axis axis, float length) {
    fitsContent[axis] = false;
    Vec2 newSize = size;
    newSize[axis] = length;
    Resize(newSize);
    OnResized();
}

void Widget::FitTo(Vec2 content) {
    Resize({fitsContent[X] ? content.x : size.x, fitsContent[Y] ? content.y : size.y});
}

void Widget::Resize(Vec2 newSize) {
    // Negative lengths become 0, for instance when a stretched child's margins exceed its parent.
    newSize = {std::max(newSize.x, 0.0f), std::max(newSize.y, 0.0f)};
    if (newSize == size) return;
    const Vec2 growth = newSize - size;
    size = newSize;

    // Only the change is applied, so that a widget which code or a tween has moved stays moved.
    SetLocalPosition(GetLocalPosition() - Vec2(anchors[X].Side(), anchors[Y].Side()) * growth / 2.0f);
    for (const auto& child : GetObject().ViewChildren()) {
        if (const auto widget = child->GetComponent<Widget>()) widget->FollowParent(size, growth);
    }
    if (const auto area = hasTouchArea ? GetObject().GetComponent<BoxCollider>() : nullptr) area->size = size;
}

void Widget::FollowParent(Vec2 parentSize, Vec2 growth) {
    // A parent that grows by 40 has each edge 20 farther from its centre, and Side() sets how the
    // child shares in that.
    SetLocalPosition(GetLocalPosition() + Vec2(anchors[X].Side(), anchors[Y].Side()) * growth / 2.0f);
    for (const Axis axis : AXES) {
        const Anchor& anchor = anchors[axis];
        // In a parent 200 wide, margins of 10 and 20 leave 170. An axis on which the parent did
        // not change keeps its length.
        if (anchor.Stretches() && growth[axis] != 0) SetLength(axis, parentSize[axis] - *anchor.low - *anchor.high);
    }
}

Rect Widget::GetWorldRect() const {
    return GetObject().GetWorldTransform().Apply(GetLocalRect());
}

Rect Widget::GetScreenRect() const {
    return Camera::Ui().GetView().Apply(GetWorldRect());
}

Vec2 Widget::ScreenToLocal(Vec2 screenPoint) const {
    return GetObject().WorldToLocal(Camera::Ui().ScreenToWorld(screenPoint));
}

Vec2 Widget::KeepOnScreen(float margin) {
    const Vec2 before = GetLocalPosition();
    // How far the centre may be from the middle of the screen. On a screen 400 wide, a widget of
    // 100 with a margin of 4 may go 146 units either way.
    const Vec2 limit = ((SCREEN_SIZE - size) / 2.0f - margin) * WORLD_PER_UNIT;
    Vec2 position = GetObject().GetPosition();
    for (const Axis axis : AXES) {
        // A widget too large for the screen is centred on that axis, which also keeps std::clamp
        // from getting a lower bound above the upper one.
        position[axis] = limit[axis] > 0 ? std::clamp(position[axis], -limit[axis], limit[axis]) : 0;
    }
    GetObject().SetPosition(position);
    return GetLocalPosition() - before;
}

void Widget::AddTouchArea() {
    hasTouchArea = true;
    // Resize updates the collider from here on, so only the present size has to be set.
    GetObject().GetOrAddComponent<BoxCollider>()->size = size;
}

void Widget::OnAdded() {
    Stage::EnsureExists();
}

void Widget::CopyTo(GameObject& copy) const {
    copy.AddComponent<Widget>(*this);
}

}  // namespace nestvale::ui
