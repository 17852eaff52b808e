/*
 * Moves goods in and out of the wish list by asking the server first and changing the local lists
 * in the callback. Birds live in birdList and items in itemsList, and the methods for the two
 * kinds mirror each other. Adding builds a new record from the answer, while taking a wish into
 * the cage or selling it erases the very record that the caller passed. The methods that send
 * requests do not test the wish period; CanAddBird and CanAddItem do.
 */
#include "rules/WhishListManager.h"

#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/ShopBirdData.h"
#include "data/ShopItemData.h"
#include "rules/ShopDataManager.h"
#include "rules/StoredGoods.h"
#include "screens/shop/ShopDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

using StoredGoods::BlockUntilAnswered;

/// Tells the two sale commands where the good is kept.
constexpr int FROM_WISH_LIST = 2;

void SetFlag(const char* type, const std::string& id, int flagValue, Request request) {
    HttpClientManager::GetInstance().SetWishFlag(type, id, flagValue, StoredGoods::CurrentCage().userCageId,
                                                 std::move(request));
}

void AnnounceSale() {
    DialogManager::GetInstance().HideLoadingScreen();
    // The period is tested when the answer arrives, so a sale sent just before its end can be
    // announced as sold.
    Util::ShowToastMassage(WhishListManager::IsWishPeriodRunning() ? StringsConstants::SUCCESSFULLY_REMOVED
                                                                   : StringsConstants::SUCCESSFULLY_SOLD);
}

}  // namespace

bool WhishListManager::IsWishPeriodRunning() {
    // The comparison is strict: with wishFeatureTime at 1000 the period runs at serverTime 999 and
    // is over at 1000.
    return DataManager::Config().wishFeatureTime > DataManager::User().serverTime;
}

void WhishListManager::setWishBirds(std::shared_ptr<BirdData> birdData) {
    // Fills birdList alone, unlike addBirdDataToWishList, which also feeds the shop's
    // inventoryWishList.
    if (birdData) birdList.push_back(std::move(birdData));
}

void WhishListManager::setWishItems(std::shared_ptr<ItemData> itemData) {
    if (itemData) itemsList.push_back(std::move(itemData));
}

bool WhishListManager::CanAddBird(const std::string& birdId) const {
    return IsWishPeriodRunning() && !FindRecord(birdList, &BirdData::birdId, birdId);
}

bool WhishListManager::CanAddItem(const std::string& itemId) const {
    return IsWishPeriodRunning() && !FindRecord(itemsList, &ItemData::itemId, itemId);
}

void WhishListManager::addBirdToWishList(const std::shared_ptr<ShopBirdData>& birdData) {
    if (!birdData) return;
    const auto onAnswer = [this](const Json& answer) {
        DialogManager::GetInstance().HideLoadingScreen();
        addBirdDataToWishList(std::make_shared<BirdData>(Util::GetObject(answer, "parrot")));
        Util::ShowToastMassage(StringsConstants::SUCCESSFULLY_MOVED_TO_WISH);
    };
    // Sends the catalogue's BirdId, as the wish has no record of its own until the answer brings
    // one. Removal and sale send userBirdId.
    SetFlag(TYPE_BIRD, birdData->BirdId, FLAG_VALUE_PUT, NewRequest(this, onAnswer));
}

void WhishListManager::addItemToWishList(const std::shared_ptr<ShopItemData>& itemData) {
    if (!itemData) return;
    const auto onAnswer = [this](const Json& answer) {
        DialogManager::GetInstance().HideLoadingScreen();
        addItemDataToWishList(std::make_shared<ItemData>(Util::GetObject(answer, "item")));
        Util::ShowToastMassage(StringsConstants::SUCCESSFULLY_MOVED_TO_WISH);
    };
    SetFlag(TYPE_ITEM, itemData->ItemId, FLAG_VALUE_PUT, NewRequest(this, onAnswer));
}

void WhishListManager::addBirdDataToWishList(std::shared_ptr<BirdData> birdData) {
    if (!birdData) return;
    // Both lists share the one record, so a change made through either is seen in the other.
    birdList.push_back(birdData);
    ShopDataManager::GetInstance().inventoryWishList.push_back(birdData);
}

void WhishListManager::addItemDataToWishList(std::shared_ptr<ItemData> itemData) {
    if (!itemData) return;
    itemsList.push_back(itemData);
    ShopDataManager::GetInstance().inventoryWishList.push_back(itemData);
}

void WhishListManager::removeBirdFromWishList(std::shared_ptr<BirdData> birdData) {
    if (!birdData) return;
    const auto onAnswer = [this, birdData](const Json& answer) {
        // The wish leaves birdList in the callback given to Place, not as soon as the answer
        // arrives. The captured shared_ptr keeps the record alive until then. std::erase compares
        // pointers, so a different record with the same id would stay.
        StoredGoods::Place(birdData, answer, Bind(this, [this, birdData] { std::erase(birdList, birdData); }));
    };
    SetFlag(TYPE_BIRD, birdData->userBirdId, FLAG_VALUE_SUBTRACT, BlockUntilAnswered(NewRequest(this, onAnswer)));
}

void WhishListManager::removeItemFromWishList(std::shared_ptr<ItemData> itemData) {
    if (!itemData) return;
    const auto onAnswer = [this, itemData](const Json& answer) {
        StoredGoods::Place(itemData, answer, Bind(this, [this, itemData] { std::erase(itemsList, itemData); }));
    };
    SetFlag(TYPE_ITEM, itemData->userItemId, FLAG_VALUE_SUBTRACT, BlockUntilAnswered(NewRequest(this, onAnswer)));
}

void WhishListManager::SellBirdFromWishList(std::shared_ptr<BirdData> birdData) {
    if (!birdData) return;
    const auto onSold = [this, birdData] {
        AnnounceSale();
        // The bird leaves the list before the shop drops its card, so code that reads birdList
        // from there on no longer finds it.
        std::erase(birdList, birdData);
        GameScene::instance->ShopDialogScript->RemoveBird(true);
    };
    HttpClientManager::GetInstance().SellBird(birdData->userBirdId, BlockUntilAnswered(NewRequest(this, onSold)),
                                              FROM_WISH_LIST);
}

void WhishListManager::SellItemFromWishList(std::shared_ptr<ItemData> itemData) {
    if (!itemData) return;
    const auto onSold = [this, itemData] {
        AnnounceSale();
        std::erase(itemsList, itemData);
        GameScene::instance->ShopDialogScript->RemoveItem(true);
    };
    HttpClientManager::GetInstance().SellItem(itemData->userItemId, BlockUntilAnswered(NewRequest(this, onSold)),
                                              FROM_WISH_LIST);
}

}  // namespace nestvale
