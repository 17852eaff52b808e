/*
 * Keeps one message box that is refilled for each message. Reset brings the buttons back to a
 * known state, the setters put in the texts, and HideCancelButton or ChangeToGreenCancel then
 * departs from that state. Reset has to come first, because it would undo both of these and clear
 * the callbacks of the two buttons.
 */
#include "shell/dialog/AlertDialog.h"

#include "engine/ui/Widgets.h"

namespace nestvale {

namespace {

constexpr const char* passiveBtn = "passive_btn";
constexpr const char* passiveBtnPressed = "passive_btn_pressed";
constexpr const char* greenBtn = "btn_green_normal";
constexpr const char* greenBtnPressed = "btn_green_pressed";

}  // namespace

void AlertDialog::OnAdded() {
    GetObject().tag = TAG;
    ui::Find(*this, "Ribbon", ribbon);
    ui::Find(*this, "Title", title);
    ui::Find(*this, "Description", description);
    ui::Find(*this, "Ok", okButton);
    ui::Find(*this, "Ok/Caption", okLabel);
    ui::Find(*this, "Cancel", cancelButton);
    ui::Find(*this, "Cancel/Caption", cancelLabel);
    ui::Find(*this, "Close", closeButton);
}

void AlertDialog::setTitle(const std::string& text) {
    title->SetText(text);
    ribbon->SetActive(!text.empty());
}

void AlertDialog::setDescription(const std::string& text) {
    description->SetText(text);
}

void AlertDialog::setOkLabelText(const std::string& text) {
    okLabel->SetText(text);
}

void AlertDialog::setCancelLabelText(const std::string& text) {
    cancelLabel->SetText(text);
}

void AlertDialog::Reset() {
    okButton->onClick.Clear();
    cancelButton->onClick.Clear();
    cancelButton->SetVisible(true);
    ChangeToPassiveCancel();
    // The OK button mirrors the cancel button, which is never moved here: with cancel at x = -120,
    // OK goes to 120. This also undoes the centring by HideCancelButton.
    PlaceOkButton(-cancelButton->GetLocalPosition().x);
}

void AlertDialog::HideCancelButton() {
    cancelButton->SetVisible(false);
    PlaceOkButton(0);
}

void AlertDialog::ChangeToPassiveCancel() {
    cancelButton->SetSprite(passiveBtn);
    cancelButton->SetPressedSprite(passiveBtnPressed);
}

void AlertDialog::ChangeToGreenCancel() {
    cancelButton->SetSprite(greenBtn);
    cancelButton->SetPressedSprite(greenBtnPressed);
}

// Only x changes; the height stays as the layout has it.
void AlertDialog::PlaceOkButton(float x) {
    okButton->SetLocalPosition({x, okButton->GetLocalPosition().y});
}

}  // namespace nestvale
