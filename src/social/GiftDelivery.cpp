/*
 * Handles a gift's answer in two stages: it reads the answer and starts a download, then finishes
 * in the download's callback. Read guards the steps that may throw, and touches the loading screen
 * only on failure.
 */
#include "social/GiftDelivery.h"

#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "engine/Guard.h"
#include "loader/DataLoader.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale::GiftDelivery {

void Read(const std::function<void()>& step) {
    if (Guard("Receiving a gift", step)) return;
    DialogManager::GetInstance().HideLoadingScreen();
    Util::ShowToastMassage(StringsConstants::failure);
}

void ReceiveItem(const Json& answer, Callback<const std::shared_ptr<ItemData>&> onPlaced) {
    Read([&] {
        const auto item = std::make_shared<ItemData>(Util::GetObject(answer, "item"));
        const auto place = [item, onPlaced] {
            DataManager::GetInstanse().GetUserCurCage()->itemDataList.push_back(item);
            GameScene::instance->AddItem(item);
            onPlaced(item);
        };
        // The outer Read may have returned by the time the pack is there and could not catch what
        // `place` throws, hence a second Read inside the callback. For the same reason `place`
        // holds its own copies of the item and of `onPlaced`.
        DataLoader::getInstance().DownloadItemsResources(Util::GetValue(answer, "resources"),
                                                         Bind(GameScene::instance, [place] { Read(place); }));
    });
}

void FetchBirdPack(const Json& answer, Action onReady) {
    DataLoader::getInstance().DownloadBirdResources(Util::GetValue(answer, "resources"),
                                                    Bind(GameScene::instance, [onReady] { Read([&] { onReady(); }); }));
}

}  // namespace nestvale::GiftDelivery
