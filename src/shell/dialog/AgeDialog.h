#pragma once

#include <string>

#include "engine/ui/Fwd.h"
#include "engine/ui/Label.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

/// Asks a new player for an age and a gender, and has the server make the profile. It cannot be cancelled. Its OK
/// button only looks disabled: pressed, it points out what is missing.
class AgeDialog final : public Dialog {
public:
    /// Send the form as it stands, or no age at all, without checking.
    void GetUserInfo();
    void GetUserInfoWithoutDialog();

    void setTitle(const std::string& text) { title->SetText(text); }
    void setAgeText(const std::string& text) { ageLabel->SetText(text); }
    void setGenderText(const std::string& text) { genderLabel->SetText(text); }
    void setMaleText(const std::string& text) { maleLabel->SetText(text); }
    void setFemaleText(const std::string& text) { femaleLabel->SetText(text); }
    void setOkLabelText(const std::string& text) { okLabel->SetText(text); }
    void setRequiredText(const std::string& text) { requiredAgeField->SetText(text); }
    void setGenderRequiredFieldText(const std::string& text) { requiredGenderField->SetText(text); }

private:
    void OnAdded() override;

    void CheckForAgeInput();
    void OnMaleValueChange();
    void OnFemaleValueChange();
    void CheckGender(const ui::Toggle& clicked);
    void SendData();

    bool HasGender() const;
    void EnableOkBtn();
    void DisableOkBtn();
    void RequestProfile(int age, const std::string& language) const;

    Ref<ui::Label> title, ageLabel, genderLabel, maleLabel, femaleLabel, okLabel;
    Ref<ui::Label> requiredAgeField, requiredGenderField;
    Ref<ui::Toggle> maleToggle, femaleToggle;
    Ref<ui::TextInput> input;
    Ref<ui::Button> okBtn;
    int isMale = 1;
};

}  // namespace nestvale
