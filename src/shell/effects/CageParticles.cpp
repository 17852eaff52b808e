/*
 * Sets up the cage's particle effects from textures under "ui/", each effect on an object of its
 * own. Both public functions go through Create, which places the object and sets the drawing
 * order. The bubbles loop and are handed to the caller, while the two parts of the egg burst are
 * left to remove themselves.
 */
#include "shell/effects/CageParticles.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "shell/effects/particleSystem.h"

namespace nestvale::CageParticles {
namespace {

constexpr int OVER_THE_DIRT = 20;

Sprite Picture(const std::string& name) {
    return Sprite::Whole(Resources::LoadTexture("ui/" + name));
}

Ref<ParticleSystem> Create(const char* name, Vec2 position, ParticleSettings settings) {
    const Ref<GameObject> object = GameObject::Create(name);
    object->SetPosition(position);
    const Ref<ParticleSystem> particles = object->AddComponent<ParticleSystem>(std::move(settings));
    particles->sortingOrder = OVER_THE_DIRT;
    return particles;
}

}  // namespace

Ref<ParticleSystem> CreateBubbles(Vec2 position) {
    // The bubble is listed three times to one sparkle, which weights the mix towards bubbles. The
    // upward gravity makes them rise faster as they age.
    return Create("CleanParticleSystem", position,
                  {.sprites = {Picture("fx_bubble"), Picture("fx_bubble"), Picture("fx_bubble"), Picture("fx_sparkle")},
                   .loop = true,
                   .rate = 55,
                   .lifetime = 0.9f,
                   .area = {0.45f, 0.35f},
                   .speed = {0.1f, 0.6f},
                   .gravity = {0, 0.9f},
                   .size = {0.1f, 0.32f},
                   .growth = 1.35f});
}

void BurstEgg(Vec2 position) {
    // All nine pieces come at once, as the rate is 0. They are thrown upwards within 55 degrees of
    // the vertical and then fall: at speed 3 straight up, gravity 6.5 turns a piece after about
    // 0.46 s, well within its 0.85 s of life.
    const ParticleSettings shells{.sprites = {Picture("fx_shell")},
                                  .duration = 0.1f,
                                  .burst = 9,
                                  .rate = 0,
                                  .lifetime = 0.85f,
                                  .direction = {35, 145},
                                  .speed = {1.6f, 3},
                                  .gravity = {0, -6.5f},
                                  .size = {0.1f, 0.22f},
                                  .rotation = {0, 360},
                                  .spin = {-420, 420},
                                  .fadeIn = 0};
    // Fourteen sparkles appear at once, and a rate of 30 over 0.3 s adds about nine more.
    const ParticleSettings sparkles{.sprites = {Picture("fx_sparkle")},
                                    .colors = {Color(), Color{1, 0.85f, 0.29f}, Color{1, 0.95f, 0.66f}},
                                    .duration = 0.3f,
                                    .burst = 14,
                                    .rate = 30,
                                    .area = {0.3f, 0.3f},
                                    .speed = {0.3f, 1.1f},
                                    .size = {0.14f, 0.36f},
                                    .growth = 0.4f,
                                    .spin = {-120, 120}};
    for (const ParticleSettings& settings : {shells, sparkles}) {
        // The added component destroys the object when its effect ends, so shells and sparkles
        // each go in their own time. Create adds no SpriteRenderer, so the sorting order set there
        // stays.
        Create("EggParticleSystem", position, settings)->GetObject().AddComponent<particleSystem>();
    }
}

}  // namespace nestvale::CageParticles
