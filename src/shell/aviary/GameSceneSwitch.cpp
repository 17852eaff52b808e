// Moving to another cage, the player's own or a friend's.

#include "creature/OptimalSpineManager.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/FriendData.h"
#include "engine/Guard.h"
#include "engine/ui/Widgets.h"
#include "loader/DataLoader.h"
#include "rules/UnfinishedBreeding.h"
#include "screens/breeding/BirdListDialog.h"
#include "screens/breeding/BreedLabDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "util/Timer.h"

namespace nestvale {

// Moves the scene to another cage in steps that wait on the server and on resource loading, with
// this record carrying the target between them. setCage creates it, a fetch step finds or fills
// the cage's data, an enter step sets the view, and DataLoadingSuccess builds the scene. Callbacks
// are bound to the record, and RunStep turns a failing one into an alert. User().cageData changes
// only at the end, so until then it still names the cage being left.
struct GameScene::CageSwitch : Tracked {
    /// Null for one of the player's own cages.
    std::shared_ptr<FriendData> friendData;
    std::optional<std::string> userCageId;
    Action onLoaded;
    /// The record to show, once it is known.
    std::shared_ptr<CageData> cage;
};

namespace {

/// The black screen is up while a step runs, so one that fails must leave the player a way out.
void RunStep(const std::function<void()>& step) {
    if (!Guard("Switching the cage", step)) DialogManager::GetInstance().ShowFailureAlert();
}

/// The first one when the id names none of them.
std::shared_ptr<CageData> ChooseCage(const FriendData& owner, const std::optional<std::string>& userCageId) {
    // Needs owner.Cages to be set. An id that is missing or unknown falls back to the first cage,
    // and at(0) throws on an empty list.
    const std::shared_ptr<CageData> named = userCageId ? owner.GetCageDataByUserCageId(*userCageId) : nullptr;
    return named ? named : owner.Cages->at(0);
}

}  // namespace

void GameScene::setCage(const std::shared_ptr<FriendData>& friendData, const std::optional<std::string>& userCageId,
                        Action onLoaded) {
    // Runs while the HTTP client still holds the id of the cage being left, since the fetch steps
    // below overwrite it.
    callSyncCage();

    auto next = std::make_shared<CageSwitch>();
    // A friend record with the player's own id counts as no friend, so the own-cage path is taken.
    if (friendData && friendData->Id != DataManager::User().id) next->friendData = friendData;
    next->userCageId = userCageId;
    next->onLoaded = std::move(onLoaded);
    cageSwitch = std::move(next);
    cageSwitch->friendData ? FetchFriendCage() : FetchOwnCage();
}

void GameScene::HomeBtnPressed() {
    UserData& user = DataManager::User();
    user.curCage = 0;
    // Passing an id makes FetchOwnCage ask the server for the cage, instead of entering the held
    // record as it is.
    setCage(nullptr, user.cages.at(0)->userCageId);
}

// Without an id, the current cage is entered from memory with no request. With one, the server's
// answer refreshes the record first.
void GameScene::FetchOwnCage() {
    if (!cageSwitch->userCageId) {
        cageSwitch->cage = DataManager::GetInstanse().GetUserCurCage();
        RunOnMainThread(Bind(cageSwitch, [this] { RunStep([this] { EnterOwnCage(); }); }));
        return;
    }

    DialogManager::GetInstance().ShowLoadingBlackScreen();
    HttpClientManager& client = HttpClientManager::GetInstance();
    // GetCageInfo takes only the request, so the wanted cage is passed through this field and must
    // be set before the call.
    client.SyncUserCageId = *cageSwitch->userCageId;
    client.GetCageInfo(NewRequest(cageSwitch, [this](const Json& answer) { RunStep([&] { OnOwnCageInfo(answer); }); }));
}

void GameScene::OnOwnCageInfo(const Json& answer) {
    const std::shared_ptr<CageData> cage = DataManager::User().getCageDataByUserCageId(*cageSwitch->userCageId);
    // The exception ends up in RunStep, which shows the failure alert.
    if (!cage) throw std::runtime_error("The player has no cage " + *cageSwitch->userCageId);
    cage->init(answer);
    if (cage->claimTimer) AddUpdateable(cage->claimTimer);
    cageSwitch->cage = cage;
    EnterOwnCage();
}

// May run twice in one switch. On a first visit Cages is null, so the request goes out with no
// cage chosen. OnFriendCageInfo stores the list and calls this again, which now picks a cage and
// either enters it or requests its details.
void GameScene::FetchFriendCage() {
    const std::shared_ptr<FriendData> owner = cageSwitch->friendData;
    DataManager::User().currentFriend = owner;
    DialogManager::GetInstance().ShowLoadingBlackScreen();
    if (owner->Cages) cageSwitch->cage = ChooseCage(*owner, cageSwitch->userCageId);
    const std::shared_ptr<CageData> cage = cageSwitch->cage;

    HttpClientManager& client = HttpClientManager::GetInstance();
    client.CageOwnerId = owner->Id;
    client.SyncUserCageId = cage ? cage->userCageId : "";
    // A cage that is already loaded needs no request, so its labels can appear before the
    // resources are ready.
    if (cage && cage->isLoaded) {
        ShowCageLabels(*cage);
        RunOnMainThread(Bind(cageSwitch, [this] { RunStep([this] { EnterFriendCage(); }); }));
    } else {
        client.GetCageInfo(
            NewRequest(cageSwitch, [this](const Json& answer) { RunStep([&] { OnFriendCageInfo(answer); }); }));
    }
}

void GameScene::OnFriendCageInfo(const Json& answer) {
    if (cageSwitch->cage) {
        cageSwitch->cage->init(answer);
        EnterFriendCage();
    } else {
        // A first visit brings the list of cages and the first in full; another one has still to be fetched.
        cageSwitch->friendData->SetCages(answer);
        FetchFriendCage();
    }
}

void GameScene::EnterOwnCage() {
    UserData& user = DataManager::User();
    // The player's current cage changes here, before its resources have loaded.
    user.setCurCageByCageId(cageSwitch->cage->userCageId);
    user.currentTheme = cageSwitch->cage->themeId;
    LoadCageResources(Global::viewModeUser);
}

void GameScene::EnterFriendCage() {
    LoadCageResources(Global::viewModeFriend);
    if (itemToggle->IsOn() || birdToggle->IsOn()) onHandChange();
}

void GameScene::LoadCageResources(Global::ViewMode viewMode) {
    // The old scene is cleared while currentViewMode still describes it.
    clearScene();
    Global::currentViewMode = viewMode;
    HttpClientManager::GetInstance().SyncUserCageId = cageSwitch->cage->userCageId;
    DataLoader::getInstance().loadCageResourcesAsync(
        Bind(cageSwitch, [this] { RunStep([this] { DataLoadingSuccess(); }); }));
}

void GameScene::DataLoadingSuccess() {
    // Emptied before anything else, so that onLoaded may start another switch without this one
    // clearing it afterwards. The local pointer keeps the record alive to the end.
    const std::shared_ptr<CageSwitch> done = std::exchange(cageSwitch, nullptr);
    // Set before initCage, because the scene code reads the cage to show from here.
    DataManager::User().cageData = done->cage;
    HttpClientManager::GetInstance().CageOwnerId = done->cage->userId;

    initCage(true);
    ShowCageLabels(*done->cage);
    ArrangeHudForView();
    OptimalSpineManager::GetInstance().UpdateObjects();
    // The breeding screens are refreshed only for the player's own cages.
    if (!done->friendData) {
        BreedLabDialog::UpdateObjects();
        birdListDialog->UpdateObjects();
    }
    DialogManager::GetInstance().HideLoadingBlackScreen();
    done->onLoaded();
    if (!done->friendData) UnfinishedBreeding::Complete();
}

}  // namespace nestvale
