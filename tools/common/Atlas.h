#pragma once

#include <string>
#include <vector>

#include "common/Image.h"

namespace tools {

/// Pictures packed onto one page.
struct Atlas {
    Image page;
    /// Where each picture lies, in the order given. Equal pictures share a place.
    std::vector<Rect> places;
};

/// Packs the pictures in rows, with `padding` clear pixels around each. Throws when they need too large a page.
Atlas PackAtlas(const std::vector<Image>& pictures, int padding = 2);

/// One frame of a sprite sheet, as its "pack" text lists it.
struct PackFrame {
    std::string name;
    int index = -1;
    Rect place;
    int originalWidth = 0;
    int originalHeight = 0;
    /// What trimming took from the left and from the top of the original.
    int offsetX = 0;
    int offsetY = 0;
};

/// The "pack" text of a sprite sheet with one page.
std::string PackText(const std::string& pageName, const std::vector<PackFrame>& frames);

}  // namespace tools
