#pragma once

#include <vector>

#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace nestvale {

/// What a particle effect looks like. Lengths are in the object's own units, times in seconds, angles in degrees.
struct ParticleSettings {
    /// Each particle draws its own value between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    std::vector<Sprite> sprites;  ///< each particle shows one of them
    std::vector<Color> colors;    ///< and is tinted with one of these, if there are any

    float duration = 1;  ///< of the emission
    bool loop = false;
    bool playOnStart = true;
    int burst = 0;    ///< particles at the beginning of each emission
    float rate = 10;  ///< particles a second during it
    float lifetime = 1;

    Vec2 area{0, 0};  ///< the size of the box, centred on the object, in which they appear
    Range direction{0, 360};
    Range speed{1, 1};
    Vec2 gravity{0, 0};
    Range size{0.2f, 0.2f};  ///< the width at birth
    float growth = 1;        ///< the width at death over that at birth
    Range rotation;
    Range spin;           ///< degrees a second
    float fadeIn = 0.1f;  ///< shares of the lifetime
    float fadeOut = 0.4f;
};

/// Emits and draws particles. Once born they stay where they are in the world, so a moving emitter leaves a trail.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    ParticleSettings settings;

    /// Starts the emission, unless it is running.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    bool IsEmitting() const { return emitting; }
    /// Whether it is about to start, is emitting or still has particles. (IsAlive tells whether the component exists.)
    bool IsPlaying() const;
    std::size_t GetParticleCount() const { return particles.size(); }

    Rect GetLocalBounds() const override;

private:
    struct Particle {
        Vec2 birthplace;  ///< the object's world position at the time
        Vec2 position;    ///< from there
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float age;
        std::size_t sprite;
        Color color;
    };

    void Start() override;
    void Update() override;
    void Draw(DrawList& list) const override;
    void CopyTo(GameObject& copy) const override;
    void AgeParticles(float deltaTime);
    void RunEmission(float deltaTime);
    void Emit(int count);

    std::vector<Particle> particles;
    float emissionTime = 0;
    float owed = 0;  ///< the fraction of a particle that the rate has not yet made
    bool emitting = false;
    bool burstIsDue = false;
    bool wasStopped = false;
};

}  // namespace nestvale
