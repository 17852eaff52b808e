#include "support/game/CaptionPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "engine/ui/Widgets.h"
#include "support/game/GameDriver.h"

namespace nestvale::test {
namespace {

/// In screen pixels: the room that a caption keeps inside its backdrop, and from the edge of the screen.
constexpr float BACKDROP_MARGIN = 2;
constexpr float EDGE_MARGIN = 4;
/// What rounding may leave of a text within its clip.
constexpr float CLIP_TOLERANCE = 0.5f;
/// What rounding may leave of a widget outside its parent, or between its place and where its edges put it, in widget
/// units.
constexpr float PROTRUSION_TOLERANCE = 0.5f;

Rect Inset(const Rect& rect, float margin) {
    return {rect.x + margin, rect.y + margin, rect.width - 2 * margin, rect.height - 2 * margin};
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.Left() >= outer.Left() && inner.Right() <= outer.Right() && inner.Bottom() >= outer.Bottom() &&
           inner.Top() <= outer.Top();
}

/// Where its lines stand within its box, in its own units.
Rect GetTextLocalRect(const ui::Label& label) {
    const Rect box = label.GetLocalRect();
    const Vec2 text = label.GetTextSize();
    const float left = box.Left() + (box.width - text.x) * ui::ShareBefore(label.GetFormat().align);
    const float top = box.Top() - (box.height - text.y) * ui::ShareBefore(label.GetFormat().verticalAlign);
    return {left, top - text.y, text.x, text.y};
}

/// The same in screen pixels.
Rect GetTextRect(const ui::Label& label) {
    return (Camera::Ui().GetView() * label.GetObject().GetWorldTransform()).Apply(GetTextLocalRect(label));
}

/// The part of the screen that the panels around it let show, if they clip.
Rect GetClip(const GameObject& object) {
    Rect clip = Screen::BOUNDS;
    for (Ref<GameObject> each = object.GetParent(); each; each = each->GetParent()) {
        const Ref<ui::Panel> panel = each->GetComponent<ui::Panel>();
        if (panel && panel->clips) clip = clip.Intersection(panel->GetClipRect());
    }
    return clip;
}

/// Sliding in or out, as the goals button does when the aviary opens, it may pass the edge of the screen.
bool IsOnTheMove(Ref<GameObject> object) {
    for (Ref<GameObject> each = std::move(object); each; each = each->GetParent()) {
        if (Tween::IsAnyRunning(each)) return true;
    }
    return false;
}

bool ShowsDrawing(const GameObject& object) {
    const Ref<ui::Sprite> sprite = object.GetComponent<ui::Sprite>();
    return sprite && object.IsActiveSelf() && sprite->GetShownArt() && object.GetWorldAlpha() > 0;
}

/// A surface that stretches over what it holds, such as a frame or a card; an icon or a sprig of leaves is none.
bool IsSurfaceUnder(const GameObject& object, Vec2 point) {
    if (!ShowsDrawing(object)) return false;
    const ui::Sprite& sprite = *object.GetComponent<ui::Sprite>();
    return sprite.GetShownArt()->IsSliced() && sprite.GetScreenRect().Contains(point);
}

Ref<ui::Sprite> FindBackdrop(const ui::Label& label, Vec2 middle) {
    for (Ref<GameObject> node = label.GetObject(); node->GetParent(); node = node->GetParent()) {
        const std::vector<Ref<GameObject>> siblings = node->GetParent()->GetChildren();
        const auto before = std::ranges::find(siblings, node);
        for (auto sibling = std::make_reverse_iterator(before); sibling != siblings.rend(); ++sibling) {
            if (IsSurfaceUnder(**sibling, middle)) return (*sibling)->GetComponent<ui::Sprite>();
        }
        if (ShowsDrawing(*node->GetParent())) return node->GetParent()->GetComponent<ui::Sprite>();
    }
    return nullptr;
}

std::string Describe(const Rect& rect) {
    return fmt::format("{:.0f}..{:.0f} x {:.0f}..{:.0f}", rect.Left(), rect.Right(), rect.Bottom(), rect.Top());
}

std::optional<std::string> CheckCaption(const ui::Label& label) {
    const GameObject& object = label.GetObject();
    if (object.GetLayer() != Layer::UI || label.GetPlainText().find_first_not_of(" \n") == std::string::npos ||
        object.GetWorldAlpha() * label.color.a <= 0) {
        return std::nullopt;
    }
    const Rect text = GetTextRect(label);
    const Rect clip = GetClip(object);
    const Rect shown = text.Intersection(clip);
    if (shown.IsEmpty()) return std::nullopt;  // scrolled away, or off the screen altogether
    const std::string what = fmt::format("\"{}\" in {} ({})", label.GetPlainText(), object.GetPath(), Describe(text));
    if (!Holds(Inset(Screen::BOUNDS, EDGE_MARGIN), shown) && !IsOnTheMove(label.GetObject())) {
        return what + " comes too near the edge of the screen";
    }
    if (!Holds(Inset(clip, -CLIP_TOLERANCE), text)) return std::nullopt;  // partly scrolled out of its list
    const Ref<ui::Sprite> backdrop = FindBackdrop(label, text.Center());
    if (!backdrop || Holds(Inset(backdrop->GetScreenRect(), BACKDROP_MARGIN), text)) return std::nullopt;
    return fmt::format("{} leaves its backdrop {} ({})", what, backdrop->GetObject().GetPath(),
                       Describe(backdrop->GetScreenRect()));
}

/// A disabled sprite, label or picture is not drawn, but a disabled control is.
bool IsShown(const ui::Widget& widget) {
    const GameObject& object = widget.GetObject();
    if (!object.IsActiveInHierarchy() || object.GetLayer() != Layer::UI ||
        object.GetWorldAlpha() * widget.color.a <= 0) {
        return false;
    }
    return widget.IsEnabled() || dynamic_cast<const ui::Button*>(&widget) ||
           dynamic_cast<const ui::TextInput*>(&widget);
}

/// The scroll view whose moving content this is, if it is one.
Ref<ui::ScrollView> GetScrolling(const GameObject& content) {
    const Ref<GameObject> parent = content.GetParent();
    const Ref<ui::ScrollView> view = parent ? parent->GetComponent<ui::ScrollView>() : nullptr;
    return view && &view->GetContent() == &content ? view : nullptr;
}

/// What it draws, in its own units: of a label its text, of anything else its box.
Rect GetDrawnLocalRect(const ui::Widget& widget) {
    const auto* label = dynamic_cast<const ui::Label*>(&widget);
    return label ? GetTextLocalRect(*label) : widget.GetLocalRect();
}

/// Where the widget stands in its parent's units, as laid out and before it is turned.
Rect GetPlacedRect(const ui::Widget& widget) {
    const GameObject& object = widget.GetObject();
    const Rect own = GetDrawnLocalRect(widget);
    const Vec2 scale(std::abs(object.GetLocalScale().x), std::abs(object.GetLocalScale().y));
    return Rect::FromCenter(Vec2(object.GetLocalPosition()) + own.Center() * scale, own.Size() * scale);
}

/// Whether a row, column or grid gives it its place along that axis.
bool IsArranged(const ui::Widget& widget, const ui::Widget& parent, ui::Axis axis) {
    if (widget.isFree) return false;
    if (const auto* stack = dynamic_cast<const ui::Stack*>(&parent)) {
        return stack->direction == axis || !widget.anchors[axis].IsSet();
    }
    return dynamic_cast<const ui::Grid*>(&parent) != nullptr;
}

/// Whether it stands where the edges that it names put it, and not where code has moved it.
bool IsAtItsEdges(const ui::Widget& widget, float parentLength, ui::Axis axis) {
    const ui::Anchor& anchor = widget.anchors[axis];
    const float spare = (parentLength - widget.GetSize()[axis]) / 2;
    const float wanted = anchor.Stretches() ? (*anchor.low - *anchor.high) / 2
                         : anchor.low       ? *anchor.low - spare
                                            : spare - *anchor.high;
    return std::abs(widget.GetLocalPosition()[axis] - wanted) <= PROTRUSION_TOLERANCE;
}

std::optional<std::string> CheckFit(const ui::Widget& widget) {
    GameObject& object = widget.GetObject();
    const Ref<GameObject> parentObject = object.GetParent();
    const Ref<ui::Widget> parent = parentObject ? parentObject->GetComponent<ui::Widget>() : nullptr;
    if (!parent || !IsShown(widget) || GetScrolling(object)) return std::nullopt;
    const auto* label = dynamic_cast<const ui::Label*>(&widget);
    if (label && label->GetPlainText().find_first_not_of(" \n") == std::string::npos) return std::nullopt;

    const Rect drawn = (Camera::Ui().GetView() * object.GetWorldTransform()).Apply(GetDrawnLocalRect(widget));
    const Rect clip = GetClip(object);
    if (drawn.Intersection(clip).IsEmpty() || !Holds(Inset(clip, -CLIP_TOLERANCE), drawn) || IsOnTheMove(object)) {
        return std::nullopt;  // scrolled away or partly out of its list, off the screen, or sliding
    }

    const Ref<ui::ScrollView> scrolling = GetScrolling(*parentObject);
    const Rect placed = GetPlacedRect(widget);
    const Rect room = parent->GetLocalRect();
    struct Side {
        const char* name;
        ui::Axis axis;
        std::optional<float> inset;
        float beyond;
    };
    const Side sides[] = {
        {"on the left", ui::X, widget.anchors[ui::X].low, room.Left() - placed.Left()},
        {"on the right", ui::X, widget.anchors[ui::X].high, placed.Right() - room.Right()},
        {"at the bottom", ui::Y, widget.anchors[ui::Y].low, room.Bottom() - placed.Bottom()},
        {"at the top", ui::Y, widget.anchors[ui::Y].high, placed.Top() - room.Top()},
    };
    std::vector<std::string> protrusions;
    for (const Side& side : sides) {
        const ui::Axis axis = side.axis;
        const float length = parent->GetSize()[axis];
        const bool isFixed = !parent->FitsContent(axis) && length > 0 && !(scrolling && scrolling->direction == axis);
        const bool isLaidIn =
            IsArranged(widget, *parent, axis) || (widget.anchors[axis].IsSet() && IsAtItsEdges(widget, length, axis));
        const bool hangsOver = side.inset && *side.inset < 0;
        if (isFixed && isLaidIn && !hangsOver && side.beyond > PROTRUSION_TOLERANCE) {
            protrusions.push_back(fmt::format("{:.0f} {}", side.beyond, side.name));
        }
    }
    if (protrusions.empty()) return std::nullopt;
    const std::string file = widget.layoutFile.empty() ? "made in code" : widget.layoutFile;
    return fmt::format("{}: {} sticks out of {} ({:.0f} x {:.0f}) by {}", file, object.GetPath(),
                       parentObject->GetPath(), room.width, room.height, fmt::join(protrusions, " and "));
}

}  // namespace

std::vector<std::string> FindProtrudingWidgets() {
    std::vector<std::string> complaints;
    for (const Ref<ui::Widget>& widget : GameDriver::FindAllActive<ui::Widget>()) {
        if (std::optional<std::string> complaint = CheckFit(*widget)) complaints.push_back(std::move(*complaint));
    }
    return complaints;
}

std::vector<std::string> FindMisplacedCaptions() {
    std::vector<std::string> complaints;
    for (const Ref<ui::Label>& label : GameDriver::FindAllActive<ui::Label>()) {
        if (!label->IsActive()) continue;
        if (std::optional<std::string> complaint = CheckCaption(*label)) complaints.push_back(std::move(*complaint));
    }
    return complaints;
}

}  // namespace nestvale::test
