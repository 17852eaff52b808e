#include "support/game/Target.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Screen.h"
#include "engine/ui/HitTest.h"
#include "util/Text.h"

namespace nestvale::test {

namespace {

using Objects = std::vector<Ref<GameObject>>;

void CollectNamed(const Objects& candidates, const std::string& name, Objects& found) {
    for (const Ref<GameObject>& object : candidates) {
        if (!object->IsActiveInHierarchy()) continue;
        if (object->name == name && std::ranges::find(found, object) == found.end()) found.push_back(object);
        CollectNamed(object->GetChildren(), name, found);
    }
}

/// Points all over the part of the rectangle that is on the screen, from its middle outwards.
std::vector<Vec2> SamplePoints(const Rect& screenRect) {
    constexpr int REACH = 4;
    const Rect rect = screenRect.Intersection(Screen::BOUNDS);
    if (rect.IsEmpty()) return {};
    std::vector<Vec2> points;
    for (int x = -REACH; x <= REACH; ++x) {
        for (int y = -REACH; y <= REACH; ++y)
            points.push_back(rect.Center() + rect.Size() * Vec2(x, y) / (2.0f * REACH + 1));
    }
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return Distance(point, rect.Center()); });
    return points;
}

/// The widget that takes a press on this one: itself, or the control that it is a part of.
Ref<ui::Widget> FindReceiver(const GameObject& object) {
    const Ref<ui::Widget> widget = object.GetComponent<ui::Widget>();
    if (widget && widget->hasCollider) return widget;
    return object.GetParent() ? FindReceiver(*object.GetParent()) : nullptr;
}

std::optional<Vec2> FindPointOnWidget(const ui::Widget& widget) {
    const Ref<ui::Widget> receiver = FindReceiver(widget.GetObject());
    for (const Vec2 point : SamplePoints(widget.GetScreenRect())) {
        const Ref<ui::Widget> hit = ui::WidgetAt(point);
        if (hit == receiver) return point;
        if (hit && !widget.hasCollider && hit->GetObject().IsWithin(widget.GetObject())) return point;
    }
    return std::nullopt;
}

/// Prefers a point where nothing of the cage lies in front. Where something does, the touch dispatch decides.
std::optional<Vec2> FindPointOnCollider(const GameObject& object) {
    const Camera& camera = Camera::Of(object.GetLayer());
    std::optional<Vec2> behindOthers;
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>()) {
        if (!collider->IsActive()) continue;
        for (const Vec2 point : SamplePoints(camera.GetView().Apply(collider->GetBounds()))) {
            const Vec2 inWorld = camera.ScreenToWorld(point);
            if (!collider->Contains(inWorld) || (object.GetLayer() == Layer::World && ui::WidgetAt(point))) continue;
            if (Collider::FindAt(inWorld, object.GetLayer()).at(0)->GetObject().IsWithin(object)) return point;
            if (!behindOthers) behindOthers = point;
        }
    }
    return behindOthers;
}

}  // namespace

Objects Target::FindVisible() const {
    if (path.empty()) return object && object->IsActiveInHierarchy() ? Objects{object} : Objects{};
    if (isBelow && !object) return {};

    Objects candidates = isBelow ? object->GetChildren() : GameObject::GetRoots();
    Objects found;
    for (const std::string& name : Util::Split(path, "/")) {
        found.clear();
        CollectNamed(candidates, name, found);
        candidates.clear();
        for (const Ref<GameObject>& match : found) std::ranges::copy(match->GetChildren(), back_inserter(candidates));
    }
    return found;
}

std::optional<Vec2> Target::FindTouchPoint() const {
    for (const Ref<GameObject>& match : FindVisible()) {
        const Ref<ui::Widget> widget = match->GetComponent<ui::Widget>();
        if (const auto found = widget ? FindPointOnWidget(*widget) : FindPointOnCollider(*match)) return found;
    }
    return point;
}

std::string Target::Describe() const {
    if (point) return fmt::format("({}, {})", point->x, point->y);
    if (!object) return path.empty() ? "A destroyed object" : '"' + path + '"';
    return '"' + object->GetPath() + (isBelow ? "/" + path : "") + '"';
}

std::string Target::WhyUnreachable() const {
    const Objects visible = FindVisible();
    if (visible.empty()) return Describe() + " is hidden or does not exist";
    const Ref<ui::Widget> widget = visible.front()->GetComponent<ui::Widget>();
    const Vec2 middle = widget ? widget->GetScreenRect().Center()
                               : Camera::Of(visible.front()->GetLayer()).WorldToScreen(visible.front()->GetPosition());
    const Ref<ui::Widget> cover = ui::WidgetAt(middle);
    return fmt::format("{} is covered, out of view or deaf to touches; a press on it reaches {}", Describe(),
                       cover ? cover->GetObject().GetPath() : "no widget");
}

}  // namespace nestvale::test
