#pragma once

#include "creature/BirdController.h"
#include "engine/Component.h"
#include "shell/input/TouchReceiver.h"

namespace nestvale {

/// The egg of a sprite-sheet species: one built-in picture, which drops into the nest.
class EggBirdAI final : public Component, public TouchReceiver {
public:
    Ref<BirdController> birdController;

    void OnTouchDown(InputData&) override;

private:
    void Start() override;
    void InitEggBirdAI();
};

}  // namespace nestvale
