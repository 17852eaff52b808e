#pragma once

#include "engine/Singleton.h"

namespace nestvale {

class BirdData;
class GameObject;

/// Chooses how a bird behaves.
class BirdFactory : public Singleton<BirdFactory> {
public:
    /// Gives an object that has its BirdController the behaviour of an egg, a walking bird or a flying one.
    void AddTrueComponent(const Ref<GameObject>& bird, const BirdData& birdData) const;
};

}  // namespace nestvale
