#include "support/game/CaptionPlacement.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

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

Rect Inset(const Rect& rect, float margin) {
    return {rect.x + margin, rect.y + margin, rect.width - 2 * margin, rect.height - 2 * margin};
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.Left() >= outer.Left() && inner.Right() <= outer.Right() && inner.Bottom() >= outer.Bottom() &&
           inner.Top() <= outer.Top();
}

/// Where its lines stand within its box, in screen pixels.
Rect GetTextRect(const ui::Label& label) {
    const Rect box = label.GetLocalRect();
    const Vec2 text = label.GetTextSize();
    const float left = box.Left() + (box.width - text.x) * ui::ShareBefore(label.GetFormat().align);
    const float top = box.Top() - (box.height - text.y) * ui::ShareBefore(label.GetFormat().verticalAlign);
    const Rect local{left, top - text.y, text.x, text.y};
    return (Camera::Ui().GetView() * label.GetObject().GetWorldTransform()).Apply(local);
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

}  // namespace

std::vector<std::string> FindMisplacedCaptions() {
    std::vector<std::string> complaints;
    for (const Ref<ui::Label>& label : GameDriver::FindAllActive<ui::Label>()) {
        if (!label->IsActive()) continue;
        if (std::optional<std::string> complaint = CheckCaption(*label)) complaints.push_back(std::move(*complaint));
    }
    return complaints;
}

}  // namespace nestvale::test
