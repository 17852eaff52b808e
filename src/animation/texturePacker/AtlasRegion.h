#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/texturePacker/TextureRegion.h"

namespace nestvale::texturePacker {

/// One frame of a sprite sheet. Its sizes are in world units.
class AtlasRegion final : public TextureRegion {
public:
    static constexpr int NO_INDEX = -1;

    AtlasRegion(TexturePtr texture, int x, int y, int width, int height);
    /// A frame of a whole built-in picture, whose sprite has 100 pixels to the unit.
    static std::shared_ptr<AtlasRegion> Whole(const TexturePtr& texture);

    /// Its place among the frames of its name.
    int index = NO_INDEX;
    std::string name;
    /// Where the trimmed frame lies inside the original one.
    Vec2 offset{0, 0};
    Vec2 packedWH{0, 0};
    Vec2 originalWH{0, 0};
    bool rotate = false;

    /// What has been trimmed from its height, apart from `offset.y`.
    float GetTrimY() const { return originalWH.y - offset.y - packedWH.y; }

    /// Also mirrors the offset. The sprite stays as it is: its object's scale mirrors that.
    void flip(bool x, bool y) override;
};

using AtlasRegionPtr = std::shared_ptr<AtlasRegion>;
using AtlasRegions = std::vector<AtlasRegionPtr>;

}  // namespace nestvale::texturePacker
