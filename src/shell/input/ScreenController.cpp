#include "shell/input/ScreenController.h"

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "shell/GameScene.h"
#include "shell/SoundManager.h"

namespace nestvale {
namespace {

constexpr float IN_FRONT_OF_THE_CAGE = -100;

void PlayCleanSound(bool loop) {
    if (GameScene::gameMode != GameScene::game_mode_clean_cage) return;
    const Ref<AudioSource> cleanSound = GameScene::instance->cleanSoundSource;
    cleanSound->SetLoop(loop);
    if (!loop || !cleanSound->IsPlaying()) SoundManager::getInstance().playSound("clean", cleanSound);
}

}  // namespace

void ScreenController::OnAdded() {
    GetObject().SetZ(IN_FRONT_OF_THE_CAGE);
    GetObject().AddComponent<BoxCollider>(Camera::Main().GetBounds().Size());
}

void ScreenController::OnTouchDown(InputData& input) {
    input.ForwardToDescedants = true;
    PlayCleanSound(false);
}

// Drags go to an item instead when the wipe began on one. The loop ends with the bubbles: see RemoveCleanParticles.
void ScreenController::OnTouchOver(InputData&) {
    if (Input::GetTouch().value_or(Touch()).phase == TouchPhase::Moved) PlayCleanSound(true);
}

}  // namespace nestvale
