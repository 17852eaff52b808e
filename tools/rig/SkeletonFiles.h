#pragma once

#include <filesystem>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/Atlas.h"
#include "rig/Rig.h"

namespace tools {

/// A rig cut into one picture for each slot, to be written as the files that the game loads.
class SkeletonFiles {
public:
    SkeletonFiles(const Rig& rig, double pixelsPerUnit);

    /// Writes "skeleton.json", "skeleton.atlas.txt" and "skeleton.png".
    void Write(const std::filesystem::path& folder) const;
    /// Writes a skeleton on the same atlas that has no moves, is centred on its origin and is `height` high.
    void WriteStill(const std::filesystem::path& file, float height) const;

private:
    /// An upright rectangle in the drawing.
    struct Extent {
        glm::vec2 low;
        glm::vec2 high;

        glm::vec2 Centre() const { return (low + high) / 2.f; }
        glm::vec2 Size() const { return high - low; }
    };

    static Extent Around(const std::vector<glm::vec2>& points);
    Extent VisibleAtRest() const;
    nlohmann::ordered_json RestPose(glm::vec2 size) const;
    std::string AtlasText() const;

    const Rig& rig;
    std::vector<Extent> extents;  ///< of each slot's picture
    Atlas atlas;
};

}  // namespace tools
