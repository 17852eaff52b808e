#pragma once

#include "engine/Component.h"

namespace nestvale {

/// Goes on an object with a sprite and a particle effect: draws the effect at the sprite's depth, and destroys the
/// object once the effect has played out.
class particleSystem final : public Component {
private:
    void Start() override;
    void Update() override;
};

}  // namespace nestvale
