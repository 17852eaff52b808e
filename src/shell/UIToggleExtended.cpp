/*
 * Keeps a toggle's state, its fading widget and its radio group in step. Values set before the
 * start are only remembered; Start then applies them through Set, where each later change also
 * ends up. Set turns the rest of the group off, then fades, announces and animates.
 */
#include "shell/UIToggleExtended.h"

#include <algorithm>
#include <utility>

#include "engine/Guard.h"
#include "engine/Tween.h"

namespace nestvale {
namespace {

constexpr float FADE_SECONDS = 0.15f;

}  // namespace

Ref<UIToggleExtended> UIToggleExtended::GetActiveToggle(int group) {
    const auto found = std::ranges::find_if(
        list, [group](const auto& toggle) { return toggle->group == group && toggle->GetValue(); });
    return found == list.end() ? nullptr : *found;
}

void UIToggleExtended::OnEnable() {
    list.emplace_back(this);
}

void UIToggleExtended::OnDisable() {
    std::erase_if(list, [this](const auto& toggle) { return !toggle || toggle == this; });
}

void UIToggleExtended::Start() {
    if (std::exchange(startsChecked, false)) startsActive = true;
    mStarted = true;
    // The opposite of the wanted state, so that Set sees a change and does not return early. A
    // toggle that starts on goes from false to true and announces true.
    mIsActive = !startsActive;
    const bool wasInstant = std::exchange(instantTween, true);
    Set(startsActive);
    instantTween = wasInstant;
}

void UIToggleExtended::OnClick() {
    if (IsEnabled()) SetValue(!GetValue());
}

// In a group that needs a choice, turning off is ignored here, so a click on the active toggle
// changes nothing.
void UIToggleExtended::SetValue(bool value) {
    if (!mStarted) {
        startsActive = value;
    } else if (value || group == 0 || optionCanBeNone) {
        Set(value);
    }
}

void UIToggleExtended::Set(bool state) {
    if (!mStarted) {
        mIsActive = startsActive = state;
        return FadeSprite(/*instantly=*/true);
    }
    if (state == mIsActive) return;

    if (state && group != 0) TurnGroupOff();
    mIsActive = state;
    const bool instantly = instantTween || !IsActive();
    FadeSprite(instantly);
    Announce();
    activeAnimation(state, instantly);
}

void UIToggleExtended::TurnGroupOff() {
    // Over a copy, because a toggle's handlers may enable or disable others.
    for (const Ref<UIToggleExtended>& other : std::vector(list)) {
        // Set rather than SetValue, which would refuse to turn off a group's member.
        if (other && other != this && other->group == group) other->Set(false);
    }
}

void UIToggleExtended::FadeSprite(bool instantly) {
    if (!activeSprite) return;
    const float alpha = mIsActive ? 1 : 0;
    if (instantly) activeSprite->SetAlpha(alpha);
    Tween::FadeTo(activeSprite->GetObject(), alpha, FADE_SECONDS).With(Ease::Linear);  // also ends an earlier fade
}

void UIToggleExtended::Announce() {
    if (current) return;
    current = this;
    Guard("A toggle's change", [this] { onChange.IsEmpty() ? eventReceiver(mIsActive) : onChange(); });
    // Must follow the handlers: while it is set, no toggle announces anything.
    current = nullptr;
}

}  // namespace nestvale
