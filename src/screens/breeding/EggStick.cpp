/*
 * Pops an egg into view with a burst of sparkles, while Update keeps the rays turning. The field
 * oldEggType serves both as the answer to GetEggType and as the memory of what is loaded, so Show
 * can skip loading a kind that is already there.
 */
#include "screens/breeding/EggStick.h"

#include <cmath>

#include "creature/OptimalSpineManager.h"
#include "creature/SpineEggBird.h"
#include "engine/Clock.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/LabPictures.h"

namespace nestvale {
namespace {

constexpr float POP_SCALE = 0.3f;
constexpr float POP_SECONDS = 0.6f;
// A full turn takes 20 seconds.
constexpr float RAY_DEGREES_PER_SECOND = -18;

ParticleSettings Sparkles() {
    return {.sprites = {Sprite::Whole(Resources::LoadTexture("ui/lab_sparkle"))},
            .colors = {Color::WHITE, Color::FromRgb(0xffe98a), Color::FromRgb(0xffd84a)},
            .duration = 0.1f,
            .playOnStart = false,
            .burst = 22,
            .rate = 0,
            .lifetime = 0.9f,
            .speed = {60, 140},
            .gravity = {0, -70},
            .size = {12, 26},
            .growth = 0.4f,
            .spin = {-120, 120}};
}

}  // namespace

void EggStick::OnAdded() {
    ui::Find(*this, "Result Egg", resultSpineEgg);
    ui::Find(*this, "Rays", rays);
    sparkles = ui::Find(*this, "Sparkles")->AddComponent<ParticleSystem>(Sparkles());
}

void EggStick::Show(int eggType, const EggColors& colors) {
    GetObject().SetActive(true);
    // std::exchange stores the new kind and returns the old one in a single step. Kind 2 after 2
    // keeps the loaded egg and only pops it again; 3 after 2 clears the picture and loads. Only
    // the kind is compared, so new colors take effect with a new kind or after Hide.
    if (std::exchange(oldEggType, eggType) != eggType) {
        LabPictures::Clear(resultSpineEgg);
        OptimalSpineManager::GetInstance().LoadRouletteEgg(eggType, resultSpineEgg, colors);
    }
    // Outside the condition, so that a repeated kind pops as well.
    resultSpineEgg->GetObject().SetLocalScale(POP_SCALE);
    Tween::ScaleTo(resultSpineEgg->GetObject(), {1, 1}, POP_SECONDS);
    sparkles->Play();
}

void EggStick::Hide() {
    // Back to none, which also makes the next Show load its egg even if the kind is the same as
    // before.
    oldEggType = 0;
    GetObject().SetActive(false);
}

void EggStick::Update() {
    // Whole turns are dropped so that the angle cannot grow without end: from -359 degrees, a
    // frame of 0.1 seconds leads to -360.8, which is stored as -0.8.
    rays->SetRotation(std::fmod(rays->GetRotation() + RAY_DEGREES_PER_SECOND * Clock::DeltaTime(), 360.0f));
}

}  // namespace nestvale
