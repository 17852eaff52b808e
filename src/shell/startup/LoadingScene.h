#pragma once

#include <string>

#include "loader/PackFiles.h"
#include "server/RequestObject.h"
#include "shell/GlobalScene.h"

namespace nestvale {

class AgeDialog;
class AlertDialog;
class ProgressBar;
namespace ui {
class Label;
}

/// The controller of the scene with which every start and restart begins. It drops all managers and then, one answer
/// after another, loads the texts, finds out who is playing, loads the profile, the manifest, the inventory and the
/// wish list, fetches the packs that these name, and opens the aviary.
class LoadingScene final : public GlobalScene {
public:
    /// Makes the objects of the scene.
    static void BuildScene();
    /// Starts reading the splash, the largest picture of the first frame, so that it is ready once the window is.
    static void ReadSplashAhead();

    Ref<AlertDialog> alertDialogScript;
    Ref<AgeDialog> ageDialog;

    /// A request whose answer goes to `step`. When that fails, the player gets the failure alert.
    Request NewStep(void (LoadingScene::*step)(const Json&));
    void GetUserInfoSuccess(const Json& answer);

private:
    void Start() override;
    void Update() override;
    void SetUp();
    void ShowExitAlert();

    // Who is playing
    void StartTheGame();
    /// In the player's language, once its texts have arrived.
    void ShowLoadingText();
    void SignInToPlayGames();
    void OnSignedIn(bool success);
    void OnLinkedAccountChecked(const Json& answer);
    void CheckForNewUser();
    void OnNewUserChecked(const Json& answer);
    void ShowRestoreAlert();
    void newUser();
    void RestoreUser();
    void GetUserInfo();

    // What the player has
    void RegisterTimers();
    void GetResources();
    void processResources(const Json& manifest);
    void OnInventory(const Json& answer);
    void OnWishList(const Json& answer);
    void AddStoredPacks(const Json& answer);
    void DownloadCompleted();

    Ref<ProgressBar> progressBar;
    Ref<ui::Label> loadingText;
    /// The stored id, or the one that the server names for an old game.
    std::string userId;
    PackFiles files;
    /// The downloads begin once the inventory and the wish list have both added theirs.
    int awaitedLists = 2;
    bool isInitilized = false;
};

}  // namespace nestvale
