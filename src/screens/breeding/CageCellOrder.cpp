// Making the cell's cage the first one. The gift box follows the first place.

#include <nlohmann/json.hpp>

#include "data/CageData.h"
#include "data/DataManager.h"
#include "item/ItemController.h"
#include "loader/DataLoader.h"
#include "screens/breeding/CageCell.h"
#include "screens/breeding/CagesDialog.h"
#include "screens/social/AskToConfirm.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/ReportFailure.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

// The current cage is kept as an index, which sorting makes stale. Its id is therefore noted
// before the sort and turned back into an index after it; otherwise a current cage that moves from
// place 2 to 0 would leave the index on another cage.
void SotrCagesShowDialog() {
    UserData& user = DataManager::User();
    const std::string currentId = DataManager::GetInstanse().GetUserCurCage()->userCageId;
    std::ranges::sort(user.cages, CageCell::CagesComparator());
    user.setCurCageByCageId(currentId);
    GameScene::instance->cagesDialogScript->ShowOwnCages();
    Util::ShowToastMassage(StringsConstants::orderCageSuccess);
}

// Reached directly or after a download, so it hides the loading screen for both.
void PlaceGiftBox(const std::shared_ptr<ItemData>& giftBox) {
    GameScene::instance->AddItem(giftBox);
    DialogManager::GetInstance().HideLoadingScreen();
    SotrCagesShowDialog();
}

void ReceiveGiftBox(const Json& answer, CageData& cage) {
    try {
        const auto giftBox = std::make_shared<ItemData>(answer.at("gift_box"));
        cage.addItemData(giftBox);
        // The box can appear at once if its pack's textures are loaded; otherwise placing it waits
        // for the download, and the callback keeps the record alive meanwhile.
        if (DataManager::GetInstanse().itemsTextureList.contains(giftBox->packId)) return PlaceGiftBox(giftBox);

        DialogManager::GetInstance().ShowLoadingScreen();
        DataLoader::getInstance().DownloadItemsResources(
            answer.at("resources"), Bind(GameScene::instance, [giftBox] { PlaceGiftBox(giftBox); }));
    } catch (const std::exception& failure) {
        ReportFailureWithAlert(failure);
    }
}

void OnCagesOrdered(const Json& answer, const std::shared_ptr<CageData>& newFirst) {
    DialogManager::GetInstance().HideLoadingScreen();
    if (Util::OptString(answer, "status") != "ok") return;

    const UserData& user = DataManager::User();
    // Place 0 still holds the old first cage here, because the sort comes last. `curCage` below
    // relies on the old order too.
    user.cages.at(0)->order = "1";
    newFirst->order = "0";

    // With the old first cage on screen, its box is moved out of the scene. With the new first one
    // on screen, the box comes from the answer and has to be added to the scene. With another cage
    // on screen, only the order changes.
    if (user.curCage == 0) {
        if (const Ref<ItemController> box = GameScene::instance->GetGiftBoxItem()) CageCell::HandOver(box, *newFirst);
    } else if (DataManager::GetInstanse().GetUserCurCage() == newFirst && answer.contains("gift_box")) {
        return ReceiveGiftBox(answer, *newFirst);
    }
    SotrCagesShowDialog();
}

}  // namespace

bool CageCell::CagesComparator::operator()(const std::shared_ptr<CageData>& a,
                                           const std::shared_ptr<CageData>& b) const {
    // Compared as numbers, since as text "10" would come before "9". Of two cages with order 1, id
    // 7 precedes id 12.
    const auto key = [](const CageData& cage) {
        return std::pair(Util::ParseInt(cage.order), Util::ParseInt(cage.userCageId));
    };
    return key(*a) < key(*b);
}

// Only asks; orderCages runs once the player agrees.
void CageCell::SetDefaultCage() {
    AskToConfirm(StringsConstants::orderCageDialogTitle, StringsConstants::orderCageDialogDesc,
                 Bind(this, &CageCell::orderCages));
}

void CageCell::orderCages() {
    const int oldFirstId = Util::ParseInt(DataManager::User().cages.at(0)->userCageId);
    const int newFirstId = Util::ParseInt(cageData->userCageId);
    GameScene::instance->cagesDialogScript->Hide();
    DialogManager::GetInstance().ShowLoadingScreen();
    // The request belongs to the scene and holds the cage, so the answer can be handled after this
    // cell is gone.
    HttpClientManager::GetInstance().ChangeCagesOrder(
        oldFirstId, newFirstId,
        NewRequest(GameScene::instance, [cage = cageData](const Json& answer) { OnCagesOrdered(answer, cage); }));
}

}  // namespace nestvale
