/*
 * Computes discounted prices and reads the fields that birds, items and themes share, in two parts
 * so that a theme can skip the second.
 */
#include "data/ShopGoodData.h"

#include <algorithm>
#include <limits>

namespace nestvale {

using namespace Util;

int DiscountedPrice(int price, int buyPriceFeather, int salePercent) {
    const double base = price > 0 ? price : buyPriceFeather;
    // Keep these steps as they are: their rounding is part of the prices, so that 100 at 55 % costs 44.
    const double discounted = base + salePercent / -100.0 * base;
    // The cast cuts the fraction off, so 44.99... becomes 44. The clamp must come first, because
    // converting a double beyond the range of int is undefined: 2000000000 at -50 % would be
    // 3000000000.
    return static_cast<int>(
        std::clamp<double>(discounted, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ShopGoodData::ReadOffer(const Json& json) {
    Level = OptInt(json, "level", 0);
    Price = OptInt(json, "price", 0);
    BuyPriceFeather = OptInt(json, "buy_price_feather", 0);
    SalePercent = OptInt(json, "sale", 0);
    IsLocked = OptFlag(json, "locked");
    IsNew = OptFlag(json, "is_new");
    IsSpecial = OptFlag(json, "special");
    Subcategory = OptString(json, "subcategory", "");
}

void ShopGoodData::ReadReturns(const Json& json) {
    BuyExp = OptInt(json, "buy_exp", 0);
    SellPriceCoins = OptInt(json, "sell_price_coins", 0);
    SellPriceFeather = OptInt(json, "sell_price_feather", 0);
}

}  // namespace nestvale
