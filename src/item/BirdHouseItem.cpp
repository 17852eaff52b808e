#include "item/BirdHouseItem.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "item/BirdHouseItemEyes.h"
#include "shell/GameScene.h"

namespace nestvale {
namespace {

/// From the house, so that they stay in front of it however the items are sorted.
constexpr float EYES_DEPTH = -1;

}  // namespace

void BirdHouseItem::Start() {
    if (spriteRegions.empty()) return;
    const std::vector<TexturePtr> pictures = Resources::LoadTextures("Eyes");
    for (std::size_t place = 0; place < birdsMaxCount; ++place) {
        const Ref<GameObject> object = GameObject::Create("Eyes", GetObject());
        object->SetActive(false);
        const Ref<BirdHouseItemEyes> eyes = object->AddComponent<BirdHouseItemEyes>();
        eyes->InitEyes(pictures.at(place), gameScene);
        eyes->sRenderer->sortingOrder = sRenderer->sortingOrder;
        birdHouseEyes.push_back(object);
    }
    UpdateEyesPosition();
}

void BirdHouseItem::Update() {
    ItemController::Update();
    // A bird that is sold or moved while inside never comes out.
    if (std::erase(birdsInside, nullptr) > 0) ShowEyes();
}

void BirdHouseItem::AcceptBird(const Ref<GameObject>& bird) {
    if (birdsInside.size() >= birdsMaxCount) ReleaseBirds(bird);
    birdsInside.push_back(bird);
    ShowEyes();
}

void BirdHouseItem::ReleaseBirds(const Ref<GameObject>& bird) {
    birdsInside.clear();
    gameScene->FlyFromItem(this, bird);
}

void BirdHouseItem::ReleaseBird(const Ref<GameObject>& bird) {
    std::erase(birdsInside, bird);
    ShowEyes();
}

void BirdHouseItem::ShowEyes() {
    UpdateEyesPosition();
    for (std::size_t place = 0; place < birdHouseEyes.size(); ++place) {
        birdHouseEyes[place]->GetComponent<BirdHouseItemEyes>()->SetInHouse(place < birdsInside.size());
    }
}

void BirdHouseItem::UpdateEyesPosition() {
    // The eyes are mirrored along with the house, so they are placed by the doorway as it was drawn.
    Vec2 doorway = standingPoint1 == UNSET_POINT ? Vec2(0, 0) : standingPoint1 - GetSpriteSize() / 2.0f;
    if (isFlipped) doorway.x = -doorway.x;

    for (const Ref<GameObject>& object : birdHouseEyes) {
        const Ref<BirdHouseItemEyes> eyes = object->GetComponent<BirdHouseItemEyes>();
        object->SetLocalPosition(Vec3(doorway + Vec2(eyes->width, eyes->height) / 2.0f, EYES_DEPTH));
    }
}

}  // namespace nestvale
