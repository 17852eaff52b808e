// The first half of the start-up: finding out who is playing.

#include "data/PreferenceManager.h"
#include "engine/Guard.h"
#include "platform/PlayGames.h"
#include "server/HttpClientManager.h"
#include "shell/dialog/DialogManager.h"
#include "shell/startup/LoadingScene.h"
#include "shell/startup/ProgressBar.h"
#include "shell/texts/LocalizationManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {

namespace {

/// A damaged value counts as none, or it would stop every start from then on.
std::int64_t StoredExperience() {
    try {
        return Util::ParseLong(PreferenceManager::getInstance().getExperience());
    } catch (const std::invalid_argument&) {
        // GetUserInfo sends this -1 to the server, where a stored 0 would go out as 0.
        return -1;
    }
}

}  // namespace

// Picks the next step first and fetches the texts second, so that the alerts of the later steps
// find their texts loaded. A stored id leads straight to the profile; without one, the Google
// configuration tries a sign-in, and any other asks the server about the device's player.
void LoadingScene::StartTheGame() {
    void (LoadingScene::*nextStep)() = &LoadingScene::CheckForNewUser;
    if (PreferenceManager::CheckUserId()) {
        // Each way to a known player moves the bar on once: here, in newUser or in RestoreUser.
        progressBar->changeStep();
        userId = PreferenceManager::GetUserID();
        nextStep = &LoadingScene::GetUserInfo;
    } else if (Constants::CONFIG_VERSION == Constants::GOOGLE_CONFIG_VERSION) {
        nextStep = &LoadingScene::SignInToPlayGames;
    }
    // nextStep is captured by value, since the local variable may be gone when the texts arrive.
    LocalizationManager::instance->GetSupportedLanguageTexts(Bind(this, [this, nextStep] {
        ShowLoadingText();
        (this->*nextStep)();
    }));
}

// A sign-in that cannot even begin and one that is refused in OnSignedIn end alike, in
// CheckForNewUser.
void LoadingScene::SignInToPlayGames() {
    const auto signIn = [this] { PlayGames::Current().Authenticate(Bind(this, &LoadingScene::OnSignedIn)); };
    if (!Guard("The Play Games sign-in", signIn)) CheckForNewUser();
}

void LoadingScene::OnSignedIn(bool success) {
    if (!success) {
        CheckForNewUser();
        return;
    }
    PreferenceManager::getInstance().SetGooglePlusConnectDialogViewed(true);
    HttpClientManager::GetInstance().CheckForGoogleConnectedAccount(PlayGames::Current().GetLocalUser().id,
                                                                    NewStep(&LoadingScene::OnLinkedAccountChecked));
}

// A linked account is restored without asking, unlike the game that OnNewUserChecked finds, for
// which the player gets a choice. userId must be set before RestoreUser, which stores it.
void LoadingScene::OnLinkedAccountChecked(const Json& answer) {
    if (Util::GetInt(answer, "status") == 0) {
        newUser();
        return;
    }
    userId = Util::GetString(answer, "user_id");
    RestoreUser();
}

void LoadingScene::CheckForNewUser() {
    HttpClientManager::GetInstance().CheckForNewUser(NewStep(&LoadingScene::OnNewUserChecked));
}

void LoadingScene::OnNewUserChecked(const Json& answer) {
    if (Util::GetInt(answer, "status") == 0) {
        newUser();
        return;
    }
    // Kept in the field because RestoreUser reads it only when the player presses the button.
    userId = Util::GetString(answer, "user_id");
    ShowRestoreAlert();
}

void LoadingScene::ShowRestoreAlert() {
    DialogManager::GetInstance().ShowAlertDialog({.title = StringsConstants::restoringMessage,
                                                  .description = StringsConstants::restoreDesc,
                                                  .okLblText = StringsConstants::restore,
                                                  .cancelLblText = StringsConstants::newGame,
                                                  .okBtnClick = Bind(this, &LoadingScene::RestoreUser),
                                                  .cancelBtnClick = Bind(this, &LoadingScene::newUser),
                                                  .greenCancel = true});
}

// Reached from the restore alert as well as directly from an answer with status 0. It sends no
// request, so the chain rests at the age dialog; NewStep and GetUserInfoSuccess are public, so
// that code outside this class can take it up again.
void LoadingScene::newUser() {
    progressBar->changeStep();
    DialogManager::HideAlertDialog();
    DialogManager::GetInstance().ShowAgeDialog();

    PreferenceManager& preferences = PreferenceManager::getInstance();
    preferences.SetHasName(false);
    preferences.SetMusic(1);
    preferences.SetSound(1);
}

void LoadingScene::RestoreUser() {
    DialogManager::HideAlertDialog();
    progressBar->changeStep();

    PreferenceManager& preferences = PreferenceManager::getInstance();
    preferences.SetUserId(userId);
    preferences.SetTutorialPassed(true);
    preferences.SetHasName(true);
    preferences.SetMusic(1);
    preferences.SetSound(1);
    preferences.SetJustConnected(true);
    // This has to come before GetUserInfo, which reads the stored coins, feather and experience
    // into its query.
    preferences.ClearUserData();
    LocalizationManager::instance->GetSupportedLanguageTexts(Bind(this, [this] {
        ShowLoadingText();
        GetUserInfo();
    }));
}

// Needs userId, which is either the stored one or the one that the server named. The answer goes
// on to GetUserInfoSuccess.
void LoadingScene::GetUserInfo() {
    const PreferenceManager& preferences = PreferenceManager::getInstance();
    const UserInfoQuery query{.userId = userId,
                              .coins = preferences.getCoins(),
                              .feather = preferences.getFeather(),
                              .exp = StoredExperience(),
                              .lang = LocalizationManager::GetUserCurrentLanguage()};
    HttpClientManager::GetInstance().GetUserInfo(query, NewStep(&LoadingScene::GetUserInfoSuccess));
}

}  // namespace nestvale
