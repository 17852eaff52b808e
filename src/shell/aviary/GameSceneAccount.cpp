// Linking the game to a Play Games account, and the advertising id.

#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/Guard.h"
#include "loader/DataLoader.h"
#include "platform/AdvertisingId.h"
#include "platform/PlayGames.h"
#include "screens/shop/ProfileTab.h"
#include "screens/shop/SettingsDialog.h"
#include "screens/social/FriendsDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/input/InputController.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

constexpr int UNKNOWN_GENDER = 0;

void GooglePlusMapHandle() {
    DialogManager::HideAlertDialog();
}

/// Moves the account's link to this game; the alert stays until the server has done so.
void KeepThisGame() {
    // The handler goes onto the request before the request is handed over, so the answer can't
    // arrive ahead of it.
    const Request request = NewRequest();
    request->onSuccess += OnMainThread(Bind(&GooglePlusMapHandle));
    HttpClientManager::GetInstance().UpdateGooglePlusOrFbMap(PlayGames::Current().GetLocalUser().id, "gplus", request);
}

}  // namespace

// The flag is kept in a member because both later steps, OnSignedIn and GooglePlusAPIResponse,
// need it and neither gets it as an argument.
void GameScene::SocialAuthenticate(bool showToast) {
    showGoogleAuthToast = showToast;
    if (showToast) DialogManager::GetInstance().ShowLoadingScreen();
    if (Guard("Signing in", [this] { PlayGames::Current().Authenticate(Bind(this, &GameScene::OnSignedIn)); })) return;
    DialogManager::GetInstance().HideLoadingScreen();
}

void GameScene::OnSignedIn(bool success) {
    // After a silent sign-in, an overlay that is up is somebody else's.
    if (showGoogleAuthToast) DialogManager::GetInstance().HideLoadingScreen();
    // A failed sign-in ends here: both buttons keep offering to sign in, no preference changes and
    // the server is not told.
    if (!success) return Log::Warning("Google auth error");

    // The settings dialog and the profile tab each have their own sign-in button, so the two are
    // switched together, here and in GooglePlusSignOut.
    settingsDialog->ChangeToSignOutBtn();
    friendsDialogScript->profileTabScript->ChangeToSignOutBtn();
    PreferenceManager::getInstance().SetGooglePlusConnectDialogViewed(true);
    const PlayGames::LocalUser account = PlayGames::Current().GetLocalUser();
    HttpClientManager::GetInstance().ConnectGooglePlus(account.id, account.userName, UNKNOWN_GENDER,
                                                       NewRequest(this, &GameScene::GooglePlusAPIResponse));
}

// Handles the server's verdict on the link. "replace" means that the account already has another
// game, and the player chooses between the two even after a silent sign-in. The other answers only
// lead to a toast, and only if one was asked for.
void GameScene::GooglePlusAPIResponse(const Json& json) {
    const std::string status = Util::GetString(json, "status");
    PreferenceManager::getInstance().SetGooglePlusRestoreDialogViewed(true);

    if (status == "replace") {
        // Copied into the handler by value, since the player may press the button long after this
        // answer is gone.
        const std::string otherId = Util::GetString(json, "restoringUserId");
        DialogManager::GetInstance().ShowAlertDialog(
            {.title = StringsConstants::gameExists,
             .description = StringsConstants::gameExistsDecs,
             .okLblText = StringsConstants::level + " " + Util::GetString(json, "restoringUserLvl"),
             .cancelLblText = StringsConstants::level + " " + std::to_string(DataManager::User().level),
             .okBtnClick = Bind(this, [this, otherId] { RestoreLinkedGame(otherId); }),
             .cancelBtnClick = Bind(&KeepThisGame)});
    } else if (showGoogleAuthToast) {
        const bool isLinked = status == "add" || status == "done";
        Util::ShowToastMassage(isLinked ? StringsConstants::success : StringsConstants::failure);
    }
}

// Swaps the game on this device for the one linked to the account. The order matters: the old game
// is reported, then wiped, then the new id is written, and the restart comes last so that it
// starts from the new preferences.
void GameScene::RestoreLinkedGame(const std::string& restoringUserId) {
    for (const Ref<Dialog>& dialog : inputController->dialogList) {
        if (dialog->IsOpen) dialog->Hide();
    }
    // Has to come before clearUserData, while the old game's data and user id are still there to
    // be reported.
    SendLastSync();
    DataManager::GetInstanse().clearUserData();
    DataLoader::getInstance().Reset();

    // Set after the wipe, so that clearing the old data can't take the new id with it.
    DataManager::User().id = restoringUserId;
    PreferenceManager& preferences = PreferenceManager::getInstance();
    preferences.SetTutorialPassed(true);
    preferences.SetQuorvaneUserId("-1");
    preferences.SetUserId(restoringUserId);
    // The restored player counts as named; otherwise InitFriendsDialog would open the rename
    // dialog instead of the friends.
    preferences.SetHasName(true);
    RestartGame();
}

void GameScene::GooglePlusSignOut() {
    PreferenceManager::getInstance().SetGooglePlusConnectDialogViewed(false);
    settingsDialog->ChangeToSignInBtn();
    friendsDialogScript->profileTabScript->ChangeToSignInBtn();
}

void GameScene::GetAdvertisingId() {
    AdvertisingId::Request(Bind(this, [](const AdvertisingId& answer) {
        // The id is registered only if tracking is allowed, the request gave no error and the id
        // isn't empty. In the other cases nothing is sent.
        if (!answer.trackingEnabled || !answer.error.empty() || answer.id.empty()) return;
        HttpClientManager::GetInstance().RegisterAdvertisingId(answer.id);
    }));
}

}  // namespace nestvale
