#include "shell/effects/particleSystem.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"

namespace nestvale {

void particleSystem::Start() {
    GetObject().GetComponent<ParticleSystem>()->sortingOrder = GetObject().GetComponent<SpriteRenderer>()->sortingOrder;
}

void particleSystem::Update() {
    if (!GetObject().GetComponent<ParticleSystem>()->IsPlaying()) GetObject().Destroy();
}

}  // namespace nestvale
