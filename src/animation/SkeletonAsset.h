#pragma once

#include <memory>
#include <string>

#include "engine/Texture.h"

namespace nestvale {

namespace skeleton {
struct SkeletonData;
}

/// What a skeleton player needs: the bones and moves, and the picture. Both are read once for all who show them, and
/// read anew only when their files have been replaced. Loading throws for a missing or malformed file.
struct SkeletonAsset {
    /// World units to the skeleton unit, for what has no scale of its own: eggs and previews.
    static constexpr float SMALL_SCALE = 0.0023f;

    /// `name` is that of the JSON file in the downloaded folder.
    static SkeletonAsset FromPack(const std::string& folder, const std::string& name, float scale,
                                  bool featureIsActive);
    static SkeletonAsset BuiltIn(const std::string& folder, float scale = 1);

    std::shared_ptr<const skeleton::SkeletonData> data;
    TexturePtr page;
};

}  // namespace nestvale
