#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"

namespace nestvale {

class ParticleSystem;

/// The particle effects of the cage, at positions in the main camera's world units.
namespace CageParticles {

/// Soap bubbles, until they are stopped.
Ref<ParticleSystem> CreateBubbles(Vec2 position);
/// One burst of shell pieces and sparkles, which removes itself.
void BurstEgg(Vec2 position);

}  // namespace CageParticles
}  // namespace nestvale
