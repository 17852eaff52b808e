/*
 * Reads an accessory, a decoration or a theme from JSON; the category decides which texts name it
 * and whether it has returns.
 */
#include "data/ShopItemData.h"

#include "util/services/Services.h"

namespace nestvale {

using namespace Util;

ShopItemData::ShopItemData(const Json& shopJson) {
    ItemId = GetString(shopJson, "item_id");
    Url = ItemId + ".png";
    Category = OptString(shopJson, "category", "");
    // `IsTheme()` looks at `Category`, so that must be read before this line and before the check
    // at the end.
    Name = Services::GetTexts()->FindOr(IsTheme() ? ContentText::ThemeName : ContentText::ItemName, ItemId,
                                        OptString(shopJson, "name", ""));
    Description = OptString(shopJson, "description", "");
    Type = OptString(shopJson, "type", "");
    MaxValue = OptString(shopJson, "max_value", "");
    UnusedCount = OptInt(shopJson, "unused_count", 0);
    IsStandalone = OptFlag(shopJson, "standalone");
    IsAnimated = OptFlag(shopJson, "is_animate");
    HasItem = OptFlag(shopJson, "has_item");
    // Just the number 1 counts as skeletal; without the key `GetInt` is not called.
    isSpine = HasKey(shopJson, "spine") && GetInt(shopJson, "spine") == 1;
    ReadOffer(shopJson);
    if (!IsTheme()) ReadReturns(shopJson);
}

}  // namespace nestvale
