/*
 * Plays a timed effect of hearts with its own music and then removes itself. ShowParticles builds
 * the object under the UI root, outside the lab dialog, so it goes on after the lab has closed.
 * Start switches the sound over, and from there each step sets off the next: fade in, wait, fade
 * out, delete. DeleteObject brings back the usual music and the birds' voices, so the chain has to
 * reach it.
 */
#include "screens/breeding/BreedBackground.h"

#include "data/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Widgets.h"
#include "shell/GameScene.h"
#include "shell/SoundManager.h"
#include "shell/input/InputController.h"

namespace nestvale {
namespace {

constexpr float FADE_SECONDS = 1;

ParticleSettings RisingHearts() {
    return {.sprites = {Sprite::Whole(Resources::LoadTexture("ui/lab_heart")),
                        Sprite::Whole(Resources::LoadTexture("ui/lab_sparkle"))},
            .colors = {Color::WHITE.WithAlpha(0.8f), Color::FromRgb(0xffd3e2), Color::FromRgb(0xffe98a)},
            .duration = 5,
            .burst = 16,
            .rate = 16,
            .lifetime = 2.5f,
            .area = {854, 480},
            .direction = {80, 100},
            .speed = {20, 50},
            .size = {10, 34},
            .rotation = {-20, 20},
            .fadeIn = 0.3f};
}

/// An arc of hearts from a lower corner towards the middle; `side` is -1 for the left one and 1 for the right.
void AddStream(GameObject& effect, const char* name, float side, Color color) {
    const Ref<GameObject> emitter = GameObject::Create(name, ui::Find(effect, "Emitter"));
    emitter->SetLocalPosition(Vec2(side * 440, -170));
    // Angles are in degrees with 90 straight up: the left stream aims at 56 and the right one at
    // 124, so both lean inwards.
    const float aim = 90 + side * 34;
    emitter->AddComponent<ParticleSystem>(ParticleSettings{
        .sprites = {Sprite::Whole(Resources::LoadTexture("ui/lab_heart"))},
        .colors = {color, Color::Mix(color, Color::WHITE, 0.45f)},
        .duration = 2.6f,
        .rate = 22,
        .lifetime = 2.2f,
        .direction = {aim - 5, aim + 5},
        .speed = {310, 380},
        .gravity = {0, -250},
        .size = {18, 40},
        .growth = 0.5f,
        .rotation = {-25, 25},
        .spin = {-40, 40},
    });
}

void MuteBirds(bool mute) {
    // With the sound setting at 0 the source is left as it is, both at the start and at the end.
    if (PreferenceManager::getInstance().GetSound() != 0) GameScene::instance->birdSoundSource->SetMute(mute);
}

}  // namespace

void BreedBackground::ShowParticles() {
    const Ref<GameObject> effect =
        ui::Layout::Instantiate("breeding/breed_effect.xml", InputController::instance->uiRoot);
    // The component takes the rising hearts' particle system, because Start works out the waiting
    // time from its settings.
    effect->AddComponent<BreedBackground>(ui::Find(effect, "Emitter")->AddComponent<ParticleSystem>(RisingHearts()));
    AddStream(*effect, "particleMale", -1, Color::FromRgb(0x3fa9f0));
    AddStream(*effect, "particleFemale", 1, Color::FromRgb(0xf0508c));
}

void BreedBackground::Start() {
    SoundManager::getInstance().playMusic("crossbreed", GameScene::instance->musicSource);
    MuteBirds(true);
    // With a lifetime of 2.5 and a duration of 5 this is 1.25 + 5 - 2 - 1 = 3.25 seconds. Both
    // fades of one second added, the effect lasts 5.25 seconds, a little longer than the hearts
    // are emitted.
    waitingTime = pc->settings.lifetime * 0.5f + pc->settings.duration - FADE_SECONDS * 2 - 1;
    // Transparent first, or the haze would flash up at full strength before it fades in.
    GetObject().SetAlpha(0);
    Show();
}

void BreedBackground::Show() {
    Tween::FadeTo(GetObject(), 1, FADE_SECONDS).With(Ease::OutSine).OnComplete(Bind(this, &BreedBackground::Wait));
}

void BreedBackground::Wait() {
    CallAfter(waitingTime, Bind(this, &BreedBackground::Hide));
}

void BreedBackground::Hide() {
    Tween::FadeTo(GetObject(), 0, FADE_SECONDS)
        .With(Ease::InSine)
        .OnComplete(Bind(this, &BreedBackground::DeleteObject));
}

void BreedBackground::DeleteObject() {
    GameScene::instance->PlayDefaultMusic();
    MuteBirds(false);
    GetObject().Destroy();
}

}  // namespace nestvale
