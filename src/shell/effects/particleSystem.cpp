/*
 * Copies the draw order of the object's sprite, if it has one, to its particle effect, then checks
 * each frame whether the effect still plays.
 */
#include "shell/effects/particleSystem.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"

namespace nestvale {

void particleSystem::Start() {
    if (const Ref<SpriteRenderer> sprite = GetObject().GetComponent<SpriteRenderer>()) {
        GetObject().GetComponent<ParticleSystem>()->sortingOrder = sprite->sortingOrder;
    }
}

void particleSystem::Update() {
    if (!GetObject().GetComponent<ParticleSystem>()->IsPlaying()) GetObject().Destroy();
}

}  // namespace nestvale
