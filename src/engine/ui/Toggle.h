#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace nestvale::ui {

/// A button that is on or off: a checkbox, a switch, or in a group a tab or radio button. A click changes the state and
/// then raises onClick. Children named "On" and "Off" are shown in that state alone.
class Toggle : public Button {
public:
    /// Raised for every change, by the player or by code; in a group, first by the toggle that goes off. What a handler
    /// changes within the same group is not announced, so it can refuse a choice by switching the old one back on.
    Event<bool> onChange;
    /// Of the toggles with this group in one dialog (the nearest panel that is no scroll view), one at most is on.
    std::string group;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    /// The same without onChange.
    void SetOnSilently(bool on);
    void SetOnSprite(const std::string& name);

protected:
    const SpriteArt* GetRestingArt() const override;
    void OnClick() override;
    void CopyTo(GameObject& copy) const override;

private:
    /// Itself too.
    std::vector<Ref<Toggle>> GetGroup();
    void Show(bool on);
    void Announce();

    SpriteArtPtr onArt;
    bool isOn = false;
    bool isAnnouncing = false;
};

}  // namespace nestvale::ui
