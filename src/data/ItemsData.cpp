/*
 * Turns XML elements into item records one at a time and finds them again by id or name. AddItem
 * has to run before AddFrame, because it sets the position to which the key frames are appended.
 * EndReading clears that position, so a frame that comes after it throws instead of landing on the
 * last item.
 */
#include "data/ItemsData.h"

#include <algorithm>
#include <stdexcept>

#include <pugixml.hpp>

#include "util/Text.h"

namespace nestvale {

namespace {

const char* Required(const pugi::xml_node& element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) throw std::invalid_argument(std::string("an item description lacks the attribute ") + name);
    return attribute.value();
}

// An absent coordinate becomes NO_POINT rather than 0, since 0 is a valid pixel position.
float Coordinate(const pugi::xml_node& item, const char* name) {
    const pugi::xml_attribute attribute = item.attribute(name);
    return attribute ? Util::ParseFloat(attribute.value()) : ItemsData::NO_POINT;
}

}  // namespace

void ItemsData::AddItem(const pugi::xml_node& item) {
    ItemParams params;
    params.id = Required(item, TAG_ITEM_ATTRIBUTE_ID);
    // pugixml gives an empty text for an absent attribute, so the name may be missing, while a
    // missing id throws.
    params.name = item.attribute(TAG_ITEM_ATTRIBUTE_NAME).value();
    params.point1X = Coordinate(item, TAG_ITEM_ATTRIBUTE_POINT_1_X);
    params.point1Y = Coordinate(item, TAG_ITEM_ATTRIBUTE_POINT_1_Y);
    params.point2X = Coordinate(item, TAG_ITEM_ATTRIBUTE_POINT_2_X);
    params.point2Y = Coordinate(item, TAG_ITEM_ATTRIBUTE_POINT_2_Y);
    // Taken before the push, the size is the index of the new item: with two items stored it is 2.
    curParam = itemsParams.size();
    itemsParams.push_back(std::move(params));
}

void ItemsData::AddFrame(const pugi::xml_node& keyframe) {
    if (!curParam) throw std::invalid_argument("a key frame belongs to no item");
    itemsParams.at(*curParam).keyFrameParams.push_back({
        .index = Util::ParseInt(Required(keyframe, TAG_KEYFRAME_ATTRIBUTE_INDEX)),
        .delay = Util::ParseFloat(Required(keyframe, TAG_KEYFRAME_ATTRIBUTE_DELAY)),
        .frameInSeconds = Util::ParseFloat(Required(keyframe, TAG_KEYFRAME_ATTRIBUTE_FRAMERATESECONDS)),
    });
}

// Searches from the front, so the first of two equal ids wins. The pointer stays valid while items
// are added at the end, because a deque does not move its elements then; erasing items can end
// that.
const ItemsData::ItemParams* ItemsData::GetItemParamsById(const std::string& id) const {
    const auto found = std::ranges::find(itemsParams, id, &ItemParams::id);
    return found == itemsParams.end() ? nullptr : &*found;
}

const ItemsData::ItemParams* ItemsData::GetItemParamsByName(const std::string& name) const {
    const auto found = std::ranges::find(itemsParams, name, &ItemParams::name);
    return found == itemsParams.end() ? nullptr : &*found;
}

}  // namespace nestvale
