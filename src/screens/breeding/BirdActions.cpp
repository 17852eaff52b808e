/*
 * Sells a bird or moves it to the inventory or another cage, carrying its id, not its object, from
 * step to step. sellBird waits for the server before RemovingBird takes the bird out of the scene.
 * Move opens an alert whose two buttons lead to MoveBirdToInventory and initSwitch; these close
 * the alert themselves and run onChosen once the move can go ahead.
 */
#include "screens/breeding/BirdActions.h"

#include "creature/BirdController.h"
#include "data/DataManager.h"
#include "rules/ActionManager.h"
#include "rules/InventoryManager.h"
#include "screens/breeding/CagesDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale::BirdActions {
namespace {

void RemovingBird(const std::string& userBirdId) {
    // Comes before the removal because the pending action is shown on the bird's object. If the
    // bird has gone, RemoveBirdById still has to run for the sake of the loading screen.
    if (const Ref<GameObject> bird = GameScene::instance->getBirdById(userBirdId)) {
        ActionManager::instanse->ShowPendingAction(ActionManager::ACTION_SELL_BIRD, bird, true);
    }
    GameScene::instance->RemoveBirdById(userBirdId);  // also hides the loading screen
}

void MoveBirdToInventory(const std::string& userBirdId, const Action& onChosen) {
    DialogManager::HideAlertDialog();
    const Ref<GameObject> bird = GameScene::instance->getBirdById(userBirdId);
    if (!bird) return;

    InventoryManager& inventory = InventoryManager::GetInstance();
    // With a limit of 20, a bird is let in while 19 are stored and refused at 20. The refusal
    // returns before onChosen, so a dialog that closes itself there stays open.
    if (std::ssize(inventory.creaturesList) >= DataManager::User().userInventoryBirdsLimit) {
        return Util::ShowToastMassage(StringsConstants::INVENTORY_LIMITATION);
    }
    onChosen();
    DialogManager::GetInstance().ShowLoadingScreen();
    inventory.addCreatureToInventory(bird->GetComponent<BirdController>()->birdData);
}

void initSwitch(const std::string& userBirdId, const Action& onChosen) {
    DialogManager::HideAlertDialog();
    onChosen();
    GameScene::instance->cagesSwitchDialogScript->ShowForMove(userBirdId);
}

}  // namespace

void sellBird(const std::string& userBirdId) {
    const Ref<GameObject> bird = GameScene::instance->getBirdById(userBirdId);
    if (!bird) return;
    DialogManager::GetInstance().ShowLoadingScreen();
    const Request request = NewRequest(GameScene::instance, [=] { RemovingBird(userBirdId); });
    request->settles = ActionManager::PendingOf(ActionManager::ACTION_SELL_BIRD, bird);  // the bird's experience
    HttpClientManager::GetInstance().SellBird(userBirdId, request);
}

void Move(const std::string& userBirdId, Action onChosen) {
    DialogManager::GetInstance().ShowAlertDialog(
        {.title = StringsConstants::move_bird,
         .description = StringsConstants::MOVE_BIRD,
         .okLblText = StringsConstants::INVENTORY,
         .cancelLblText = StringsConstants::OTHER_CAGE,
         .isCloseBtnExists = true,
         .okBtnClick = Bind(GameScene::instance, [=] { MoveBirdToInventory(userBirdId, onChosen); }),
         .cancelBtnClick = Bind(GameScene::instance, [=] { initSwitch(userBirdId, onChosen); }),
         .greenCancel = true});
}

}  // namespace nestvale::BirdActions
