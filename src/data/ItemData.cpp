/*
 * Builds an item from JSON in two steps: ReadFields takes the values, then SetPicture derives the
 * picture's address and folder from the type and the id. The position is a small text format of
 * its own, parsed pair by pair and scaled to the screen. A failure in a required field ends the
 * reading and is logged, while one inside the position text costs only the rest of that text.
 */
#include "data/ItemData.h"

#include <algorithm>
#include <map>

#include "data/ShopGoodData.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "util/Logger.h"
#include "util/Util.h"
#include "util/services/Services.h"

namespace nestvale {

using namespace Util;

ItemData::ItemData(const Json& json) {
    try {
        ReadFields(json);
        // Must follow ReadFields, whose itemId and itemTypeString it uses. If reading throws, this
        // is skipped and Url and Path stay empty.
        SetPicture();
    } catch (const std::exception& failure) {
        Log::Error("error in parsing cage json :{}", failure.what());
    }
}

int ItemData::SalePrice() const {
    return DiscountedPrice(price, buyPriceFeather, salePercent);
}

void ItemData::ReadFields(const Json& json) {
    userItemId = GetString(json, "user_item_id");
    itemId = GetString(json, "item_id");
    userCageId = GetString(json, "user_cage_id");
    currentFullness = GetFloat(json, "current_value");
    maxFullness = OptInt(json, "max_value", 0);
    packId = GetString(json, "pack_id");
    level = OptInt(json, "level", 0);
    price = OptInt(json, "price", 0);
    sellPriceCoins = OptInt(json, "sell_price_coins", 0);
    buyPriceFeather = OptInt(json, "buy_price_feather", 0);
    sellPriceFeather = OptInt(json, "sell_price_feather", 0);
    salePercent = OptInt(json, "sale", 0);
    buyExp = OptInt(json, "buy_exp", 0);
    itemTypeString = OptString(json, "type", "");
    // Must come after the type is read and before ReadPositionType, which depends on isFeed.
    SetKindFlags();
    const std::string localisedName = Services::GetTexts()->Find(ContentText::ItemName, itemId);
    // "name" is required only when no localised name is found.
    name = localisedName.empty() ? GetString(json, "name") : localisedName;
    description = OptString(json, "description", "");
    claimTime = OptInt(json, "claim_time", 0);
    expireTime = OptInt(json, "expire_time", 0);
    ReadPosition(GetString(json, "position"));
    ReadPositionType(json);
    // Only -1 rules out switching; an absent "on_off" counts as 0 and allows it.
    canOnOff = OptInt(json, "on_off", 0) != -1;
    isStandable = GetString(json, "standable") != "0";
    isAnimate = GetString(json, "is_animate") != "0";
}

/// "dir:1,x:55,y:189,onOff:false,flip:1,zoom:0"
void ItemData::ReadPosition(const std::string& position) {
    // Pairs are applied one at a time, so those before a malformed one keep their effect and those
    // after it are not read.
    try {
        for (const std::string& pair : Split(position, ",")) ReadPositionPair(pair);
    } catch (const std::exception&) {
        Logger::GetInstance().DebugLog("warning - no positionArray[5] for itemId = " + itemId);
    }
    // Scales from the reference size to the screen, with the longer side as the width whichever
    // way the device is held. Half of REFERENCE_WIDTH lands in the middle of the longer side.
    x = x / REFERENCE_WIDTH * std::max(Screen::WIDTH, Screen::HEIGHT);
    y = y / REFERENCE_HEIGHT * std::min(Screen::WIDTH, Screen::HEIGHT);
}

void ItemData::ReadPositionPair(const std::string& pair) {
    const std::vector<std::string> parts = Split(pair, ":");
    const std::string& key = parts.at(0);
    const std::string& value = parts.at(1);
    // A number out of range is replaced, not clamped: "flip:3" gives 1, and a zoom beyond its
    // limits gives 0.
    const auto within = [&](float lowest, float highest, float otherwise) {
        const float number = ParseFloat(value);
        return number < lowest || number > highest ? otherwise : number;
    };
    // Direction 1 is the unflipped one; every other value flips the item.
    if (key == "dir") flip = value != "1";
    if (key == "x") x = ParseFloat(value);
    if (key == "y") y = ParseFloat(value);
    if (key == "onOff") ParseBool(value);  // only checked: an item always starts switched off
    if (key == "flip") isFlipped = within(-1, 1, 1);
    if (key == "zoom") zoomValue = within(ZOOM_MIN_VALUE, ZOOM_MAX_VALUE, 0);
}

void ItemData::ReadPositionType(const Json& json) {
    static const std::map<std::string, int> TYPES = {
        {"bottom", TYPE_BOTTOM}, {"top", TYPE_TOP}, {"side", TYPE_SIDES}, {"backwall", TYPE_BACKWALL}};
    const std::string word = OptStrictString(json, "position_type").value_or("");
    // Food keeps the word itself as well, known or not. An unknown or missing word leaves itemType
    // as it was.
    if (isFeed) positionType = word;
    if (TYPES.contains(word)) itemType = TYPES.at(word);
}

// The comparisons are exact and case-sensitive, so at most one flag is set; a type such as
// "background" sets none.
void ItemData::SetKindFlags() {
    isFeed = itemTypeString == "food";
    isBirdHouse = itemTypeString == "birdhouse";
    isTypeProducer = itemTypeString == "producer";
    isTypeBubbler = itemTypeString == "bubbler";
    isTypeGrammophon = itemTypeString == "grammophon";
    isTypeCollect = itemTypeString == "collect";
    isTypeEasterCollect = itemTypeString == "easter_collect";
}

void ItemData::SetPicture() {
    // Backgrounds differ from other items in address, folder and file type: .jpg instead of .png.
    if (itemTypeString == "background") {
        Url = Constants::SHOP_BACKGROUNDS_URL() + itemId + ".jpg";
        Path = Constants::SHOP_BACKGROUND_PATH();
    } else {
        Url = Constants::SHOP_ITEMS_URL() + itemId + ".png";
        Path = Constants::SHOP_ITEM_PATH();
    }
}

}  // namespace nestvale
