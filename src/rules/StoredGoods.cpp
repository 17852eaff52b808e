/*
 * Moves a stored bird or item into the current cage after the server's answer. Place runs PlaceNow
 * at once when the textures are already there, and otherwise passes it to the loader as the
 * callback for success. BlockUntilAnswered raises the loading screen, so each later path has to
 * lower it: PlaceNow, an unanswered request, the loader's failure callback and the catch blocks
 * all call Unblock.
 */
#include "rules/StoredGoods.h"

#include "data/CageData.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "loader/DataLoader.h"
#include "screens/shop/ShopDialog.h"
#include "shell/GameScene.h"
#include "shell/ReportFailure.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale::StoredGoods {
namespace {

void Unblock() {
    DialogManager::GetInstance().HideLoadingScreen();
}

void PlaceNow(const std::shared_ptr<BirdData>& bird, const Action& forget) {
    Unblock();
    GameScene::instance->AddBirdByData(bird);
    GameScene::instance->AddBird(bird);
    Util::ShowToastMassage(StringsConstants::SUCCESSFULLY_MOVED);
    forget();
    GameScene::instance->ShopDialogScript->RemoveBird(false);
}

void PlaceNow(const std::shared_ptr<ItemData>& item, const Action& forget) {
    Unblock();
    // The cage is looked up at placing time, so after a download the item joins the cage that is
    // current then.
    item->userCageId = CurrentCage().userCageId;
    CurrentCage().addItemData(item);
    GameScene::instance->AddItem(item);
    Util::ShowToastMassage(StringsConstants::SUCCESSFULLY_MOVED);
    forget();
    GameScene::instance->ShopDialogScript->RemoveItem(false);
}

}  // namespace

CageData& CurrentCage() {
    return *Ref(DataManager::GetInstanse().GetUserCurCage().get());
}

Request BlockUntilAnswered(Request request) {
    DialogManager::GetInstance().ShowLoadingScreen();
    // With an answer the screen stays up, and Place takes over lowering it.
    request->onCompleted += OnMainThread(GameScene::instance, [](bool answered) {
        if (!answered) Unblock();
    });
    return request;
}

void Place(const std::shared_ptr<BirdData>& bird, const Json& answer, Action forget) {
    // Bird and forget are captured by value, since a download can finish after Place has returned.
    const Action place = Bind(GameScene::instance, [bird, forget] { PlaceNow(bird, forget); });
    if (bird->fromEmbed || DataManager::GetInstanse().birdsTextureList.contains(bird->birdId)) return place();
    try {
        DataLoader::getInstance().DownloadBirdResources(Util::GetValue(answer, "resources"), place, Bind(&Unblock));
    } catch (const std::exception& failure) {
        Unblock();
        Log::Error("Cannot fetch the pack of bird {}: {}", bird->birdId, failure.what());
    }
}

void Place(const std::shared_ptr<ItemData>& item, const Json& answer, Action forget) {
    const Action place = Bind(GameScene::instance, [item, forget] { PlaceNow(item, forget); });
    // The key is the pack, so a second item of a loaded pack needs no download, and "resources" is
    // not read.
    if (DataManager::GetInstanse().itemsTextureList.contains(item->packId)) return place();
    try {
        DataLoader::getInstance().DownloadItemsResources(Util::GetValue(answer, "resources"), place, Bind(&Unblock));
    } catch (const std::exception& failure) {
        Unblock();
        bool isLogSent = false;
        ReportFailure(failure, isLogSent);
        DialogManager::GetInstance().ShowFailureAlert();
    }
}

}  // namespace nestvale::StoredGoods
