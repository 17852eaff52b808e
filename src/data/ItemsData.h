#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace nestvale {

/// The item description file: for each kind of item, where birds stand on it and how it is animated.
class ItemsData {
public:
    static constexpr const char* TAG_ITEMS = "items";
    static constexpr const char* TAG_ITEM = "item";
    static constexpr const char* TAG_ITEM_ATTRIBUTE_ID = "id";
    static constexpr const char* TAG_ITEM_ATTRIBUTE_NAME = "name";
    static constexpr const char* TAG_ITEM_ATTRIBUTE_POINT_1_X = "point1X";
    static constexpr const char* TAG_ITEM_ATTRIBUTE_POINT_1_Y = "point1Y";
    static constexpr const char* TAG_ITEM_ATTRIBUTE_POINT_2_X = "point2X";
    static constexpr const char* TAG_ITEM_ATTRIBUTE_POINT_2_Y = "point2Y";
    static constexpr const char* TAG_KEYFRAME = "keyframe";
    static constexpr const char* TAG_KEYFRAME_ATTRIBUTE_INDEX = "index";
    static constexpr const char* TAG_KEYFRAME_ATTRIBUTE_DELAY = "delay";
    static constexpr const char* TAG_KEYFRAME_ATTRIBUTE_FRAMERATESECONDS = "framerate";

    /// A coordinate of a standing point that the item does not have.
    static constexpr float NO_POINT = std::numeric_limits<float>::lowest();

    struct KeyFrameParams {
        int index = 0;
        float delay = 0;
        float frameInSeconds = 0;
    };

    struct ItemParams {
        std::string id;
        std::string name;
        /// In pixels of the item's picture.
        float point1X = NO_POINT;
        float point1Y = NO_POINT;
        float point2X = NO_POINT;
        float point2Y = NO_POINT;
        std::vector<KeyFrameParams> keyFrameParams;
    };

    /// Both throw for a missing or malformed attribute. A frame goes to the item that is being read.
    void AddItem(const pugi::xml_node& item);
    void AddFrame(const pugi::xml_node& keyframe);
    void EndReading() { curParam.reset(); }

    /// The first match, or null.
    const ItemParams* GetItemParamsById(const std::string& id) const;
    const ItemParams* GetItemParamsByName(const std::string& name) const;

    std::deque<ItemParams> itemsParams;

private:
    /// The position of the item that is being read.
    std::optional<std::size_t> curParam;
};

}  // namespace nestvale
