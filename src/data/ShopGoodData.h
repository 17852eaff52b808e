#pragma once

#include <string>

#include "data/FlingerItemData.h"
#include "util/Json.h"

namespace nestvale {

/// The coin price, or else the feather price, less the discount.
int DiscountedPrice(int price, int buyPriceFeather, int salePercent);

/// What the birds and the items of the shop catalogue have in common. The catalogue sets `Url` and `Path`.
class ShopGoodData : public FlingerItemData {
public:
    int SalePrice() const { return DiscountedPrice(Price, BuyPriceFeather, SalePercent); }
    bool UnderSale() const { return SalePercent > 0; }
    /// -1, 0 or 1, by level.
    int CompareTo(const ShopGoodData& other) const { return (Level > other.Level) - (Level < other.Level); }

    /// The player level from which it can be bought.
    int Level = 0;
    /// In coins; 0 or less for a good that is sold for feathers.
    int Price = 0;
    int BuyPriceFeather = 0;
    int SalePercent = 0;
    int BuyExp = 0;
    int SellPriceCoins = 0;
    int SellPriceFeather = 0;
    bool IsLocked = false;
    bool IsNew = false;
    bool IsSpecial = false;
    std::string Subcategory;

protected:
    void ReadOffer(const Json& json);
    /// The experience for buying it and what it sells for; a theme has neither.
    void ReadReturns(const Json& json);
};

}  // namespace nestvale
