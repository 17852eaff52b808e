#pragma once

#include <memory>
#include <string>

#include "data/Records.h"
#include "engine/Singleton.h"

namespace nestvale {

class BirdData;
class ItemData;
class ShopBirdData;
class ShopItemData;

/// The wish list. While the server's wish period runs, the player marks goods of the catalogue and may drop them again;
/// afterwards each wish can be taken into the cage or sold. Every operation ignores a null record.
class WhishListManager : public Singleton<WhishListManager> {
public:
    static constexpr const char* TYPE_BIRD = "creature";
    static constexpr const char* TYPE_ITEM = "item";
    static constexpr int FLAG_VALUE_PUT = 2;
    static constexpr int FLAG_VALUE_SUBTRACT = 0;

    static bool IsWishPeriodRunning();

    /// Each appends one wish, at start-up.
    void setWishBirds(std::shared_ptr<BirdData> birdData);
    void setWishItems(std::shared_ptr<ItemData> itemData);

    int GetWishesCount() const { return static_cast<int>(birdList.size() + itemsList.size()); }
    /// Whether the period runs and that catalogue id is not wished yet. The number of wishes is the caller's to test.
    bool CanAddBird(const std::string& birdId) const;
    bool CanAddItem(const std::string& itemId) const;

    /// Through the server. The answer hides the loading screen.
    void addBirdToWishList(const std::shared_ptr<ShopBirdData>& birdData);
    void addItemToWishList(const std::shared_ptr<ShopItemData>& itemData);
    void addBirdDataToWishList(std::shared_ptr<BirdData> birdData);
    void addItemDataToWishList(std::shared_ptr<ItemData> itemData);

    /// Into the current cage. These and the two sales end by removing the shop's card.
    void removeBirdFromWishList(std::shared_ptr<BirdData> birdData);
    void removeItemFromWishList(std::shared_ptr<ItemData> itemData);
    /// During the period this only drops the wish. Whatever the server pays comes with its balances.
    void SellBirdFromWishList(std::shared_ptr<BirdData> birdData);
    void SellItemFromWishList(std::shared_ptr<ItemData> itemData);

    const Records<BirdData>& GetWishListBirds() const { return birdList; }
    const Records<ItemData>& GetWishListItems() const { return itemsList; }

    /// In the order of their arrival.
    Records<BirdData> birdList;
    Records<ItemData> itemsList;
};

}  // namespace nestvale
