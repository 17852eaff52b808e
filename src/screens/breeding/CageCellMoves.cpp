// Moving a bird or an item to the cell's cage.

#include "creature/BirdController.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "item/ItemController.h"
#include "screens/breeding/CageCell.h"
#include "screens/breeding/CagesDialog.h"
#include "screens/shop/ItemPropertiesDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

// The bird is looked up by id because it may have left the scene before the answer came. Its
// record has to be taken before RemoveBirdById, which is called even when no bird was found, as it
// ends the loading screen.
void OnBirdMoved(const std::string& userBirdId, CageData& target) {
    GameScene& scene = *GameScene::instance;
    if (const Ref<GameObject> bird = scene.getBirdById(userBirdId)) {
        target.addBirdData(bird->GetComponent<BirdController>()->birdData);
    }
    Util::ShowToastMassage(StringsConstants::changeCageSuccess);
    scene.RemoveBirdById(userBirdId);  // also hides the loading screen
}

void OnItemMoved(const std::string& userItemId, CageData& target) {
    DialogManager::GetInstance().HideLoadingScreen();
    if (const Ref<ItemController> item = GameScene::instance->GetItemById(userItemId)) CageCell::HandOver(item, target);
}

}  // namespace

// Works only for an item of the current cage, since the record is erased from that cage's list.
void CageCell::HandOver(const Ref<ItemController>& item, CageData& target) {
    // This copy keeps the record alive once the scene has dropped the item.
    const std::shared_ptr<ItemData> data = item->itemData;
    GameScene::instance->flyFromItem(item);
    GameScene::instance->removeItemById(data->userItemId);
    // Shared pointers compare by address, so an equal-looking item with a record of its own stays.
    std::erase(DataManager::GetInstanse().GetUserCurCage()->itemDataList, data);
    target.addItemData(data);
}

void CageCell::SwitchBirdCage() {
    // Checked before the panel is hidden, so after the message the player can still pick another
    // cage.
    if (cageData->getBirdCount() >= Constants::BIRD_MAX_COUNT) {
        return Util::ShowToastMassage(Util::Substitute(StringsConstants::CAGE_LIMITATION, Constants::BIRD_MAX_COUNT));
    }
    GameScene::instance->cagesSwitchDialogScript->Hide();
    DialogManager::GetInstance().ShowLoadingScreen();

    // Copied, because the static id changes with the next use of the panel. The request also holds
    // the target cage itself, as the cell may be destroyed before the answer.
    const std::string id = CagesDialog::userBirdId;
    HttpClientManager::GetInstance().ChangeParrotCage(
        id, cageData->userCageId,
        NewRequest(GameScene::instance, [id, target = cageData] { OnBirdMoved(id, *target); }));
}

void CageCell::SwitchItemCage() {
    GameScene& scene = *GameScene::instance;
    const std::string id = ItemPropertiesDialog::userItemId;
    const Ref<ItemController> item = scene.GetItemById(id);
    scene.cagesSwitchDialogScript->Hide();
    if (!item) return;
    // The last standable item has to stay: with one in the cage the move is refused, with two it
    // goes ahead.
    if (item->itemData->isStandable && scene.GetStandableItemCount() < 2) {
        return Util::ShowToastMassage(StringsConstants::stickCountForSwitch);
    }

    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager::GetInstance().ChangeItemCage(
        id, cageData->userCageId,
        NewRequest(GameScene::instance, [id, target = cageData] { OnItemMoved(id, *target); }));
}

}  // namespace nestvale
