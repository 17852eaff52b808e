#pragma once

#include "engine/Component.h"

namespace nestvale {

class ParticleSystem;

/// The burst of stars, and the growing word, when the arrow stops on the special band.
class ParticlesSpecial final : public Component {
public:
    void Play();

private:
    void OnAdded() override;
    void Reset();
    void OnScaleComplete();
    void HideLabel();

    Ref<ParticleSystem> specialParticles;
    Ref<GameObject> specialLabelObj;
};

}  // namespace nestvale
