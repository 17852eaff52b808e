#pragma once

#include <optional>
#include <string>
#include <vector>

#include "animation/SpineAnimationController.h"
#include "creature/BirdController.h"

namespace nestvale {

/// The egg of a skeletal species, in the nest or as a picture in a dialog. Each kind is a built-in skeleton.
class SpineEggBird final : public SpineAnimationController {
public:
    static constexpr int ORDINARY_EGG_TYPE = 1;
    static constexpr int COLOURED_EGG_TYPE = 2;
    static constexpr int GLOW_EGG_TYPE = 3;
    static constexpr int FIRE_EGG_TYPE = 4;
    static constexpr int XMAS_EGG_TYPE = 5;

    /// None for a picture.
    Ref<BirdController> birdController;

    /// Builds the egg, with a box collider, somewhere in the nest. With `doAnim` it rocks. Throws for an unknown kind
    /// or a colour that cannot be read.
    void InitSpineEgg(int eggType, const std::optional<std::vector<std::string>>& colors, bool doAnim);

    std::shared_ptr<GlobalData> GetData() const override { return birdController ? birdController->birdData : nullptr; }
    void OnTouchDown(InputData&) override;

private:
    void Start() override;
    void Tint(const std::vector<std::string>& colors);
};

}  // namespace nestvale
