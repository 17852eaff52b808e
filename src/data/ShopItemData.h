#pragma once

#include <string>

#include "data/ShopGoodData.h"

namespace nestvale {

/// An accessory, a decoration or a cage theme of the shop catalogue.
class ShopItemData final : public ShopGoodData {
public:
    ShopItemData() = default;
    /// Throws without an id and for a malformed value.
    explicit ShopItemData(const Json& shopJson);

    bool IsTheme() const { return Category == "background"; }

    std::string ItemId;
    std::string Name;
    std::string Description;
    std::string Category;
    std::string Type;
    std::string MaxValue;
    int UnusedCount = 0;
    bool IsStandalone = false;
    bool IsAnimated = false;
    /// The catalogue also sets it for a theme that the player owns.
    bool HasItem = false;
    /// A theme that is a skeletal animation instead of a picture.
    bool isSpine = false;
};

}  // namespace nestvale
