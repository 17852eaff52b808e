/*
 * Routes a press to the widget under it or to a scroll view around it. Press records both
 * candidates, Move may hand the press over once it has travelled far enough, and Release or Cancel
 * ends it. Handing over cancels the widget's press first, so a drag never ends in a click.
 */
#include "engine/ui/Pointer.h"

#include <cmath>
#include <utility>

#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

namespace nestvale::ui {
namespace {

constexpr float DRAG_THRESHOLD = 10;

std::vector<Ref<ScrollView>> GetScrollersAround(const Ref<Widget>& widget) {
    std::vector<Ref<ScrollView>> scrollers;
    for (Ref<GameObject> object = widget ? &widget->GetObject() : nullptr; object; object = object->GetParent()) {
        const Ref<ScrollView> scroller = object->GetComponent<ScrollView>();
        if (scroller && scroller->IsActive()) scrollers.push_back(scroller);
    }
    return scrollers;
}

}  // namespace

void Pointer::Press(Vec2 point) {
    Cancel();
    start = point;
    const Ref<Widget> target = WidgetAt(point);
    if (const Ref<TextInput> input = TextInput::GetFocused(); input && target != input.Get()) input->SetFocused(false);

    scrollers = GetScrollersAround(target);
    bool stoppedGlide = false;
    // Every scroller is caught, not just the first that was gliding. A press that stopped a fast
    // glide gets no pressed widget, but can still begin a drag.
    for (const Ref<ScrollView>& scroller : scrollers) stoppedGlide |= scroller->Catch();
    if (stoppedGlide || !target || !target->IsActive()) return;
    pressed = target;
    pressed->OnPress(point);
}

void Pointer::Move(Vec2 point) {
    if (!dragged) HandOverToScroller(point);
    if (dragged) {
        dragged->Drag(point);
    } else if (pressed && pressed->IsActive()) {
        pressed->OnDrag(point, WidgetAt(point) == pressed);
    }
}

void Pointer::HandOverToScroller(Vec2 point) {
    for (Ref<ScrollView> scroller : scrollers) {  // a copy: Cancel empties the list
        if (!scroller || !scroller->IsActive()) continue;
        // Only travel along the scroller's own axis counts: 12 across and 4 up passes over a
        // vertical view.
        if (std::abs((point - start)[scroller->direction]) < DRAG_THRESHOLD) continue;
        Cancel();
        dragged = scroller;
        // Grips at the start of the press, so the Drag that follows in Move also covers the travel
        // up to the threshold.
        return scroller->BeginDrag(start);
    }
}

void Pointer::Release(Vec2 point) {
    // A last jump past the threshold thus becomes a drag rather than a click.
    Move(point);
    const Ref<Widget> released = pressed;
    Cancel();
    if (released && released->IsActive() && WidgetAt(point) == released) released->OnClick();
}

void Pointer::Cancel() {
    scrollers.clear();
    // The member is emptied before the call, so a callback that leads back here finds nothing to
    // end twice.
    if (const Ref<ScrollView> scroller = std::exchange(dragged, nullptr)) scroller->EndDrag();
    if (const Ref<Widget> widget = std::exchange(pressed, nullptr)) widget->OnRelease();
}

void Pointer::Wheel(Vec2 point, Vec2 notches) {
    const std::vector<Ref<ScrollView>> around = GetScrollersAround(WidgetAt(point));
    if (!around.empty()) around.front()->Wheel(notches);
}

}  // namespace nestvale::ui
