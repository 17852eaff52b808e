/*
 * Moves birds and items between the current cage and the player's stock, and sells from the stock.
 * The moves and sales ask the server first and change the local lists only once it has answered.
 * Storing and taking out share one flag command, whose value gives the direction, while each sort
 * of good has its own sale command. Storing updates the shop's lists and the cage's records too;
 * taking out leaves the placing to StoredGoods. GroupItems builds the map by kind that the count
 * and lookup methods read, so they find nothing until it has run.
 */
#include "rules/InventoryManager.h"

#include "data/CageData.h"
#include "rules/ActionManager.h"
#include "rules/ShopDataManager.h"
#include "rules/StoredGoods.h"
#include "screens/breeding/BirdListDialog.h"
#include "screens/shop/ShopDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {
namespace {

using StoredGoods::BlockUntilAnswered;
using StoredGoods::CurrentCage;

/// Tells the two sale commands where the good is kept.
constexpr int FROM_INVENTORY = 1;

// The cage sent along is the one current when the command goes out, for storing and for taking out
// alike.
void SetFlag(const char* type, const std::string& id, int flagValue, Request request) {
    HttpClientManager::GetInstance().SetInventoryFlag(type, id, flagValue, CurrentCage().userCageId,
                                                      std::move(request));
}

bool IsOk(const Json& answer) {
    return Util::OptString(answer, "status") == "ok";
}

void HideLoadingScreen() {
    DialogManager::GetInstance().HideLoadingScreen();
}

/// Shows what the sale's request has settled.
void CreditSale(ActionManager::Actions sale, const ActionObject& good) {
    HideLoadingScreen();
    ActionManager::instanse->ShowPendingAction(sale, good);
    Util::ShowToastMassage(StringsConstants::SUCCESSFULLY_SOLD);
}

}  // namespace

void InventoryManager::setCreaturesList(std::shared_ptr<BirdData> birdData) {
    if (birdData) creaturesList.push_back(std::move(birdData));
}

void InventoryManager::setItemsList(std::shared_ptr<ItemData> itemData) {
    if (itemData) itemsList.push_back(std::move(itemData));
}

// Replaces both lists whole. Nulls are not filtered here as they are in the two setters above, and
// GroupItems dereferences each item, so the lists passed in must hold none.
void InventoryManager::setInventoryContent(Records<BirdData> creatures, Records<ItemData> items) {
    creaturesList = std::move(creatures);
    itemsList = std::move(items);
}

void InventoryManager::addCreatureToInventory(std::shared_ptr<BirdData> birdData) {
    if (!birdData) return;
    // The lambda holds its own pointer to the bird, which keeps the record alive until the answer
    // comes.
    const auto onAnswer = [this, birdData](const Json& answer) {
        HideLoadingScreen();
        // A refusal leaves everything as it was: the bird stays in the cage's records and in the
        // scene.
        if (!IsOk(answer)) return;
        addCreatureDataToInventory(birdData);
        GameScene::instance->RemoveBirdById(birdData->userBirdId);
        Util::ShowToastMassage(StringsConstants::SUCCESSFULLY_MOVED_TO);
        GameScene::instance->birdListDialog->SetGenderCount();
        GameScene::instance->birdListDialog->SetNoBirdsLabel();
    };
    SetFlag(TYPE_BIRD, birdData->userBirdId, FLAG_VALUE_PUT, NewRequest(this, onAnswer));
}

void InventoryManager::addItemToInventory(std::shared_ptr<ItemData> itemData) {
    if (!itemData) return;
    const auto onAnswer = [this, itemData](const Json& answer) {
        HideLoadingScreen();
        if (!IsOk(answer)) return;
        addItemDataToInventory(itemData);
        GameScene::instance->removeItemById(itemData->userItemId);
        Util::ShowToastMassage(StringsConstants::SUCCESSFULLY_MOVED_TO);
    };
    SetFlag(TYPE_ITEM, itemData->userItemId, FLAG_VALUE_PUT, NewRequest(this, onAnswer));
}

void InventoryManager::addCreatureDataToInventory(std::shared_ptr<BirdData> birdData) {
    if (!birdData) return;
    creaturesList.push_back(birdData);
    ShopDataManager::GetInstance().inventoryBirds.push_back(birdData);
    // Compares pointers, so the record must be the very object that the cage holds; another one
    // with the same id would stay in the list.
    std::erase(CurrentCage().birdDataList, birdData);
}

void InventoryManager::addItemDataToInventory(std::shared_ptr<ItemData> itmData) {
    if (!itmData) return;
    itemsList.push_back(itmData);
    ShopDataManager::GetInstance().inventoryItems.push_back(itmData);
    std::erase(CurrentCage().itemDataList, itmData);
}

void InventoryManager::removeCreatureData(std::shared_ptr<BirdData> birdData) {
    std::erase(creaturesList, birdData);
    std::erase(ShopDataManager::GetInstance().inventoryBirds, birdData);
}

