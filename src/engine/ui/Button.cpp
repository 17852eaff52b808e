/*
 * Derives a button's art and colour from whether it is enabled and pressed, rather than storing a
 * current look. Press, drag, release and disable all go through SetPressed, which also moves the
 * face. In both getters, disabled wins over pressed.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Find.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"

namespace nestvale::ui {
namespace {

constexpr float FACE_DIP = 2;
constexpr Color PRESSED_SHADE{0.82f, 0.82f, 0.82f, 1};
constexpr Color DISABLED_SHADE{0.7f, 0.7f, 0.7f, 0.7f};

}  // namespace

void Button::SetPressedSprite(const std::string& name) {
    pressedArt = Theme::Get().GetSprite(name);
}

void Button::SetDisabledSprite(const std::string& name) {
    disabledArt = Theme::Get().GetSprite(name);
}

void Button::SetCaption(std::string text) {
    Find<Label>(*this, "Caption")->SetText(std::move(text));
}

const SpriteArt* Button::GetShownArt() const {
    const SpriteArt* resting = GetRestingArt();
    if (!IsEnabled()) return disabledArt ? disabledArt.get() : resting;
    if (!isPressed) return resting;
    if (pressedArt) return pressedArt.get();
    return resting && resting->pressed ? resting->pressed.get() : resting;
}

Color Button::GetShownColor() const {
    // Art of its own already shows the state, so the shade is just for a button still showing its
    // resting art.
    const bool hasOwnArt = GetShownArt() != GetRestingArt();
    if (!IsEnabled()) return hasOwnArt ? color : color * DISABLED_SHADE;
    if (isPressed) return pressedColor.value_or(hasOwnArt ? color : color * PRESSED_SHADE);
    return color;
}

void Button::SetPressed(bool press) {
    // A drag can report the same state repeatedly; without this return each report would shift the
    // face by another 2 units.
    if (press == isPressed) return;
    isPressed = press;
    for (const auto& child : GetObject().ViewChildren()) {
        if (child->name != "Face") continue;
        child->SetLocalPosition(child->GetLocalPosition() + Vec3(0, press ? -FACE_DIP : FACE_DIP, 0));
    }
}

void Button::CopyTo(GameObject& copy) const {
    copy.AddComponent<Button>(*this);
}

}  // namespace nestvale::ui
