#include "screens/PlacePopup.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/ui/Widget.h"

namespace nestvale {
namespace {

/// Leaves room for what sticks out of a popup: its arrow, or its close button.
constexpr float SCREEN_MARGIN = 10;
/// Keeps the arrow off the rounded corners.
constexpr float ARROW_MARGIN = 34;

}  // namespace

void PlacePopup(GameObject& popup, Vec2 cagePoint, Vec2 offset) {
    const Ref<ui::Widget> widget = popup.GetComponent<ui::Widget>();
    popup.SetPosition(Camera::Main().WorldTo(Camera::Ui(), cagePoint));
    const Vec2 target = widget->GetLocalPosition();
    widget->SetLocalPosition(target + offset);
    widget->KeepOnScreen(SCREEN_MARGIN);

    if (const Ref<GameObject> arrow = popup.FindChild("Arrow")) {
        const float reach = std::max(widget->GetWidth() / 2 - ARROW_MARGIN, 0.0f);
        const float x = std::clamp(target.x - widget->GetLocalPosition().x, -reach, reach);
        arrow->SetLocalPosition(Vec2(x, arrow->GetLocalPosition().y));
    }
}

}  // namespace nestvale
