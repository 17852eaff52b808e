/*
 * Scrolls by moving the content object, whose local position along the direction is the only
 * record of the offset. Drag follows the finger, Update turns its travel into momentum, and Glide
 * spends that momentum after release while a spring pulls the content back inside its range. The
 * range is kept between measurements, so it has to be measured again when the content changes;
 * UpdateContent and Settle do that.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Theme.h"

namespace nestvale::ui {
namespace {

// Rates are per second, of an exponential approach.
constexpr float FRICTION_RATE = 4;
// Ten times the normal friction, so a glide past an end dies quickly.
constexpr float OVERSHOOT_FRICTION_RATE = 40;
constexpr float SPRING_RATE = 14;
constexpr float FINGER_SPEED_RATE = 30;

constexpr float OVERSHOOT_DRAG_SHARE = 0.35f;
constexpr float REST_SPEED = 8;
constexpr float REST_DISTANCE = 0.25f;
constexpr float TAP_SPEED = 150;
constexpr float NOTCH_DISTANCE = 70;
constexpr float MAX_SPEED = 3000;

constexpr float THUMB_WIDTH = 3.5f;
constexpr float THUMB_MARGIN = 2.5f;
constexpr float THUMB_END_MARGIN = 12;
constexpr float THUMB_MIN_LENGTH = 20;

// The share left after a time. Shares of successive steps multiply, so two short frames leave as
// much as one long one.
float Remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// Whether it reaches as far as its children do: a group without an extent of its own, or a container that is not
/// itself an entry of the list.
bool IsTransparent(const Widget& widget) {
    if (const auto* container = dynamic_cast<const Arranger*>(&widget)) {
        // A container with art, or one inside another container, is an entry and counts with its
        // own rectangle, provided that it is automatic. Otherwise its children are measured.
        const bool isEntry = container->GetShownArt() || widget.GetObject().GetParent()->GetComponent<Arranger>();
        return !isEntry || !container->automatic;
    }
    const bool fills = widget.anchors[X].Stretches() && widget.anchors[Y].Stretches();
    // The exact type is compared, so classes derived from Widget are measured by their own
    // rectangles. A plain widget stretched both ways only repeats its parent's size and says
    // nothing of the content's extent.
    return typeid(widget) == typeid(Widget) && (fills || widget.GetLocalRect().IsEmpty());
}

void GatherBounds(const GameObject& parent, const Affine& parentToContent, std::optional<Rect>& bounds) {
    for (const auto& child : parent.ViewChildren()) {
        // Looks at the child's own flag only, so the bounds come out right while the view itself
        // is inactive, as it is when a layout is being built.
        if (!child->IsActiveSelf()) continue;
        const Affine toContent =
            parentToContent * Affine::From(child->GetLocalPosition(), child->GetRotation(), child->GetLocalScale());
        const Ref<Widget> widget = child->GetComponent<Widget>();
        if (!widget || IsTransparent(*widget)) {
            GatherBounds(*child, toContent, bounds);
        } else {
            const Rect rect = toContent.Apply(widget->GetLocalRect());
            bounds = bounds ? bounds->Union(rect) : rect;
        }
    }
}

}  // namespace

float ScrollView::Range::Clamp(float offset) const {
    // The start can be the greater of the two, and std::clamp needs its limits in order.
    return std::clamp(offset, std::min(start, end), std::max(start, end));
}

float ScrollView::Range::ShareOf(float offset) const {
    return start == end ? 0 : (Clamp(offset) - start) / (end - start);
}

ScrollView::ScrollView() {
    clips = true;
    hasCollider = true;
}

Rect ScrollView::GetContentBounds() const {
    std::optional<Rect> bounds;
    GatherBounds(GetContent(), {}, bounds);
    return bounds.value_or(Rect{});
}

ScrollView::Range ScrollView::MeasureRange() const {
    const Rect view = padding.Shrink(GetLocalRect());
    const Rect bounds = GetContentBounds();
    // The offset at which the low edges meet, and below it the same for the high edges. Along X,
    // with a view from 0 to 100 and bounds from 0 to 300, these are 0 and -200: the content moves
    // left to show its end. Along Y the two swap, because the start is the top.
    const float low = (view.Min() - bounds.Min())[direction];
    const float high = (view.Max() - bounds.Max())[direction];
    const Range ends = direction == X ? Range{low, high} : Range{high, low};
    // The small allowance keeps a rounding difference from making content that fits scrollable.
    if (bounds.Size()[direction] > view.Size()[direction] + REST_DISTANCE) return ends;
    const float rest = centered ? (low + high) / 2 : ends.start;
    return {rest, rest};
}

void ScrollView::UpdateContent() {
    // Has to come before measuring, or the range would be that of the old arrangement.
    Stage::Settle(GetContent());
    range = MeasureRange();
}

void ScrollView::SetPosition(float share) {
    UpdateContent();
    momentum = 0;
    SetOffset(Mix(range.start, range.end, std::isnan(share) ? 0 : std::clamp(share, 0.0f, 1.0f)));
}

float ScrollView::GetPosition() const {
    return MeasureRange().ShareOf(GetOffset());
}

void ScrollView::Reveal(const Widget& widget) {
    UpdateContent();
    momentum = 0;
    const Rect view = padding.Shrink(GetLocalRect());
    const Rect rect = GetObject().GetWorldTransform().Inverse().Apply(widget.GetWorldRect());
    // Each term is zero unless the widget sticks out on that side. With a view from 0 to 100 and a
    // widget from 90 to 120, the shift is -20.
    const float shift =
        std::max((view.Min() - rect.Min())[direction], 0.0f) + std::min((view.Max() - rect.Max())[direction], 0.0f);
    SetOffset(range.Clamp(GetOffset() + shift));
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = GetContent().GetLocalPosition();
    position[direction] = offset;
    GetContent().SetLocalPosition(position);
}

bool ScrollView::Catch() {
    const bool wasFast = std::abs(momentum) > TAP_SPEED;
    momentum = 0;
    return wasFast;
}

void ScrollView::BeginDrag(Vec2 screenPoint) {
    grip = ScreenToLocal(screenPoint)[direction];
    onDragStarted();
}

void ScrollView::Drag(Vec2 screenPoint) {
    // The grip is gone if the view was disabled during the drag, and further moves then do
    // nothing.
    if (!grip) return;
    const float finger = ScreenToLocal(screenPoint)[direction];
    const float wanted = GetOffset() + finger - *grip;
    const float free = range.Clamp(wanted);
    const float excess = GetOffset() - range.Clamp(GetOffset());
    // Beyond an end only 35 percent of the finger's travel counts. From rest at an end of 0, a
    // pull of 10 outwards moves the content 3.5, and another 10 brings it to 7.
    SetOffset(wanted == free ? wanted : free + Mix(excess, wanted - free, OVERSHOOT_DRAG_SHARE));
    // Adds up, since several moves can arrive within one frame.
    draggedInFrame += finger - *grip;
    grip = finger;
}

void ScrollView::Wheel(Vec2 notches) {
    if (range.start == range.end) return;
    const float onwards = notches.x - notches.y;
    // A glide covers its momentum divided by the friction rate, so one notch gives 70 * 4 = 280
    // units a second and travels about 70.
    const float push = -Forward(direction) * onwards * NOTCH_DISTANCE * FRICTION_RATE;
    // A push the same way adds to the glide, while one against it starts afresh.
    momentum = std::clamp(push + (push * momentum > 0 ? momentum : 0), -MAX_SPEED, MAX_SPEED);
    onDragStarted();
}

void ScrollView::Update() {
    const float seconds = Clock::DeltaTime();
    // Also keeps the division below from a zero time when the clock stands still.
    if (seconds <= 0) return;
    if (grip) {
        const float speed = std::clamp(draggedInFrame / seconds, -MAX_SPEED, MAX_SPEED);
        // Blends in the latest speed, so a finger that rests before it lifts lets the momentum
        // fade.
        momentum = Mix(speed, momentum, Remaining(FINGER_SPEED_RATE, seconds));
        // Makes Glide run after the release even without momentum, to bring back content left
        // beyond an end.
        isSpringing = true;
    } else {
        Glide(seconds);
    }
    // Exponential decay never reaches zero by itself. The second condition keeps a slow drag from
    // being taken for rest.
    if (std::abs(momentum) < REST_SPEED && draggedInFrame == 0) momentum = 0;
    draggedInFrame = 0;
}

void ScrollView::Glide(float seconds) {
    if (momentum == 0 && !isSpringing) return;
    const bool isBeyond = GetOffset() != range.Clamp(GetOffset());
    const float rate = isBeyond ? OVERSHOOT_FRICTION_RATE : FRICTION_RATE;
    const float slower = momentum * Remaining(rate, seconds);
    // The exact distance covered while the speed decays, whatever the frame's length: slowing from
    // 400 to 200 at a rate of 4 covers 50.
    const float offset = GetOffset() + (momentum - slower) / rate;
    momentum = slower;

    const float excess = (offset - range.Clamp(offset)) * Remaining(SPRING_RATE, seconds);
    // Once the excess is small enough it is dropped, and the content lands exactly on the end.
    isSpringing = std::abs(excess) > REST_DISTANCE;
    SetOffset(range.Clamp(offset) + (isSpringing ? excess : 0));
}

void ScrollView::Settle() {
    // Compared with the old range, so it has to be read before the new one is measured.
    const bool wasAtStart = GetOffset() == range.start;
    range = MeasureRange();
    // When rows come or go under a list at rest, it is in place at once rather than seen sliding there.
    if (!grip && momentum == 0 && !isSpringing) SetOffset(wasAtStart ? range.start : range.Clamp(GetOffset()));
}

void ScrollView::OnDisable() {
    EndDrag();
    momentum = 0;
    isSpringing = false;
}

void ScrollView::SetThumbSprite(const std::string& name) {
    thumb = Theme::Get().GetSprite(name);
}

void ScrollView::DrawOver(DrawList& list) const {
    if (!thumb || range.start == range.end) return;
    const float view = GetSize()[direction];
    const float track = view - 2 * THUMB_END_MARGIN;
    // The thumb takes the visible share of the track. A view of 200 with 200 more to scroll has a
    // track of 176 and a thumb of 88.
    const float length = std::max(THUMB_MIN_LENGTH, track * view / (view + std::abs(range.end - range.start)));
    // Measured from the middle: a share of 0.5 gives 0, and the ends lie half of the free track to
    // either side.
    const float along = Forward(direction) * (range.ShareOf(GetOffset()) - 0.5f) * (track - length);
    const Vec2 edge = GetSize() / 2.0f - THUMB_MARGIN - THUMB_WIDTH / 2;
    thumb->Draw(list,
                direction == X ? Rect::FromCenter({along, 1 - edge.y}, {length, THUMB_WIDTH})
                               : Rect::FromCenter({edge.x, along}, {THUMB_WIDTH, length}),
                Color::WHITE);
}

void ScrollView::CopyTo(GameObject& copy) const {
    copy.AddComponent<ScrollView>(*this);
}

}  // namespace nestvale::ui
