/*
 * Gives the egg its picture, then lets it fall to a random place in the nest, and opens its dialog
 * when touched.
 */
#include "creature/EggBirdAI.h"

#include "creature/AnimatedBird.h"
#include "creature/Nest.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "shell/dialog/DialogManager.h"
#include "util/Constants.h"

namespace nestvale {

void EggBirdAI::Start() {
    constexpr float DROP_SECONDS = 0.2f;
    InitEggBirdAI();
    Tween::MoveTo(GetObject(), {Nest::RandomX(), Constants::NEST_Y}, DROP_SECONDS);
}

// Expects an AnimatedBird on the same object already, and keeps it as the controller that others
// reach through birdController.
void EggBirdAI::InitEggBirdAI() {
    const Ref<AnimatedBird> bird = GetObject().GetComponent<AnimatedBird>();
    bird->spriteRegions = {texturePacker::AtlasRegion::Whole(Resources::LoadTexture("egg/Egg"))};
    bird->initSettings();
    birdController = bird;
}

void EggBirdAI::OnTouchDown(InputData&) {
    if (Nest::PrepareEggDialog()) DialogManager::GetInstance().ShowEggDialog(this);
}

}  // namespace nestvale
