/*
 * Shows the player's settings and leads to the dialogs for help, tutorial, support and languages.
 * Each toggle writes to the preferences first and then redraws the switches from them, so the
 * preferences stay the single source of what is shown. OnAdded has to run first, since it finds
 * the flag and attaches the social buttons that the other methods use.
 */
#include "screens/shop/SettingsDialog.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/Device.h"
#include "engine/ui/Widgets.h"
#include "platform/Facebook.h"
#include "screens/DownloadedPicture.h"
#include "screens/shop/SocialButtons.h"
#include "screens/shop/TutorialDialog.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/HelpDialog.h"
#include "shell/texts/LocalizationManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Constants.h"

namespace nestvale {

void SettingsDialog::OnAdded() {
    // Pairs each button's path in the layout with its handler. A new button needs only a new row
    // here, as the loop below binds them all.
    const std::pair<const char*, void (SettingsDialog::*)()> buttons[] = {
        {"Music/Switch", &SettingsDialog::ToggleMusic},
        {"Sound/Switch", &SettingsDialog::ToggleSound},
        {"Notifications/Switch", &SettingsDialog::ToggleNotification},
        {"Language Button", &SettingsDialog::OpenLanguagesDialog},
        {"Tutorial", &SettingsDialog::ShowTutorialDialog},
        {"Help", &SettingsDialog::ShowHelpDialog},
        {"Support", &SettingsDialog::ShowSupportDialog},
        {"Close", &SettingsDialog::Hide},
    };
    for (const auto& [name, action] : buttons) ui::Find<ui::Button>(*this, name)->onClick += Bind(this, action);
    ui::Find(*this, "Flag", flagImage);
    socialButtons = SocialButtons::Attach(*this);
}

void SettingsDialog::Start() {
    // Matches by prefix, so every language name that begins with "Chinese" counts, whatever
    // variant follows.
    const bool isChinese = Device::GetSystemLanguage().starts_with("Chinese");
    socialButtons->OfferFacebook(!isChinese && !Facebook::Current().IsLoggedIn());
    ui::Find(*this, "Language")->SetActive(DataManager::Config().showLanguageOptions);
}

void SettingsDialog::Show() {
    Dialog::Show();
    ShowSwitches();
    // The same setting hides the whole language line in Start, so without it there is no flag to
    // load.
    if (DataManager::Config().showLanguageOptions) ShowFlag();
}

void SettingsDialog::ChangeToSignInBtn() {
    socialButtons->ChangeToSignInBtn();
}

void SettingsDialog::ChangeToSignOutBtn() {
    socialButtons->ChangeToSignOutBtn();
}

// Redraws all three lines, whichever one was switched. Music and sound are stored as numbers,
// where anything but 0 means on.
void SettingsDialog::ShowSwitches() {
    const PreferenceManager& preferences = PreferenceManager::getInstance();
    ShowSwitch("Music", preferences.GetMusic() != 0);
    ShowSwitch("Sound", preferences.GetSound() != 0);
    ShowSwitch("Notifications", preferences.IsNotificationsEnabled());
}

void SettingsDialog::ShowSwitch(const char* name, bool isOn) {
    const Ref<GameObject> line = ui::Find(*this, name);
    // The label and the toggle run opposite ways: with music on, the label reads "on" while the
    // toggle is unset.
    ui::Find<ui::Label>(line, "State")->SetText(isOn ? StringsConstants::on : StringsConstants::off);
    // A toggle that is set means "muted"; the layout swaps its two looks to match.
    ui::Find<ui::Toggle>(line, "Switch")->SetOnSilently(!isOn);
}

void SettingsDialog::ShowFlag() {
    const auto& languages = DataManager::Config().supportedLanguages;
    const auto current =
        std::ranges::find(languages, LocalizationManager::GetUserCurrentLanguage(), &SupportedLanguageData::language);
    // A current language that the server's list lacks leaves the picture empty; dereferencing the
    // end iterator would be undefined.
    if (current == languages.end()) return DownloadedPicture::Clear(*flagImage);
    // The icon in the data is only the part of the address after the host.
    DownloadedPicture::Show(*flagImage, Constants::HOST_URL() + current->icon, Constants::LANGUAGES_PATH());
}

void SettingsDialog::ToggleMusic() {
    // Unlike the sound switch, this one hands over the scene's music source along with the change.
    PreferenceManager::getInstance().ToggleMusic(gameScene()->musicSource);
    ShowSwitches();
}

void SettingsDialog::ToggleSound() {
    PreferenceManager::getInstance().ToggleSound();
    ShowSwitches();
}

void SettingsDialog::ToggleNotification() {
    PreferenceManager& preferences = PreferenceManager::getInstance();
    preferences.SetNotificationsEnabled(!preferences.IsNotificationsEnabled());
    ShowSwitches();
}

void SettingsDialog::ShowTutorialDialog() {
    // The settings close before the next dialog opens. The same order holds for help and support.
    Hide();
    gameScene()->tutorialDialogScript->Show(false);
}

void SettingsDialog::ShowHelpDialog() {
    Hide();
    gameScene()->helpDialog->Show();
}

void SettingsDialog::ShowSupportDialog() {
    Hide();
    // No stars were given here, hence 0; the rating dialog passes 1 to 4 to the same form.
    DialogManager::GetInstance().ShowSupportDialog(/*rating=*/0);
}

void SettingsDialog::OpenLanguagesDialog() {
    // There is no Hide here, so the settings stay open beneath the list of languages.
    DialogManager::GetInstance().ShowLanguageSelectDialog();
}

}  // namespace nestvale
