// Finding, adding and removing single birds and items of the cage on screen.

#include "animation/BaseAnimation.h"
#include "creature/BirdAI.h"
#include "creature/BirdController.h"
#include "creature/SpineEggBird.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "item/ItemController.h"
#include "item/ItemFactory.h"
#include "screens/breeding/BirdListDialog.h"
#include "screens/breeding/BreedLabDialog.h"
#include "shell/GameScene.h"
#include "shell/SoundManager.h"
#include "shell/dialog/DialogManager.h"

namespace nestvale {
namespace {

using Items = std::vector<Ref<ItemController>>;

// Walks the items on screen in registry order and keeps those whose data passes the test. The test
// may be a lambda or a pointer to a member such as &ItemData::isStandable, which std::function
// calls on the data. The lookups by id take the first match, and the random ones hand the whole
// result to PickOther.
Items FindItems(const std::function<bool(const ItemData&)>& matches) {
    Items found;
    for (const Ref<GameObject>& object : DataManager::GetInstanse().itemObjects) {
        const Ref<ItemController> item = object->GetComponent<ItemController>();
        if (matches(*item->itemData)) found.push_back(item);
    }
    return found;
}

Ref<ItemController> FirstOf(const Items& items) {
    return items.empty() ? nullptr : items.front();
}

// Takes the candidates by value, so the erase touches only this copy. When the excluded item was
// the only candidate the answer is null, which callers must expect.
Ref<ItemController> PickOther(Items candidates, const Ref<ItemController>& excluded) {
    std::erase(candidates, excluded);
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

// A linear search by id, null when no bird on screen has it.
Ref<BirdController> FindBird(const std::string& userBirdId) {
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) {
        if (bird->birdData->userBirdId == userBirdId) return bird;
    }
    return nullptr;
}

// Decides by egg type alone. Age is checked separately in AddBirdByData.
bool CanBeBred(const BirdData& bird) {
    return bird.eggType == SpineEggBird::ORDINARY_EGG_TYPE || bird.eggType == SpineEggBird::COLOURED_EGG_TYPE;
}

}  // namespace

Ref<GameObject> GameScene::getBirdById(const std::string& userBirdId) const {
    const Ref<BirdController> bird = FindBird(userBirdId);
    return bird ? bird->getGameObject() : nullptr;
}

Ref<ItemController> GameScene::GetItemById(const std::string& userItemId) const {
    return FirstOf(FindItems([&](const ItemData& item) { return item.userItemId == userItemId; }));
}

Ref<ItemController> GameScene::GetGiftBoxItem() const {
    return FirstOf(FindItems([](const ItemData& item) { return item.itemId == Constants::GIFT_BOX_ID; }));
}

// Counts all standable items, including one a caller may exclude in getRandomStick. A count of 1
// can therefore still go with a null pick.
int GameScene::GetStandableItemCount() const {
    return static_cast<int>(FindItems(&ItemData::isStandable).size());
}

Ref<ItemController> GameScene::getRandomStick(const Ref<ItemController>& excludeItemActor) const {
    return PickOther(FindItems(&ItemData::isStandable), excludeItemActor);
}

Ref<ItemController> GameScene::getRandomFeeder(const Ref<ItemController>& excludeItemActor) const {
    // A feeder with nothing in it is left out, so the result can be null even in a cage that has
    // feeders.
    const auto holdsFood = [](const ItemData& item) { return item.isFeed && item.currentFullness != 0; };
    return PickOther(FindItems(holdsFood), excludeItemActor);
}

Ref<ItemController> GameScene::GetRandomBirdHouseForFlyingBirds(const Ref<ItemController>& excludeItem) const {
    return PickOther(FindItems(&ItemData::isBirdHouse), excludeItem);
}

void GameScene::flyFromItem(const Ref<ItemController>& itemController) {
    FlyFromItem(itemController, nullptr);
}

// Sends off the birds that are using this item, except excludeBird. A null excludeBird spares none
// of them.
void GameScene::FlyFromItem(const Ref<ItemController>& itemController, const Ref<GameObject>& excludeBird) {
    // Without this check, a null item would match the birds whose interactingItem is null and make
    // them move.
    if (!itemController) return;
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) {
        if (bird->interactingItem != itemController || bird->getGameObject() == excludeBird) continue;
        bird->getGameObject()->GetComponent<BirdAI>()->changePosition();
    }
}

