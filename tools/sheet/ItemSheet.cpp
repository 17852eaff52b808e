/*
 * Draws the frames of an item once, cuts them to a shared rectangle and makes the pack, the shop
 * picture and the description from them. Frames are drawn at one pixel per unit, so moving between
 * the drawing and a cut frame takes only the view's corner and the corner of bounds. The methods
 * depend on both offsets.
 */
#include "sheet/ItemSheet.h"

#include <algorithm>
#include <sstream>

#include "common/Atlas.h"
#include "common/Files.h"
#include "sheet/Frames.h"

namespace tools {
namespace {

constexpr double SHOP_PICTURE_SIZE = 320;
// Leaves 2% of the square's side or slightly less clear at either end of the longer dimension.
constexpr double SHOP_PICTURE_MARGIN = 1.04;

Rect Union(Rect a, Rect b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

}  // namespace

// The drawing is kept by reference and must outlive the sheet. A drawing without a frame count has
// one frame; a count of zero throws from at(0).
ItemSheet::ItemSheet(std::string id, const Svg& drawing) : id(std::move(id)), drawing(drawing) {
    const int frameCount = drawing.Root().attribute("data-frames").as_int(1);
    for (int frame = 0; frame < frameCount; ++frame) frames.push_back(PoseFrame(drawing, frame).Render(1));
    // Starting from the first frame matters: an empty rectangle at the origin would stretch the
    // union to the top left corner.
    bounds = frames.at(0).VisibleBounds();
    for (const Image& frame : frames) bounds = Union(bounds, frame.VisibleBounds());
    for (Image& frame : frames) frame = frame.Crop(bounds);
}

void ItemSheet::SavePack(const std::filesystem::path& folder) const {
    const Atlas atlas = PackAtlas(frames);
    std::vector<PackFrame> listed;
    // The size of the list before each addition serves as the frame's number, counted from 0.
    for (const Rect& place : atlas.places) {
        listed.push_back({id, static_cast<int>(listed.size()), place, place.width, place.height});
    }
    const std::string pageName = id + ".png";
    atlas.page.Save(folder / pageName);
    WriteFile(folder / "pack", PackText(pageName, listed));
}

// The frame is drawn anew at the larger scale instead of enlarging its pixels. Its visible part is
// counted from the cut frame, so bounds and the view's corner are added back. A part 100 wide and
// 50 high gives a side of 104, starting 2 left of it and 27 above.
Image ItemSheet::ShopPicture() const {
    const int frame = drawing.Root().attribute("data-shop-frame").as_int();
    const Rect visible = frames.at(frame).VisibleBounds();
    const Box view = drawing.ViewBox();
    const double side = std::max(visible.width, visible.height) * SHOP_PICTURE_MARGIN;
    const Box square{view.x + bounds.x + visible.x + (visible.width - side) / 2,
                     view.y + bounds.y + visible.y + (visible.height - side) / 2, side, side};
    return PoseFrame(drawing, frame).Render(SHOP_PICTURE_SIZE / side, square);
}

std::string ItemSheet::Description() const {
    pugi::xml_document document;
    pugi::xml_node item = document.append_child("item");
    Svg::Set(item, "id", id);
    Svg::Set(item, "name", drawing.Root().child_value("title"));

    // The game counts standing points from the frame's lower left corner, with y up.
    const Box view = drawing.ViewBox();
    // An absent marker simply adds no attributes. With the view at the origin and bounds at y 10
    // with height 90, a marker at cy 80 is 20 above the frame's bottom.
    for (const std::string name : {"point1", "point2"}) {
        const pugi::xml_node marker = drawing.Root().find_child_by_attribute("id", name.c_str());
        if (!marker) continue;
        item.append_attribute((name + "X").c_str()) = marker.attribute("cx").as_double() - view.x - bounds.x;
        item.append_attribute((name + "Y").c_str()) =
            view.y + bounds.y + bounds.height - marker.attribute("cy").as_double();
    }
    std::ostringstream text;
    item.print(text);
    return text.str();
}

}  // namespace tools
