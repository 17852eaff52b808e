/*
 * Gives a spot of dirt its picture and touch area, and fades it out when a finger passes over it
 * in the clean-cage mode. Once the fade ends, the scene is told to remove the object.
 */
#include "item/DirtItem.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "shell/GameScene.h"

namespace nestvale {
namespace {

constexpr int SORTING_ORDER = 10;
constexpr float FADE_SECONDS = 0.5f;
/// The collider's size in screen pixels for each pixel of the picture.
constexpr float REACH = 1.5f;

}  // namespace

void DirtItem::InitDirt(const TexturePtr& texture) {
    sRenderer = GetObject().AddComponent<SpriteRenderer>(Sprite::Whole(texture));
    sRenderer->sortingOrder = SORTING_ORDER;

    const Vec2 pixels = sRenderer->sprite.rect.Size() * REACH;
    const Camera& camera = Camera::Main();
    // Subtracting the converted origin leaves a size, free of the camera's position. A picture of
    // 41 by 20 pixels reaches over 61 by 30 screen pixels.
    GetObject().AddComponent<BoxCollider>(camera.ScreenToWorld({std::floor(pixels.x), std::floor(pixels.y)}) -
                                          camera.ScreenToWorld({0, 0}));
}

void DirtItem::OnTouchOver(InputData&) {
    if (GameScene::gameMode == GameScene::game_mode_clean_cage) RemoveFromScreen();
}

void DirtItem::RemoveFromScreen() {
    // A finger can cross the spot again during the fade, which would otherwise start a second fade
    // and a second removal.
    if (std::exchange(isFading, true)) return;
    Tween::FadeTo(GetObject(), 0, FADE_SECONDS).With(Ease::Linear).OnComplete(Bind(this, &DirtItem::onActionCompleted));
}

void DirtItem::onActionCompleted() {
    GameScene::instance->RemoveDirt(GetObject());
}

}  // namespace nestvale
