/*
 * Switches a toggle and the others of its group, found anew in the object tree each time. SetOn
 * first turns off and announces the member that was on, then turns this one on and announces it.
 * Handlers may change or destroy toggles in between, so the code checks again after they run.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/Guard.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"

namespace nestvale::ui {
namespace {

bool BoundsGroups(const GameObject& object) {
    // A scroll view does not divide a group, so toggles inside and outside it can belong together.
    return !object.GetParent() || (object.GetComponent<Panel>() && !object.GetComponent<ScrollView>());
}

}  // namespace

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    const std::vector<Ref<Toggle>> members = GetGroup();
    if (std::ranges::any_of(members, [](const auto& member) { return member->isAnnouncing; })) return SetOnSilently(on);

    for (const Ref<Toggle>& other : members) {
        // An earlier handler may have destroyed this member or switched it off.
        if (!on || !other || !other->isOn) continue;
        other->Show(false);
        other->Announce();
    }
    if (!IsAlive()) return;
    // This searches the group afresh and switches off any member that a handler turned on during
    // the loop, so one at most stays on.
    SetOnSilently(on);
    Announce();
}

void Toggle::SetOnSilently(bool on) {
    if (on) {
        for (const Ref<Toggle>& other : GetGroup()) {
            if (other != this && other->isOn) other->Show(false);
        }
    }
    Show(on);
}

void Toggle::SetOnSprite(const std::string& name) {
    onArt = Theme::Get().GetSprite(name);
}

std::vector<Ref<Toggle>> Toggle::GetGroup() {
    if (group.empty()) return {this};
    Ref<GameObject> scope = GetObject();
    while (!BoundsGroups(*scope)) scope = scope->GetParent();
    // Hidden members count too; otherwise one could stay on beside the new choice.
    std::vector<Ref<Toggle>> members = scope->GetComponentsInChildren<Toggle>(GameObject::Search::IncludeInactive);
    std::erase_if(members, [this](const Ref<Toggle>& other) { return other->group != group; });
    return members;
}

void Toggle::Show(bool on) {
    isOn = on;
    for (const Ref<GameObject>& child : GetObject().GetChildren()) {
        // When off, "Off" gives false == false and is shown, while "On" is hidden.
        if (child->name == "On" || child->name == "Off") child->SetActive(on == (child->name == "On"));
    }
}

void Toggle::Announce() {
    isAnnouncing = true;
    Guard("A toggle's change", [this] { onChange(isOn); });
    isAnnouncing = false;
}

const SpriteArt* Toggle::GetRestingArt() const {
    return isOn && onArt ? onArt.get() : Button::GetRestingArt();
}

void Toggle::OnClick() {
    // A click cannot switch off the chosen member of a group, but still raises onClick.
    if (!isOn || group.empty()) SetOn(!isOn);
    if (IsAlive()) Button::OnClick();
}

void Toggle::CopyTo(GameObject& copy) const {
    copy.AddComponent<Toggle>(*this);
}

}  // namespace nestvale::ui
