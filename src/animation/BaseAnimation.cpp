/*
 * Gives animated objects their corner position, mirroring and frame clock.
 */
#include "animation/BaseAnimation.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"

namespace nestvale {

float BaseAnimation::getX() const {
    return GetObject().GetPosition().x - getWidth() / 2;
}

float BaseAnimation::getY() const {
    return GetObject().GetPosition().y - getHeight() / 2;
}

void BaseAnimation::flip(bool isFlip) {
    if (isFlip == isFlipped) return;
    isFlipped = isFlip;
    // Negating x turns the object round each time, so the check above is what keeps a repeated
    // call harmless.
    GetObject().SetLocalScale(GetObject().GetLocalScale() * Vec2(-1, 1));
}

bool BaseAnimation::CountFrameTime() {
    if (!isAnimPlay) return false;
    if (pauseSeconds > 0) {
        pauseSeconds -= Clock::DeltaTime();
        return false;
    }
    pauseSeconds = 0;
    frameTimeCounter += Clock::DeltaTime();
    // At 0.04 and steps of 0.016, the third step (0.048) is due. The surplus is dropped, so a long
    // step advances one picture only.
    if (frameTimeCounter <= framesPerSecond) return false;
    frameTimeCounter = 0;
    return true;
}

}  // namespace nestvale
