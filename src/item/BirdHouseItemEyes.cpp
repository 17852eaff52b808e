/*
 * A looping timer flips the object's active flag, and SetInHouse starts or pauses that timer as a
 * bird comes or goes. InitEyes has to run first, since it makes the timer that SetInHouse uses
 * without a check.
 */
#include "item/BirdHouseItemEyes.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "shell/GameScene.h"
#include "util/Timer.h"

namespace nestvale {
namespace {

constexpr float BLINK_SECONDS = 0.6f;

}  // namespace

void BirdHouseItemEyes::InitEyes(const TexturePtr& texture, const Ref<GameScene>& gameScene) {
    sRenderer = GetObject().AddComponent<SpriteRenderer>(Sprite::Whole(texture));
    width = sRenderer->sprite.GetSize().x;
    height = sRenderer->sprite.GetSize().y;

    timer = std::make_shared<Timer>(BLINK_SECONDS, /*isLooping=*/true, /*isPlay=*/false);
    timer->completeTimerHandler += Bind(this, &BirdHouseItemEyes::TimerCompleteHandler);
    gameScene->AddUpdateable(timer);
}

void BirdHouseItemEyes::SetInHouse(bool isInside) {
    GetObject().SetActive(isInside);
    if (!isInside) {
        timer->pause();
    } else if (!inHouse) {
        // A repeated call for a pair already in use skips this, so its blink keeps its rhythm.
        timer->reset();
        timer->start();
    }
    inHouse = isInside;
}

void BirdHouseItemEyes::TimerCompleteHandler() {
    GetObject().SetActive(!GetObject().IsActiveSelf());
}

void BirdHouseItemEyes::OnDestroy() {
    // The timer is null until InitEyes has run.
    if (timer) timer->Dispose();
}

}  // namespace nestvale