void InventoryManager::RemoveCreatureFromInventory(std::shared_ptr<BirdData> birdData) {
    if (!birdData) return;
    const auto onAnswer = [this, birdData](const Json& answer) {
        if (!IsOk(answer)) return HideLoadingScreen();
        // The server's ok alone does not take the bird out of the stock. It stays in creaturesList
        // until Place runs this callback.
        StoredGoods::Place(birdData, answer, Bind(this, [this, birdData] { std::erase(creaturesList, birdData); }));
    };
    SetFlag(TYPE_BIRD, birdData->userBirdId, FLAG_VALUE_SUBTRACT, BlockUntilAnswered(NewRequest(this, onAnswer)));
}

void InventoryManager::removeItemFromInventory(std::shared_ptr<ItemData> itemData) {
    if (!itemData) return;
    const auto onAnswer = [this, itemData](const Json& answer) {
        if (!IsOk(answer)) return HideLoadingScreen();
        StoredGoods::Place(itemData, answer, Bind(this, [this, itemData] { std::erase(itemsList, itemData); }));
    };
    SetFlag(TYPE_ITEM, itemData->userItemId, FLAG_VALUE_SUBTRACT, BlockUntilAnswered(NewRequest(this, onAnswer)));
}

void InventoryManager::SellCreatureFromInventory(std::shared_ptr<BirdData> birdData) {
    if (!birdData) return;
    // Tested before a request is made, so a teenage bird never reaches the server's sale command.
    if (birdData->age == BirdData::teenage) return Util::ShowToastMassage(StringsConstants::CANT_SELL_TEEN);
    const auto onSold = [this, birdData] {
        CreditSale(ActionManager::ACTION_SELL_BIRD, birdData);
        std::erase(creaturesList, birdData);
        GameScene::instance->ShopDialogScript->RemoveBird(true);
    };
    const Request request = BlockUntilAnswered(NewRequest(this, onSold));
    // Names the same action and bird that CreditSale shows once the sale is answered. It is set
    // before SellBird, so the request carries it when it goes out.
    request->settles = ActionManager::PendingOf(ActionManager::ACTION_SELL_BIRD, birdData);
    HttpClientManager::GetInstance().SellBird(birdData->userBirdId, request, FROM_INVENTORY);
}

void InventoryManager::SellItemFromInventory(std::shared_ptr<ItemData> itemData) {
    if (!itemData) return;
    const auto onSold = [this, itemData] {
        CreditSale(ActionManager::ACTION_SELL_ITEM, itemData);
        std::erase(itemsList, itemData);
        GameScene::instance->ShopDialogScript->RemoveItem(true);
    };
    const Request request = BlockUntilAnswered(NewRequest(this, onSold));
    request->settles = ActionManager::PendingOf(ActionManager::ACTION_SELL_ITEM, itemData);
    HttpClientManager::GetInstance().SellItem(itemData->userItemId, request, FROM_INVENTORY);
}

Records<ItemData> InventoryManager::GroupItems() {
    Records<ItemData> firstOfEachKind;
    itemId_userItemId_map.clear();
    for (const auto& item : itemsList) {
        // The subscript creates an empty list for a kind met for the first time, so the emptiness
        // test before the push picks out the first of each kind. Stored items a1, b1, a2 of the
        // kinds a and b return a1 and b1, and leave a1 and a2 under a in the map.
        Records<ItemData>& ofItsKind = itemId_userItemId_map[item->itemId];
        if (ofItsKind.empty()) firstOfEachKind.push_back(item);
        ofItsKind.push_back(item);
    }
    return firstOfEachKind;
}

int InventoryManager::getItemsCountByItemId(const std::string& itemId) const {
    // A lookup by find adds no key, so asking for an unknown kind gives 0 and leaves the map as it
    // was.
    const auto kind = itemId_userItemId_map.find(itemId);
    return kind == itemId_userItemId_map.end() ? 0 : static_cast<int>(kind->second.size());
}

void InventoryManager::RemoveItemFromMap(std::shared_ptr<ItemData> data) {
    if (!data) return;
    // With two items of the kind only the given one goes; with one, the key goes too, so no empty
    // list is left behind. For an unknown kind the count is 0 and the erase does nothing.
    if (getItemsCountByItemId(data->itemId) > 1) {
        std::erase(itemId_userItemId_map.at(data->itemId), data);
    } else {
        itemId_userItemId_map.erase(data->itemId);
    }
}

std::shared_ptr<ItemData> InventoryManager::GetFirstItemDataByItemId(const std::string& itemId) const {
    // The count comes first because at throws for an unknown kind and front needs a list that is
    // not empty.
    return getItemsCountByItemId(itemId) > 0 ? itemId_userItemId_map.at(itemId).front() : nullptr;
}

}  // namespace nestvale
