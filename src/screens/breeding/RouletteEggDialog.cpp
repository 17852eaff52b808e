/*
 * Puts a bubble of text just above an egg, then looks at the touch in each Update to decide
 * whether to close it.
 */
#include "screens/breeding/RouletteEggDialog.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/ui/Widgets.h"

namespace nestvale {
namespace {

constexpr Vec2 ABOVE_EGG{0.02f, 0.28f};

// Tells an egg by the shape of its collider alone, so a round collider on any other UI object
// would also keep the bubble open.
bool IsOnEgg(Vec2 screenPoint) {
    return std::ranges::any_of(Collider::FindAt(Camera::Ui().ScreenToWorld(screenPoint), Layer::UI),
                               [](const Ref<Collider>& hit) { return bool(hit.As<CircleCollider>()); });
}

}  // namespace

void RouletteEggDialog::OnAdded() {
    ui::Find(*this, "Title", title);
}

void RouletteEggDialog::Show(const std::string& text, const Ref<GameObject>& egg) {
    Dialog::Show();
    GetObject().SetPosition(Vec2(egg->GetPosition()) + ABOVE_EGG);
    title->SetText(text);
}

void RouletteEggDialog::Update() {
    const std::optional<Touch> touch = Input::GetTouch();
    // Only the start of a touch counts, so dragging off the egg does not close the bubble.
    if (touch && touch->phase == TouchPhase::Began && !IsOnEgg(touch->position)) Hide();
}

}  // namespace nestvale
