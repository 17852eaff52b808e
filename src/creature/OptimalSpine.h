#pragma once

#include <string>

#include "animation/SpineAnimationController.h"
#include "creature/Plumage.h"
#include "data/BirdProperties.h"

namespace nestvale {

/// The still picture of one bird in a dialog. OptimalSpineManager makes it.
class OptimalSpine final : public SpineAnimationController {
public:
    BirdProperties Properties;
    std::string Specie;

    using SpineAnimationController::Init;
    /// Shows the skeleton in those colours, with a box collider of its size. Returns that size.
    Vec2 Init(const SkeletonAsset& asset, const BirdProperties& props);
    /// Throws for a colour that cannot be read.
    void InitColor(const BirdProperties& props);
    /// What has been trimmed from the height of a frame, at this picture's scale.
    float getDeltaY(const texturePacker::AtlasRegion& region) const;

private:
    void Update() override;
    void OnDestroy() override;

    Plumage plumage;
};

}  // namespace nestvale
