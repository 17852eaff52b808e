#pragma once

#include <cstddef>
#include <vector>

#include "item/ItemController.h"

namespace nestvale {

/// A house that hides birds, and shows a pair of blinking eyes in its doorway for each. One bird too many sends the
/// others out.
class BirdHouseItem final : public ItemController {
public:
    static constexpr std::size_t birdsMaxCount = 3;

    std::vector<Ref<GameObject>> birdsInside;
    /// Children of the house, each with a BirdHouseItemEyes.
    std::vector<Ref<GameObject>> birdHouseEyes;

    void AcceptBird(const Ref<GameObject>& bird) override;
    void ReleaseBirds(const Ref<GameObject>& bird) override;
    void ReleaseBird(const Ref<GameObject>& bird) override;

    void ShowEyes();
    void UpdateEyesPosition();

private:
    void Start() override;
    void Update() override;
};

}  // namespace nestvale
