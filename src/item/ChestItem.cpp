#include "item/ChestItem.h"

#include "data/CageData.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "rules/ActionManager.h"
#include "server/Command.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"

namespace nestvale {
namespace {

constexpr int FULL_FRAME = 0;
constexpr int EMPTY_FRAME = 1;
const Vec2 PLACE{3, -1.5f};

}  // namespace

void ChestItem::initItemSettings() {
    ItemController::initItemSettings();
    curFullness = isEmpty ? EMPTY : FULL;
    ShowFullness();
    PlaceAt(PLACE);
}

void ChestItem::ChangeState() {
    DataManager::User().cageData->isChestEmpty = true;
    SetFullness(EMPTY);
}

void ChestItem::SetFullness(int value) {
    if (value == curFullness) return;

    CageData& cage = *DataManager::User().cageData;
    cage.isChestEmpty = true;
    curFullness = value;
    // All that the chest pays travels in its request, which the server pays once per filling: another device may have
    // emptied it first.
    const OutboxAmounts carried = ActionManager::instanse->CarryAction(ActionManager::ACTION_CHEST, GetObject(), true);
    HttpClientManager::GetInstance().SetOpenChest(cage.userCageId,
                                                  ActionManager::CarryingRequest(carried, Command::SET_OPEN_CHEST));
    gameScene->callSyncCage();
    ShowFullness();
}

void ChestItem::ShowFullness() {
    gotoAndStop(curFullness == EMPTY ? EMPTY_FRAME : FULL_FRAME);
}

}  // namespace nestvale
