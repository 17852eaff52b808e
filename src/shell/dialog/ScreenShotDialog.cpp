/*
 * Puts a picture and a button caption into the widgets that OnAdded finds, so the setters need the
 * component to be added first.
 */
#include "shell/dialog/ScreenShotDialog.h"

#include "engine/ui/Widgets.h"

namespace nestvale {

void ScreenShotDialog::OnAdded() {
    ui::Find(*this, "Photo", photo);
    ui::Find(*this, "Ok", okButton);
    okButton->onClick += Bind(this, &ScreenShotDialog::Hide);
}

void ScreenShotDialog::setSprite(TexturePtr texture) {
    photo->texture = std::move(texture);
}

void ScreenShotDialog::setOkLabelText(const std::string& text) {
    okButton->SetCaption(text);
}

}  // namespace nestvale
