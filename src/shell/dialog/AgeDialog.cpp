/*
 * Runs the form that takes a new player's age and gender, and requests the profile from the
 * server. Typing and choosing a gender only adjust the look of the OK button and the error labels;
 * the deciding checks are made in SendData, when OK is pressed. The form and the path without it
 * both end in RequestProfile, which hands the answer to a new step of the loading scene. That
 * scene must therefore be the current global scene when a request is sent.
 */
#include "shell/dialog/AgeDialog.h"

#include "engine/ui/Widgets.h"
#include "server/HttpClientManager.h"
#include "shell/startup/LoadingScene.h"
#include "shell/texts/LocalizationManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Text.h"

namespace nestvale {

namespace {

constexpr const char* NEW_PLAYER_LANGUAGE = "en";

void SetLook(ui::Button& button, const char* sprite) {
    button.SetSprite(sprite);
    button.SetPressedSprite(sprite);
}

}  // namespace

void AgeDialog::OnAdded() {
    ui::Find(*this, "Title", title);
    ui::Find(*this, "Age Label", ageLabel);
    ui::Find(*this, "Gender Label", genderLabel);
    ui::Find(*this, "Male/Caption", maleLabel);
    ui::Find(*this, "Female/Caption", femaleLabel);
    ui::Find(*this, "Age", input);
    ui::Find(*this, "Age Error", requiredAgeField);
    ui::Find(*this, "Male", maleToggle);
    ui::Find(*this, "Female", femaleToggle);
    ui::Find(*this, "Gender Error", requiredGenderField);
    ui::Find(*this, "Ok", okBtn);
    ui::Find(*this, "Ok/Caption", okLabel);
    okBtn->onClick += Bind(this, &AgeDialog::SendData);
    maleToggle->onClick += Bind(this, &AgeDialog::OnMaleValueChange);
    femaleToggle->onClick += Bind(this, &AgeDialog::OnFemaleValueChange);
    input->onChange += Bind(this, &AgeDialog::CheckForAgeInput);
    DisableOkBtn();
}

// Text alone does not light the button: without a gender it keeps the look it had. The number
// itself is not judged here, so "0" with a gender chosen looks ready until SendData refuses it.
void AgeDialog::CheckForAgeInput() {
    const bool isEmpty = input->GetText().empty();
    requiredAgeField->SetVisible(isEmpty);
    if (isEmpty) {
        DisableOkBtn();
    } else if (HasGender()) {
        EnableOkBtn();
    }
}

void AgeDialog::OnMaleValueChange() {
    // The value is stored even if the click turned the toggle off. Since isMale starts at 1, it
    // cannot tell whether a gender was chosen; HasGender asks the toggles for that.
    isMale = 1;
    CheckGender(*maleToggle);
}

void AgeDialog::OnFemaleValueChange() {
    isMale = 0;
    CheckGender(*femaleToggle);
}

void AgeDialog::CheckGender(const ui::Toggle& clicked) {
    if (!clicked.IsOn() || input->GetText().empty()) {
        DisableOkBtn();
        return;
    }
    EnableOkBtn();
    requiredGenderField->SetVisible(false);
}

// The checks run in order and stop at the first failure, so an empty age is reported before a
// missing gender. An age that parses to 0 reuses the age error label with another text.
void AgeDialog::SendData() {
    if (input->GetText().empty()) {
        requiredAgeField->SetVisible(true);
    } else if (Util::ParseInt(input->GetText()) == 0) {
        setRequiredText(StringsConstants::MUST_BE_GREATER_THAN_ZERO);
        requiredAgeField->SetVisible(true);
    } else if (!HasGender()) {
        requiredGenderField->SetVisible(true);
    } else {
        requiredAgeField->SetVisible(false);
        Hide();
        GetUserInfo();
        requiredGenderField->SetVisible(false);
    }
}

void AgeDialog::GetUserInfo() {
    RequestProfile(Util::ParseInt(input->GetText()), NEW_PLAYER_LANGUAGE);
}

// Sends age 0 and isMale as it stands, which is 1 unless a gender was clicked. The language is the
// player's current one, where the form sends a fixed "en".
void AgeDialog::GetUserInfoWithoutDialog() {
    RequestProfile(0, LocalizationManager::GetUserCurrentLanguage());
}

void AgeDialog::RequestProfile(int age, const std::string& language) const {
    const UserInfoQuery query{.quorvaneId = "-1",
                              .coins = -1,
                              .feather = -1,
                              .exp = -1,
                              .lang = language,
                              .updateUserId = true,
                              .gender = isMale,
                              .age = age};
    HttpClientManager::GetInstance().GetUserInfo(
        query, GlobalScene::instance.As<LoadingScene>()->NewStep(&LoadingScene::GetUserInfoSuccess));
}

bool AgeDialog::HasGender() const {
    return maleToggle->IsOn() || femaleToggle->IsOn();
}

void AgeDialog::EnableOkBtn() {
    SetLook(*okBtn, "btn_green_normal");
    okLabel->SetAlpha(1);
}

void AgeDialog::DisableOkBtn() {
    SetLook(*okBtn, "btn_green_normal_disabled");
    okLabel->SetAlpha(0.5f);
}

}  // namespace nestvale
