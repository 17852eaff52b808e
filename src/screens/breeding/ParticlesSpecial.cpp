/*
 * Plays a burst of particles while a label grows and rises, then hides the label. Play starts all
 * three at once; the end of the growth leads to OnScaleComplete, which waits a little and then
 * calls HideLabel.
 */
#include "screens/breeding/ParticlesSpecial.h"

#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Widgets.h"

namespace nestvale {
namespace {

constexpr float DEFAULT_SCALE = 0.1f;
constexpr float GROW_SECONDS = 1;
constexpr float RISE_TO_Y = 0.1f;
constexpr float RISE_SECONDS = 1.5f;
// Growth and linger add up to 1 + 0.5 = 1.5 seconds, the length of the rise, so the label goes as
// it reaches the top. A shorter linger would cut the rise off, so change the three times together.
constexpr float LINGER_SECONDS = 0.5f;

ParticleSettings Stars() {
    return {.sprites = {Sprite::Whole(Resources::LoadTexture("ui/lab_sparkle")),
                        Sprite::Whole(Resources::LoadTexture("ui/lab_heart"))},
            .colors = {Color::WHITE, Color::FromRgb(0xffd84a), Color::FromRgb(0xc58cf0), Color::FromRgb(0xff8fbd),
                       Color::FromRgb(0x7fe6e0)},
            .duration = 0.7f,
            .playOnStart = false,
            .burst = 70,
            .rate = 70,
            .lifetime = 1.4f,
            .speed = {140, 420},
            .gravity = {0, -220},
            .size = {14, 36},
            .growth = 0.6f,
            .rotation = {-30, 30},
            .spin = {-160, 160}};
}

}  // namespace

void ParticlesSpecial::OnAdded() {
    specialParticles = ui::Find(*this, "Burst")->AddComponent<ParticleSystem>(Stars());
    ui::Find(*this, "Special Label", specialLabelObj);
    // Together the two calls leave the label hidden, at its origin and small, ready for the first
    // Play.
    HideLabel();
    Reset();
}

void ParticlesSpecial::Reset() {
    specialParticles->Stop();
    specialLabelObj->SetLocalScale(DEFAULT_SCALE);
}

void ParticlesSpecial::Play() {
    Reset();
    specialLabelObj->SetActive(true);
    Tween::ScaleTo(specialLabelObj, {1, 1}, GROW_SECONDS).OnComplete(Bind(this, &ParticlesSpecial::OnScaleComplete));
    Tween::MoveToY(specialLabelObj, RISE_TO_Y, RISE_SECONDS).With(Ease::OutSine);
    specialParticles->Play();
}

void ParticlesSpecial::OnScaleComplete() {
    CallAfter(LINGER_SECONDS, Bind(this, &ParticlesSpecial::HideLabel));
}

void ParticlesSpecial::HideLabel() {
    // Must come before the position is reset: the rise ends at about the same moment, and a last
    // step of it would move the label away from its origin again.
    Tween::StopAll(specialLabelObj);
    specialLabelObj->SetActive(false);
    specialLabelObj->SetLocalPosition(Vec2(0, 0));
}

}  // namespace nestvale
