/*
 * Finds the widgets under a point by testing the placements of the draw order and reversing the
 * hits, so the frontmost comes first.
 */
#include "engine/ui/HitTest.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/ui/DrawOrder.h"

namespace nestvale::ui {
namespace {

bool IsHit(const Placement& placement, Vec2 screenPoint) {
    const Widget& widget = *placement.widget;
    // A panel has two placements; skipping the closing one keeps it from being hit twice.
    if (placement.closesPanel || !widget.IsColliderEnabled()) return false;
    if (placement.clip.IsEmpty() || !placement.clip.Contains(screenPoint)) return false;

    // The point is taken back into the widget's own space, so a rotated or scaled widget is tested
    // by its true shape. The reach counts on both sides: a width of 40 with a reach of 5 gives 50.
    const Affine toScreen = Camera::Ui().GetView() * widget.GetObject().GetWorldTransform();
    const Rect collider = Rect::FromCenter({0, 0}, widget.GetSize() + 2 * widget.reach);
    // A widget scaled to zero has no inverse, so this check must come first.
    return toScreen.IsInvertible() && collider.Contains(toScreen.Inverse().Apply(screenPoint));
}

}  // namespace

std::vector<Ref<Widget>> WidgetsAt(Vec2 screenPoint) {
    std::vector<Ref<Widget>> hits;
    for (const Placement& placement : GetDrawOrder()) {
        if (IsHit(placement, screenPoint)) hits.emplace_back(placement.widget);
    }
    std::ranges::reverse(hits);
    return hits;
}

Ref<Widget> WidgetAt(Vec2 screenPoint) {
    const std::vector<Ref<Widget>> hits = WidgetsAt(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

void SetColliders(ObjectArg root, bool enabled, GameObject::Search search) {
    for (const Ref<Widget>& widget : root->GetComponentsInChildren<Widget>(search)) widget->SetColliderEnabled(enabled);
}

}  // namespace nestvale::ui
