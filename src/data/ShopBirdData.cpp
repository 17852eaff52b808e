/*
 * Reads a bird from JSON: its own fields here, the offer and the returns through the readers it
 * inherits from `ShopGoodData`.
 */
#include "data/ShopBirdData.h"

#include "util/services/Services.h"

namespace nestvale {

using namespace Util;

void ShopBirdData::init(const Json& jsonBirdData) {
    BirdId = OptString(jsonBirdData, "parrot_id", "");
    // Needs `BirdId` from the line before as its key; the title in the JSON serves as the
    // fallback.
    Title = Services::GetTexts()->FindOr(ContentText::BirdTitle, BirdId, OptString(jsonBirdData, "title", ""));
    Specie = OptInt(jsonBirdData, "specie", 0);
    MaxValue = OptInt(jsonBirdData, "max_value", 0);
    SellExp = OptInt(jsonBirdData, "sell_exp", 0);
    CurrentCount = OptInt(jsonBirdData, "current_count", 0);
    MaxCount = OptInt(jsonBirdData, "max_count", 0);
    ReadOffer(jsonBirdData);
    ReadReturns(jsonBirdData);
}

}  // namespace nestvale
