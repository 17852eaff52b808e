#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/Svg.h"
#include "rig/Move.h"

namespace tools {

/// A drawing with bones, and its moves: the source of one skeleton (docs/pack-formats.md). Points are the drawing's,
/// with y down.
struct Rig {
    struct Bone {
        std::string name;
        std::string parent;  ///< empty for the root
        glm::vec2 pivot{0, 0};
        bool hidden = false;  ///< whether its own slots show nothing at rest
    };

    struct Slot {
        std::string name;
        std::string bone;
        float detail = 1;  ///< multiplies the pixels per unit of its picture
    };

    /// Reads "skeleton.svg" and "skeleton.moves" of the folder.
    explicit Rig(const std::filesystem::path& folder);

    /// Throws for an unknown name.
    const Bone& GetBone(const std::string& name) const;

    Svg drawing;
    std::vector<Bone> bones;        ///< parents first
    std::vector<Slot> slots;        ///< back to front
    std::vector<glm::vec2> bounds;  ///< the touch shape, if there is one
    Moves moves;
    std::set<std::filesystem::path> sources;
};

}  // namespace tools
