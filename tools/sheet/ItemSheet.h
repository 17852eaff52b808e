#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/Svg.h"

namespace tools {

/// The frames of one item and what is made from them. All frames are cut to one rectangle, the smallest that fits
/// every one, so that the item's touch box and standing points hold whichever frame is on show.
class ItemSheet {
public:
    ItemSheet(std::string id, const Svg& drawing);

    /// Writes "pack" and its page into the folder.
    void SavePack(const std::filesystem::path& folder) const;
    /// One frame, filling a square.
    Image ShopPicture() const;
    /// The item's element of items_data.xml.
    std::string Description() const;

private:
    std::string id;
    const Svg& drawing;
    std::vector<Image> frames;
    Rect bounds;
};

}  // namespace tools
