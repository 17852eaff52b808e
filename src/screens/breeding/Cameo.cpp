/*
 * Switches one frame between an empty state and a filled one, each call undoing what the other
 * left in the picture, the name and the optional invitation.
 */
#include "screens/breeding/Cameo.h"

#include "engine/Tween.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/LabPictures.h"

namespace nestvale {
namespace {

constexpr float ENTRY_SCALE = 0.6f;
constexpr float ENTRY_SECONDS = 0.4f;

}  // namespace

void Cameo::OnAdded() {
    ui::Find(*this, "Picture", picture);
    ui::Find(*this, "Name", nameLabel);
    emptyLabel = GetObject().FindChild("Empty Label");
}

void Cameo::ResetToQuestionTexture() {
    LabPictures::ShowQuestionMark(picture);
    nameLabel->SetText({});
    // The name's parent stays active only if there is an invitation to show; without one it is
    // hidden along with the blank name.
    nameLabel->GetObject().GetParent()->SetActive(bool(emptyLabel));
    if (emptyLabel) emptyLabel->SetActive(true);
}

Ref<ui::Picture> Cameo::Present(const std::string& name) {
    nameLabel->SetText(name);
    nameLabel->GetObject().GetParent()->SetActive(true);
    if (emptyLabel) emptyLabel->SetActive(false);

    LabPictures::Clear(picture);
    // Set before the tween, so that each call grows again from 0.6 to full size, even if the last
    // growth was cut short.
    picture->GetObject().SetLocalScale(ENTRY_SCALE);
    Tween::ScaleTo(picture->GetObject(), {1, 1}, ENTRY_SECONDS);
    return picture;
}

}  // namespace nestvale
