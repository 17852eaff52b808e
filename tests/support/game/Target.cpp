#include "support/game/Target.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Screen.h"
#include "engine/ui/HitTest.h"
#include "shell/input/InputController.h"
#include "shell/input/ScreenController.h"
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

/// Whether the touch dispatch hands a press that this collider gets on to what lies behind it: the pane over the cage
/// passes every touch on, and in the cage the dispatch's own rules of dirt and of the tool in hand decide.
bool PassesPressesOn(const Collider& collider) {
    if (collider.GetObject().GetComponent<ScreenController>()) return true;
    if (collider.GetObject().GetLayer() != Layer::World) return false;
    return InputController::IsPassedOver(collider) || !InputController::MayKeepTouch(collider);
}

/// Of the colliders at a point of the layer's world, nearest first, those that a press reaches: up to and with the
/// first one that keeps it.
std::vector<Ref<Collider>> FindReceivers(Vec2 point, Layer layer) {
    std::vector<Ref<Collider>> receivers;
    for (const Ref<Collider>& hit : Collider::FindAt(point, layer)) {
        receivers.push_back(hit);
        if (!PassesPressesOn(*hit)) break;
    }
    return receivers;
}

/// What keeps a press at this point of the screen: a widget over the cage, or a collider.
std::string DescribeKeeper(Vec2 point, Layer layer) {
    if (const Ref<ui::Widget> widget = layer == Layer::World ? ui::WidgetAt(point) : nullptr) {
        return widget->GetObject().GetPath();
    }
    const auto receivers = FindReceivers(Camera::Of(layer).ScreenToWorld(point), layer);
    return receivers.empty() || PassesPressesOn(*receivers.back()) ? "nothing"
                                                                   : receivers.back()->GetObject().GetPath();
}

template <typename Visit>
void ForEachPointOnColliders(const GameObject& object, const Visit& visit) {
    const Camera& camera = Camera::Of(object.GetLayer());
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>()) {
        if (!collider->IsActive()) continue;
        for (const Vec2 point : SamplePoints(camera.GetView().Apply(collider->GetBounds()))) {
            if (collider->Contains(camera.ScreenToWorld(point)) && visit(point)) return;
        }
    }
}

/// A point where a press reaches the object, or something inside it, before anything keeps it. Where something else
/// stands in front and keeps it, such as another bird, that would get the touch instead, so there is none.
std::optional<Vec2> FindPointOnCollider(const GameObject& object) {
    const Layer layer = object.GetLayer();
    std::optional<Vec2> found;
    ForEachPointOnColliders(object, [&](Vec2 point) {
        if (layer == Layer::World && ui::WidgetAt(point)) return false;
        const auto receivers = FindReceivers(Camera::Of(layer).ScreenToWorld(point), layer);
        if (std::ranges::any_of(receivers, [&](const Ref<Collider>& hit) { return hit->GetObject().IsWithin(object); }))
            found = point;
        return found.has_value();
    });
    return found;
}

/// What a press on the object reaches instead: in front of it where the cage shows, or else over it.
std::string DescribeCover(const GameObject& object) {
    std::optional<std::string> cover;
    ForEachPointOnColliders(object, [&](Vec2 point) {
        const bool isUnderWidget = object.GetLayer() == Layer::World && ui::WidgetAt(point);
        if (!cover || !isUnderWidget) cover = DescribeKeeper(point, object.GetLayer());
        return !isUnderWidget;
    });
    return cover.value_or("nothing, as no part of it is on the screen");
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
    const GameObject& first = *visible.front();
    const Ref<ui::Widget> widget = first.GetComponent<ui::Widget>();
    std::string cover = "no widget";
    if (!widget) {
        cover = DescribeCover(first);
    } else if (const Ref<ui::Widget> hit = ui::WidgetAt(widget->GetScreenRect().Center())) {
        cover = hit->GetObject().GetPath();
    }
    return fmt::format("{} is covered, out of view or deaf to touches; a press on it reaches {}", Describe(), cover);
}

}  // namespace nestvale::test
