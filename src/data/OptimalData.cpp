/*
 * Reads the price and specie directly, but colours from the nested "properties" object; without
 * that object colours stays unset.
 */
#include "data/OptimalData.h"

namespace nestvale {

using namespace Util;

OptimalData::OptimalData(const Json& json)
    : sellPriceCoins(GetInt(json, "sell_price_coins")), specie(GetString(json, "specie")) {
    if (const Json* properties = OptObject(json, "properties")) colours = OptTexts(*properties, "colours");
}

}  // namespace nestvale
