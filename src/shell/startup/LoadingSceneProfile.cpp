// The second half of the start-up: the player's profile and goods, and the packs that they need.

#include <nlohmann/json.hpp>

#include "ads/AnalyticsEventsSender.h"
#include "ads/BugsnagManager.h"
#include "data/BirdData.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "data/PreferenceManager.h"
#include "data/UserData.h"
#include "engine/Device.h"
#include "loader/DataLoader.h"
#include "rules/InventoryManager.h"
#include "rules/NewsManager.h"
#include "rules/SpecialOfferManager.h"
#include "rules/WhishListManager.h"
#include "server/HttpClientManager.h"
#include "shell/dialog/DialogManager.h"
#include "shell/startup/LoadingScene.h"
#include "shell/startup/ProgressBar.h"
#include "shell/texts/StringsConstants.h"
#include "util/Timer.h"

namespace nestvale {

namespace {

void ShowUpdateDialog(const ConfigData& config) {
    // The address is copied into the callback, so the button does not depend on the config still
    // being there when it is pressed.
    DialogManager::GetInstance().ShowOkDialog("", config.updateDialogText, StringsConstants::update,
                                              Unowned([url = config.updateDialogUrl] { Device::OpenUrl(url); }));
}

// Shared by the manifest and by the resources of the inventory and the wish list; all of them add
// to the same files, which are downloaded together.
void AddBirdsAndItems(PackFiles& files, const Json& manifest) {
    files.AddBirds(manifest);
    files.AddBirdXmls(manifest);
    files.AddItems(manifest);
}

}  // namespace

// Stores the profile before anything else, because the lines below and RegisterTimers read it
// through DataManager.
void LoadingScene::GetUserInfoSuccess(const Json& answer) {
    const auto user = DataManager::GetInstanse().userData = std::make_shared<UserData>(answer);
    AnalyticsEventsSender::CreateAnalyticsEventsSender();
    BugsnagManager::InitUser(DataManager::GetUserMainProperties());
    // An app of version 41 stops here when updateVersion is 42, and one of version 42 goes on. The
    // return skips GetResources, so isInitilized stays false and this start does not reach the
    // aviary.
    if (Util::ParseInt(Constants::APP_VERSION) < user->configData.updateVersion) {
        ShowUpdateDialog(user->configData);
        return;
    }

    PreferenceManager::getInstance().saveUserData(true, true, true);
    if (AnalyticsEventsSender::instance) AnalyticsEventsSender::instance->SetUserProperties();
    RegisterTimers();
    RunOnMainThread(Bind(user, &UserData::GetClaimedGoasIds));

    HttpClientManager& client = HttpClientManager::GetInstance();
    const auto cage = DataManager::GetInstanse().GetUserCurCage();
    client.SyncUserCageId = cage->userCageId;
    client.CageOwnerId = cage->userId;
    GetResources();
    NewsManager::GetInstance().Init();
}

// Adds just the timers that have something to count: claimTimer may be null, and a remaining
// breeding time of 0 adds none.
void LoadingScene::RegisterTimers() {
    const UserData& user = DataManager::User();
    const SpecialOfferManager& offers = SpecialOfferManager::GetInstance();
    if (user.claimTimer) AddUpdateable(user.claimTimer);
    if (offers.OfferExists()) AddUpdateable(offers.offerTimer);
    if (user.specialBreedRemainingTime > 0) AddUpdateable(user.specialBreedTimer);
}

void LoadingScene::GetResources() {
    HttpClientManager& client = HttpClientManager::GetInstance();
    // The id is taken from the loaded profile, not from the userId field.
    client.UserId = DataManager::User().id;
    // On disk at once: a next start that does not find who plays takes this for a new device, and asks whether to
    // restore a game or begin one. A failure is told at the end of the step.
    PreferenceManager::SetUserId(client.UserId);
    PreferenceManager::getInstance().SavePreferenceData();
    client.GetResources(Global::sizeString, Global::animQualityString, NewStep(&LoadingScene::processResources));
}

void LoadingScene::processResources(const Json& manifest) {
    // The result is dropped, as the call serves as a check. It stands before the first addition to
    // files, and a throw ends in the failure alert of NewStep.
    Util::GetList(manifest, "birds");  // optional in a cage's manifest, but not in this one
    AddBirdsAndItems(files, manifest);
    files.AddBackground(manifest);

    // The time grows with the number of files: 0.5 seconds and 40 files make 20. Packs that the
    // two lists add later are not counted. With no files the time is 0, and the std::min in
    // ProgressBar::Update puts the bar at the end of the step.
    progressBar->stepTimes[1] *= static_cast<float>(files.downloadDataURL.size());
    progressBar->changeStep();

    // Both requests are under way together, and their answers may come in either order;
    // AddStoredPacks counts them.
    HttpClientManager::GetInstance().GetInventoryItems(NewStep(&LoadingScene::OnInventory));
    HttpClientManager::GetInstance().GetUserWishList(NewStep(&LoadingScene::OnWishList));
}

void LoadingScene::OnInventory(const Json& answer) {
    InventoryManager& inventory = InventoryManager::GetInstance();
    for (const Json& bird : Util::GetList(answer, "parrots"))
        inventory.setCreaturesList(std::make_shared<BirdData>(bird));
    for (const Json& item : Util::GetList(answer, "items")) inventory.setItemsList(std::make_shared<ItemData>(item));
    // Comes last, so a bird or item that throws leaves awaitedLists above 0 and the downloads do
    // not begin.
    AddStoredPacks(answer);
}

void LoadingScene::OnWishList(const Json& answer) {
    WhishListManager& wishes = WhishListManager::GetInstance();
    for (const Json& bird : Util::GetList(answer, "parrots")) wishes.setWishBirds(std::make_shared<BirdData>(bird));
    for (const Json& item : Util::GetList(answer, "items")) wishes.setWishItems(std::make_shared<ItemData>(item));
    AddStoredPacks(answer);
}

void LoadingScene::AddStoredPacks(const Json& answer) {
    // An answer without resources, or with an empty array in their place, adds no packs but still
    // counts as arrived: awaitedLists goes from 2 to 1 with the first list and to 0 with the
    // second.
    const Json* resources = Util::OptValue(answer, "resources");
    if (resources && resources->is_object()) AddBirdsAndItems(files, *resources);

    // A file that fails ends the chain, and leaves the no-network dialog on this scene.
    if (--awaitedLists == 0) files.Download(Bind(this, &LoadingScene::DownloadCompleted));
}

// Does not open the aviary itself: Update does so once no alert is open.
void LoadingScene::DownloadCompleted() {
    isInitilized = true;
    DataLoader::getInstance().readAhead.Finish();
    progressBar->changeStep();
}

}  // namespace nestvale
