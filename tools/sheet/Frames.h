#pragma once

#include "common/Svg.h"

namespace tools {

/// The drawing as it looks in one frame, posed by the data- attributes that docs/pack-formats.md describes.
Svg PoseFrame(const Svg& drawing, int frame);

}  // namespace tools
