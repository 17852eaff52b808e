/*
 * Passes lifetime and object queries on to the animation component, and reports a finished
 * hatching to the game scene.
 */
#include "creature/BirdController.h"

#include "animation/BaseAnimation.h"
#include "shell/GameScene.h"

namespace nestvale {

const Lifetime& BirdController::GetLifetime() const {
    return animation.GetLifetime();
}

Ref<GameObject> BirdController::getGameObject() const {
    return animation.GetObject();
}

void BirdController::EggHatch() {
    GameScene::instance->EggHatched(this);
}

}  // namespace nestvale
