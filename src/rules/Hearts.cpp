/*
 * Builds one game object that emits small rising hearts at the given position, from settings
 * assembled afresh for each call.
 */
#include "rules/Hearts.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "shell/effects/particleSystem.h"

namespace nestvale {
namespace {

/// In front of every bird and item.
constexpr int SORTING_ORDER = 1000;

// The direction range is symmetric about 90, the middle of 55 and 125, and gravity has no sideways
// part, so the hearts as a whole lean to neither side.
ParticleSettings RisingHearts() {
    return {.sprites = {Sprite::Whole(Resources::LoadTexture("ui/fx_heart_rose")),
                        Sprite::Whole(Resources::LoadTexture("ui/fx_heart_red"))},
            .duration = 8,
            .burst = 3,
            .rate = 4.5f,
            .lifetime = 2.8f,
            .area = {0.35f, 0.2f},
            .direction = {55, 125},
            .speed = {0.45f, 0.8f},
            .gravity = {0, 0.12f},
            .size = {0.12f, 0.24f},
            .growth = 2,
            .rotation = {-18, 18},
            .spin = {-12, 12}};
}

}  // namespace

Ref<GameObject> CreateHearts(Vec2 position) {
    const Ref<GameObject> hearts = GameObject::Create("Hearts");
    hearts->SetPosition(position);
    hearts->AddComponent<SpriteRenderer>()->sortingOrder = SORTING_ORDER;
    hearts->AddComponent<ParticleSystem>(RisingHearts());
    // Not the ParticleSystem added above: the two class names differ only in the case of their
    // first letter, and the object gets both.
    hearts->AddComponent<particleSystem>();
    return hearts;
}

}  // namespace nestvale
