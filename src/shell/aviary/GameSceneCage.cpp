// Building the view of a cage, and taking it down.

#include "animation/BaseAnimation.h"
#include "animation/texturePacker/TextureAtlas.h"
#include "creature/AnimatedBird.h"
#include "creature/BirdAI.h"
#include "creature/BirdFactory.h"
#include "creature/SpineBird.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/ItemsData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "item/AllCleanDialog.h"
#include "item/DirtItem.h"
#include "item/ItemFactory.h"
#include "loader/BirdXmlLoader.h"
#include "loader/DataLoader.h"
#include "loader/ItemXmlLoader.h"
#include "rules/ActionManager.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/ReportFailure.h"
#include "shell/SoundManager.h"
#include "shell/aviary/BrokenPack.h"
#include "shell/aviary/DepthOrder.h"

namespace nestvale {
namespace {

/// In screen pixels.
constexpr Vec2 CHEST_CORNER{Screen::WIDTH - 230, 100};

constexpr int SCATTERED_DIRT_COUNT = 40;
// The reach to either side of the centre, so spots fall between -3.3 and 3.3 across and between -2
// and 2 up.
constexpr Vec2 DIRT_SPREAD{3.3f, 2};
/// With no more spots than this left, the cage counts as clean.
constexpr std::size_t TOLERATED_DIRT_COUNT = 5;

std::shared_ptr<ItemsData> GetItemsData() {
    auto itemsData = std::make_shared<ItemsData>();
    ItemXmlLoader::LoadXml(DataManager::GetInstanse().itemXmlPath + "/items_data.xml", *itemsData);
    return itemsData;
}

std::string GetPackFolder(const BirdData& bird) {
    return Util::JoinPath(DataManager::GetInstanse().birdPackPath, bird.specie);
}

/// None when the bird's pack is broken.
Ref<BirdController> AddSkeletalBird(GameObject& object, const std::shared_ptr<BirdData>& data) {
    // An egg gets the component and its data but no pack, since it returns before Init. BuildBird
    // still needs the component to register the egg.
    const Ref<SpineBird> bird = object.AddComponent<SpineBird>();
    bird->birdData = data;
    if (data->age == BirdData::egg) return bird;

    bird->Init(GetPackFolder(*data));
    if (!bird->containsErrorsInFiles) return bird;
    // The null that follows tells BuildBird to destroy the object and InitBirds to stop.
    DiscardBrokenPack(GetPackFolder(*data));
    return nullptr;
}

Ref<BirdController> AddSpriteSheetBird(GameObject& object, const std::shared_ptr<BirdData>& data) {
    const Ref<AnimatedBird> bird = object.AddComponent<AnimatedBird>();
    bird->birdData = data;
    if (data->age == BirdData::egg) return bird;

    DataManager& manager = DataManager::GetInstanse();
    // A reference into the map, so the atlas made on the next line is stored there. Two birds with
    // the same birdId load the sheet once and share it until clearScene empties the map.
    auto& atlas = manager.birdsTextureList[data->birdId];
    if (!atlas) atlas = std::make_shared<texturePacker::TextureAtlas>(GetPackFolder(*data) + "/pack");
    bird->spriteRegions = atlas->findRegions(data->birdId);
    BirdXmlLoader::loadXml(Util::JoinPath(manager.birdXmlPath, data->birdId + ".xml"), *bird);
    return bird;
}

void AddDirt(const TexturePtr& texture, Vec2 position) {
    const Ref<GameObject> spot = GameObject::Create("Dirt");
    spot->SetPosition(position);
    spot->AddComponent<DirtItem>()->InitDirt(texture);
    // RemoveDirt finds spots through this list and judges by its length whether the cage is clean,
    // so a spot that isn't in it could not be cleaned away.
    DataManager::GetInstanse().dirts.push_back(spot);
}

void DestroyAll(std::vector<Ref<GameObject>>& objects) {
    // The list is emptied before the first object is destroyed, so code that runs during the
    // destruction finds no half-destroyed list.
    for (const Ref<GameObject>& object : std::exchange(objects, {})) {
        if (object) object->Destroy();
    }
}

}  // namespace

// Builds the cage from the current user's cageData. Without initBirds only the background and the
// items are made, and the hunger timer, the notification and the dirt are left out as well.
void GameScene::initCage(bool initBirds) {
    setBackground(DataManager::GetInstanse().backGroundId);
    InitItems();
    if (initBirds) {
        InitBirds();
        if (Global::currentViewMode == Global::viewModeUser) ScheduleEggHatchNotification();
        initHungerTimer();
        if (DataManager::User().cageData->isDirty) AddDirts();
    }
    // Comes last because BuildBird puts eggs into allItemsCheckY; sorted any earlier, they would
    // miss their depth.
    CheckY(allItemsCheckY, true);
}

void GameScene::InitItems() {
    DataManager& manager = DataManager::GetInstanse();
    const CageData& cage = *DataManager::User().cageData;
    // Read from the file only the first time; clearScene leaves it in place, so later cages use
    // the same data.
    if (!manager.itemsData) manager.itemsData = GetItemsData();

    for (const auto& item : Records<ItemData>(cage.itemDataList)) {
        // A record whose reading stopped (it has no picture yet) has been reported; one read whole goes to the factory,
        // which names a "pack_id" that names no pack, even an empty one.
        if (item->packId.empty() && item->Path.empty()) continue;
        // Each item has its own guard, so one that can't be built is reported and the rest of the
        // cage still appears.
        ReportAnyFailure([&] { RegisterItem(ItemFactory::getInstance().Create(item)); });
    }
    // The chest stands in the first cage only. For the player its state is kept with the user, for
    // a friend with the cage that was loaded.
    if (cage.index != 0) return;
    const bool isVisiting = Global::currentViewMode == Global::viewModeFriend;
    const bool isChestEmpty = isVisiting ? cage.isChestEmpty : DataManager::User().isChestEmpty;
    RegisterItem(ItemFactory::getInstance().CreateChestItem(CHEST_CORNER.x, CHEST_CORNER.y, isChestEmpty));
}

// Enters the item in three lists: itemObjects, from which clearScene destroys it, allObjects, and
// allItemsCheckY, from which it gets its depth.
void GameScene::RegisterItem(const Ref<GameObject>& itemObject) {
    const Ref<BaseAnimation> animation = itemObject->GetComponent<BaseAnimation>();
    DataManager::GetInstanse().itemObjects.push_back(itemObject);
    allObjects.push_back(animation);
    allItemsCheckY.push_back(animation);
}

// Two kinds of failure end differently. A bird that throws leaves isPackBroken false, so it is
// reported and the next one is built. A broken pack ends the loop, and the birds after it are not
// built.
void GameScene::InitBirds() {
    for (const auto& data : Records<BirdData>(DataManager::User().cageData->birdDataList)) {
        bool isPackBroken = false;
        ReportAnyFailure([&] { isPackBroken = !BuildBird(data); });
        if (isPackBroken) return;
    }
}

/// None when the bird's pack is broken. A bird that fails leaves nothing in the scene.
Ref<BirdController> GameScene::BuildBird(const std::shared_ptr<BirdData>& data) {
    const Ref<GameObject> object = GameObject::Create("BirdObject" + data->birdId);
    Ref<BirdController> bird;
    try {
        bird = data->isSpine ? AddSkeletalBird(*object, data) : AddSpriteSheetBird(*object, data);
        if (bird) BirdFactory::GetInstance().AddTrueComponent(object, *data);
    } catch (const std::exception&) {
        // The object is already in the scene, so it must be destroyed before the exception goes on
        // to the guard in InitBirds.
        object->Destroy();
        throw;
    }
    if (!bird) {
        object->Destroy();
        return nullptr;
    }

    // The lists are filled only past the two exits above, so an object destroyed there is never
    // entered in them.
    const Ref<BaseAnimation> animation = object->GetComponent<BaseAnimation>();
    DataManager::GetInstanse().birdObjects.push_back(bird);
    allObjects.push_back(animation);
    // An egg is sorted among the items and gets neither settings nor behaviour, but it is in
    // birdObjects and so counts in UpdateBirdCount.
    if (data->age == BirdData::egg) {
        allItemsCheckY.push_back(animation);
        return bird;
    }
    allBirdsCheckY.push_back(animation);
    bird->initSettings();
    const Ref<BirdAI> behaviour = object->GetComponent<BirdAI>();
    behaviour->InitBirdAi();
    behaviour->changePosition();
    return bird;
}

void GameScene::CheckY(AnimationList& compareObjects, bool isItem) {
    isItem ? DepthOrder::SortItems(compareObjects) : DepthOrder::SortBirds(compareObjects);
}

// Places one cobweb and then 40 scattered spots, 41 in all. The cobweb is the last texture and the
// scattered ones are picked from the first two, so the folder has to hold these; on an empty list
// at() throws.
void GameScene::AddDirts() {
    const std::vector<TexturePtr> textures = Resources::LoadTextures("dirt");

    const TexturePtr& cobweb = textures.at(textures.size() - 1);
    // One and a half times its height: a cobweb 100 pixels high is placed 150 below the top edge,
    // and as far from the left edge as it is wide.
    const int belowTop = cobweb->GetHeight() + cobweb->GetHeight() / 2;
    AddDirt(cobweb, Camera::Main().ScreenToWorld(Vec2(cobweb->GetWidth(), Screen::HEIGHT - belowTop)));

    for (int i = 0; i < SCATTERED_DIRT_COUNT; ++i) {
        const TexturePtr& texture = textures.at(Random::Index(2));
        AddDirt(texture, {Random::Range(-DIRT_SPREAD.x, DIRT_SPREAD.x), Random::Range(-DIRT_SPREAD.y, DIRT_SPREAD.y)});
    }
}

// Removes one spot, and with the last one needed finishes the cleaning. From 41 spots, the 36th
// removal leaves 5, which no longer exceeds the limit; the rest then vanish by themselves.
void GameScene::RemoveDirt(const Ref<GameObject>& dirt) {
    DataManager& manager = DataManager::GetInstanse();
    // A spot that is no longer in the list is ignored, so a second tap on it can't finish the
    // cleaning twice.
    if (!dirt || std::erase(manager.dirts, dirt) == 0) return;
    dirt->Destroy();
    if (manager.dirts.size() > TOLERATED_DIRT_COUNT) return;

    RemoveDirts();
    ActionManager::instanse->DoAction(ActionManager::ACTION_CAGE_CLEAN, {}, true);
    // Without this, the next initCage of this cage would scatter the dirt again.
    DataManager::User().cageData->isDirty = false;
    HttpClientManager::GetInstance().CleanCage(manager.GetUserCurCage()->userCageId);
    allCleanDialogScript->Show();
}

void GameScene::RemoveDirts() {
    DestroyAll(DataManager::GetInstanse().dirts);
}

// Takes down what initCage built. Birds go through DestroyBird, because their behaviour has to be
// disposed of; the lists are cleared next, and the caches and texture maps come last, when the
// objects that drew from them have been destroyed.
void GameScene::clearScene() {
    DataManager& manager = DataManager::GetInstanse();
    for (const Ref<BirdController>& bird : std::exchange(manager.birdObjects, {})) {
        if (bird) DestroyBird(*bird);
    }
    DestroyAll(manager.itemObjects);
    RemoveDirts();
    if (manager.background) manager.background->Destroy();
    for (AnimationList* registry : {&allObjects, &allBirdsCheckY, &allItemsCheckY}) registry->clear();

    DataLoader::getInstance().ClearCaches();
    SoundManager::getInstance().ClearSources();
    manager.birdsTextureList.clear();
    manager.itemsTextureList.clear();
}

void GameScene::DestroyBird(BirdController& bird) {
    const Ref<GameObject> object = bird.getGameObject();
    // Disposed of while its object still exists. A bird without a BirdAI is simply destroyed.
    if (const Ref<BirdAI> behaviour = object->GetComponent<BirdAI>()) behaviour->Dispose();
    object->Destroy();
}

}  // namespace nestvale
