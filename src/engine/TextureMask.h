#pragma once

#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"

namespace nestvale {

/// Where a picture can be seen, in square cells of a few pixels: enough to tell a touch on the picture from one beside
/// it, long after its pixels have gone to the graphics card. A cell counts as seen when any of its pixels is more than
/// faintly visible.
class TextureMask {
public:
    static constexpr int CELL_PIXELS = 4;

    /// Straight or premultiplied alpha alike.
    explicit TextureMask(const Image& image);

    /// `pixel` counts from the picture's bottom-left corner, as a sprite's rectangle does. False outside the picture.
    bool IsSeenAt(Vec2 pixel) const;

private:
    int width;
    int height;
    int columns;
    std::vector<bool> seen;  ///< cells by rows, the top one first
};

}  // namespace nestvale
