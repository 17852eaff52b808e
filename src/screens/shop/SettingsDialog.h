#pragma once

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class SocialButtons;

/// The switches for music, sound and notifications, the ways to help, the tutorial, support and the languages, and the
/// sign-in buttons. The settings are read anew at every opening and after every switch.
class SettingsDialog final : public Dialog {
public:
    void Show() override;

    void ChangeToSignInBtn();
    void ChangeToSignOutBtn();

private:
    void OnAdded() override;
    void Start() override;

    void ShowSwitches();
    void ShowSwitch(const char* name, bool isOn);
    void ShowFlag();

    void ToggleMusic();
    void ToggleSound();
    void ToggleNotification();
    void ShowTutorialDialog();
    void ShowHelpDialog();
    void ShowSupportDialog();
    void OpenLanguagesDialog();

    Ref<SocialButtons> socialButtons;
    Ref<ui::Picture> flagImage;
};

}  // namespace nestvale
