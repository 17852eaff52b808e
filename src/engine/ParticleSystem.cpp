/*
 * Emits, moves and draws particles. Play begins an emission, Update ages what exists before
 * RunEmission adds the burst and the share due by rate, and a looping effect calls Play again at
 * the end. A particle keeps its birthplace in world units and its offset in the object's, so the
 * bounds and the drawing first take the birthplace into the object's space and then add the
 * offset.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace nestvale {
namespace {

float DrawFrom(ParticleSettings::Range range) {
    return Random::Range(range.low, range.high);
}

/// Rises from 0 to 1 over `length`.
float Ramp(float position, float length) {
    // A length of 0 means no fade, and must not be divided by.
    return length > 0 ? std::min(position / length, 1.0f) : 1;
}

}  // namespace

void ParticleSystem::Play() {
    if (emitting) return;
    emitting = true;
    burstIsDue = true;
    emissionTime = 0;
}

void ParticleSystem::Stop() {
    emitting = false;
    // Remembered so that a Stop before Start keeps playOnStart from beginning the emission.
    wasStopped = true;
}

bool ParticleSystem::IsPlaying() const {
    return emitting || !particles.empty() || (!HasStarted() && settings.playOnStart && !wasStopped);
}

void ParticleSystem::Start() {
    if (settings.playOnStart && !wasStopped) Play();
}

void ParticleSystem::Update() {
    // Ageing comes first, so new particles begin at age 0 where they were born instead of moving
    // at once.
    AgeParticles(Clock::DeltaTime());
    if (emitting) RunEmission(Clock::DeltaTime());
}

void ParticleSystem::AgeParticles(float deltaTime) {
    for (Particle& particle : particles) {
        particle.age += deltaTime;
        particle.velocity += settings.gravity * deltaTime;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.spin * deltaTime;
    }
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= settings.lifetime; });
}

void ParticleSystem::RunEmission(float deltaTime) {
    if (std::exchange(burstIsDue, false)) Emit(settings.burst);
    // Counts only the time left: at 0.95 of 1 s, a step of 0.1 s at rate 10 owes 0.5, not 1.
    owed += settings.rate * std::clamp(settings.duration - emissionTime, 0.0f, deltaTime);
    // Of 2.7 owed, 2 are made and 0.7 stays for the next frame.
    Emit(int(owed));
    owed -= std::floor(owed);

    emissionTime += deltaTime;
    if (emissionTime < settings.duration) return;
    // Cleared first, since Play does nothing while emitting.
    emitting = false;
    if (settings.loop) Play();
}

void ParticleSystem::Emit(int count) {
    // Random::Index throws for an empty list.
    if (settings.sprites.empty()) return;
    for (int made = 0; made < count; ++made) {
        const Vec2 direction = Direction(DrawFrom(settings.direction));
        particles.push_back({.birthplace = GetObject().GetPosition(),
                             .position = settings.area * Vec2{DrawFrom({-0.5f, 0.5f}), DrawFrom({-0.5f, 0.5f})},
                             .velocity = direction * DrawFrom(settings.speed),
                             .size = DrawFrom(settings.size),
                             .rotation = DrawFrom(settings.rotation),
                             .spin = DrawFrom(settings.spin),
                             .age = 0,
                             .sprite = Random::Index(settings.sprites.size()),
                             .color = settings.colors.empty() ? Color::WHITE : Random::Pick(settings.colors)});
    }
}

Rect ParticleSystem::GetLocalBounds() const {
    Rect bounds = Rect::FromCenter({0, 0}, settings.area);
    for (const Particle& particle : particles) {
        const Vec2 center = GetObject().WorldToLocal(particle.birthplace) + particle.position;
        bounds = bounds.Union(Rect::FromCenter(center, Vec2(particle.size * std::max(settings.growth, 1.0f))));
    }
    return bounds;
}

void ParticleSystem::Draw(DrawList& list) const {
    const Affine toScreen = list.GetTransform();
    const Affine fromWorld = GetObject().GetWorldTransform().Inverse();
    for (const Particle& particle : particles) {
        const Sprite& sprite = settings.sprites.at(particle.sprite);
        const float life = particle.age / settings.lifetime;
        // Dividing by the sprite's width makes `size` a width: 0.2 with growth 3 is 0.4 wide at
        // half its life.
        const float scale = particle.size * Mix(1.0f, settings.growth, life) / sprite.GetSize().x;
        // With fades of 0.1 and 0.4, alpha is halved at life 0.05 and again at 0.8.
        const float alpha = Ramp(life, settings.fadeIn) * Ramp(1 - life, settings.fadeOut);
        const Vec2 center = fromWorld.Apply(particle.birthplace) + particle.position;
        list.SetTransform(toScreen * Affine::From(center, particle.rotation, Vec2(scale)));
        list.DrawSprite(sprite, particle.color.WithAlpha(particle.color.a * alpha));
    }
}

void ParticleSystem::CopyTo(GameObject& copy) const {
    copy.AddComponent<ParticleSystem>(*this);
}

}  // namespace nestvale
