#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/ui/Widget.h"

namespace nestvale {

/// A toggle without a look of its own: it fades another widget in and out. Unlike ui::Toggle, its radio groups span the
/// whole scene, and it announces its first state when it starts.
class UIToggleExtended final : public ui::Widget {
public:
    /// The toggle whose change is being announced. What changes meanwhile is not announced.
    static inline Ref<UIToggleExtended> current;

    /// The first enabled toggle of the group that is on.
    static Ref<UIToggleExtended> GetActiveToggle(int group);

    UIToggleExtended() { hasCollider = true; }

    /// 0 is no group.
    int group = 0;
    /// Whether a toggle of a group may be turned off directly.
    bool optionCanBeNone = false;
    /// Either of these makes it start on.
    bool startsActive = false;
    bool startsChecked = false;
    bool instantTween = false;
    Ref<ui::Widget> activeSprite;
    /// Plays forward or backward, to its end at once or not.
    Callback<bool /*forward*/, bool /*instantly*/> activeAnimation;

    Event<> onChange;
    /// Told the new state, but only while `onChange` has no handler.
    Callback<bool> eventReceiver;

    bool GetValue() const { return mStarted ? mIsActive : startsActive; }
    /// Does not turn off the toggle that its group needs; Set does.
    void SetValue(bool value);
    void Set(bool state);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnClick() override;

    void TurnGroupOff();
    void FadeSprite(bool instantly);
    void Announce();

    /// The enabled toggles, in the order in which they were enabled.
    static inline std::vector<Ref<UIToggleExtended>> list;

    bool mIsActive = true;
    bool mStarted = false;
};

}  // namespace nestvale