// Builds the bird and enters it in the dialogs, but leaves the cage's birdDataList to the caller,
// as EggHatched shows. If no bird could be built, nothing is listed.
void GameScene::AddBirdByData(const std::shared_ptr<BirdData>& data) {
    const Ref<BirdController> bird = BuildBird(data);
    if (!bird) return;
    // Eggs stay out of the breeding lab. A hatched bird comes through here again as a teen and
    // joins it then.
    if (data->age != BirdData::egg && CanBeBred(*data)) breedLabScript->AddItem(bird);
    birdListDialog->CreateBirdListItem(bird);
    UpdateBirdCount();
}

// Records the data only and builds no bird. It goes to the player's own current cage, which is not
// the cage on screen during a visit to a friend.
void GameScene::AddBird(const std::shared_ptr<BirdData>& birdData) {
    UpdateBirdCount();
    DataManager::GetInstanse().GetUserCurCage()->birdDataList.push_back(birdData);
}

void GameScene::RemoveBirdById(const std::string& userBirdId) {
    // Comes before the search, so the loading screen goes away even when the id is unknown.
    DialogManager::GetInstance().HideLoadingScreen();
    const Ref<BirdController> bird = FindBird(userBirdId);
    if (!bird) return;

    // RemoveBird leaves the lab alone, so its entry has to go here, while the bird still exists.
    breedLabScript->RemoveItem(bird);
    RemoveBird(bird);
    birdListDialog->SetGenderCount();
    birdListDialog->SetNoBirdsLabel();
}

void GameScene::RemoveBird(const Ref<BirdController>& birdObject) {
    // Erasing from the registry shifts its entries, and a reference into it would then name
    // another bird or none.
    const Ref<BirdController> bird = birdObject;  // the argument may be the registry's own entry
    const std::shared_ptr<BirdData> data = bird->birdData;
    birdListDialog->RemoveBirdListItem(bird);
    SoundManager::getInstance().RemoveBirdSource(data->userBirdId);

    std::erase(DataManager::GetInstanse().birdObjects, bird);
    DestroyBird(*bird);
    // Destroying the bird turned its references in these lists into nulls, so the sweep has to
    // follow DestroyBird.
    for (AnimationList* registry : {&allObjects, &allBirdsCheckY, &allItemsCheckY}) std::erase(*registry, nullptr);
    UpdateBirdCount();
    // Compares pointers, not contents, so a clone of this record would stay in the list.
    std::erase(DataManager::User().cageData->birdDataList, data);
}

void GameScene::AddItem(const std::shared_ptr<ItemData>& itemData) {
    RegisterItem(ItemFactory::getInstance().Create(itemData));
    CheckY(allItemsCheckY, true);
}

void GameScene::removeItemById(const std::string& userItemId) {
    if (const Ref<ItemController> item = GetItemById(userItemId)) RemoveItem(item->GetObject());
}

void GameScene::RemoveItem(const Ref<GameObject>& itemObject) {
    // Fetched before Destroy, because the component that leads to the data belongs to the object.
    const std::shared_ptr<ItemData> data = itemObject->GetComponent<ItemController>()->itemData;
    std::erase(DataManager::GetInstanse().itemObjects, itemObject);
    itemObject->Destroy();
    for (AnimationList* registry : {&allObjects, &allItemsCheckY}) std::erase(*registry, nullptr);
    // For any other item, the cage's list is the caller's business.
    if (data->isFeed) std::erase(DataManager::User().cageData->itemDataList, data);
}

}  // namespace nestvale
