#pragma once

#include "creature/BirdAI.h"

namespace nestvale {

/// A bird that lives on the ground. It walks to below wherever another would fly, can be touched at any time, and
/// neither eats nor goes into a house.
class WalkingBird final : public BirdAI {
public:
    void setPositionFly(Vec2 newPosition, Action onActionCompleted) override;

private:
    void Start() override;
};

}  // namespace nestvale
