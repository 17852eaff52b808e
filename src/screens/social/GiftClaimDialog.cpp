/*
 * Presents a bird with texts, a sell button and a cancel button, all filled in from outside
 * through the setters. What selling does is left to the handler on buyBtn; the dialog itself only
 * adds closing to the cancel button. The handlers have to be set before Show.
 */
#include "screens/social/GiftClaimDialog.h"

#include "creature/OptimalSpineManager.h"
#include "data/OptimalData.h"
#include "engine/ui/Widgets.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {

void GiftClaimDialog::OnAdded() {
    ui::Find(*this, "Picture", itemImage);
    ui::Find(*this, "Sell", buyBtn);
    ui::Find(*this, "Cancel", cancelBtn);
}

void GiftClaimDialog::setTitle(const std::string& text) {
    ui::Find(*this, "Ribbon")->SetActive(!text.empty());
    ui::Find<ui::Label>(*this, "Title")->SetText(text);
}

void GiftClaimDialog::setDescription(const std::string& text) {
    ui::Find<ui::Label>(*this, "Description")->SetText(text);
}

void GiftClaimDialog::setSellPrice(const std::string& price) {
    buyBtn->SetCaption(StringsConstants::sell + " " + price);
}

// Draws the bird into the picture from its species and colours; Hide resets that texture again.
void GiftClaimDialog::SetImage(const OptimalData& bird) {
    OptimalSpineManager::GetInstance().LoadOptimal(bird.specie, BirdProperties(bird.colours, 0), itemImage);
}

void GiftClaimDialog::Show() {
    // The opener has just made its own handlers the only ones of both buttons; cancelling must still close.
    cancelBtn->onClick.AddOnce(Bind(this, &GiftClaimDialog::Hide));
    Dialog::Show();
}

void GiftClaimDialog::Hide() {
    Dialog::Hide();
    // Comes after the base class has hidden the dialog, so the picture is not cleared while still
    // in view.
    OptimalSpineManager::GetInstance().ResetTexture(itemImage);
}

}  // namespace nestvale
