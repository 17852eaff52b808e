/*
 * Switches a tab between its two looks: one of two sprites shows at a time, with a black caption
 * when selected and a white one otherwise.
 */
#include "screens/social/ClanToggles.h"

#include "engine/ui/Widgets.h"

namespace nestvale {

void ClanToggles::OnAdded() {
    ui::Find(*this, "Normal", normalSprite);
    ui::Find(*this, "Pressed", pressedSprite);
    ui::Find(*this, "Caption", label);
}

void ClanToggles::ShowSelected(bool isSelected) {
    normalSprite->SetVisible(!isSelected);
    pressedSprite->SetVisible(isSelected);
    label->color = isSelected ? Color::BLACK : Color::WHITE;
}

}  // namespace nestvale
