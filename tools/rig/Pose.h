#pragma once

#include <string>
#include <vector>

#include "common/Image.h"
#include "rig/Rig.h"

namespace tools {

/// One moment of a rig, in the colours of one bird.
struct Pose {
    /// The rig's view box at `scale` pixels per unit, as the game would show this moment.
    Image Render(const Rig& rig, double scale) const;

    std::vector<Pixel> colours;  ///< the first tints the slots named "color1", and so on
    Move move;                   ///< none is the rest pose
    float time = 0;
};

}  // namespace tools
