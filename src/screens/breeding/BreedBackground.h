#pragma once

#include "engine/Component.h"

namespace nestvale {

class ParticleSystem;

/// The rosy haze of hearts over the aviary, and its music, while a breeding of the lab is sent. It ends by itself.
class BreedBackground final : public Component {
public:
    /// Makes one, with a stream of hearts from the side of each parent.
    static void ShowParticles();

    explicit BreedBackground(Ref<ParticleSystem> pc) : pc(std::move(pc)) {}

private:
    void Start() override;
    void Show();
    void Wait();
    void Hide();
    void DeleteObject();

    Ref<ParticleSystem> pc;
    float waitingTime = 0;
};

}  // namespace nestvale
