#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/Records.h"
#include "engine/Singleton.h"

namespace nestvale {

class BirdData;
class ItemData;

/// The birds and items that the player keeps outside every cage. It moves them in and out of the current cage and sells
/// them; the inventory's limits are for its callers to test. Every operation ignores a null record.
class InventoryManager : public Singleton<InventoryManager> {
public:
    static constexpr const char* TYPE_BIRD = "creature";
    static constexpr const char* TYPE_ITEM = "item";
    static constexpr int FLAG_VALUE_PUT = 1;
    static constexpr int FLAG_VALUE_SUBTRACT = 0;

    /// Each appends one good, at start-up.
    void setCreaturesList(std::shared_ptr<BirdData> birdData);
    void setItemsList(std::shared_ptr<ItemData> itemData);

    /// From the current cage, through the server. The answer hides the loading screen.
    void addCreatureToInventory(std::shared_ptr<BirdData> birdData);
    void addItemToInventory(std::shared_ptr<ItemData> itemData);
    /// Records a good that the server has stored already.
    void addCreatureDataToInventory(std::shared_ptr<BirdData> birdData);
    void addItemDataToInventory(std::shared_ptr<ItemData> itmData);

    /// Into the current cage. These and the two sales end by removing the shop's card.
    void RemoveCreatureFromInventory(std::shared_ptr<BirdData> birdData);
    void removeItemFromInventory(std::shared_ptr<ItemData> itemData);
    void SellCreatureFromInventory(std::shared_ptr<BirdData> birdData);
    void SellItemFromInventory(std::shared_ptr<ItemData> itemData);

    /// Rebuilds `itemId_userItemId_map`, and returns the first stored item of each kind.
    Records<ItemData> GroupItems();
    int getItemsCountByItemId(const std::string& itemId) const;
    void RemoveItemFromMap(std::shared_ptr<ItemData> data);
    std::shared_ptr<ItemData> GetFirstItemDataByItemId(const std::string& itemId) const;

    const Records<BirdData>& GetInventoryCreatureList() const { return creaturesList; }
    const Records<ItemData>& GetInventoryItemsList() const { return itemsList; }
    void setInventoryContent(Records<BirdData> creatures, Records<ItemData> items);
    void clearCreatures() { creaturesList.clear(); }
    void clearItems() { itemsList.clear(); }
    void clearIvnetory() { setInventoryContent({}, {}); }
    /// Forgets the bird, here and in the shop's view.
    void removeCreatureData(std::shared_ptr<BirdData> birdData);

    /// In the order of their arrival.
    Records<BirdData> creaturesList;
    Records<ItemData> itemsList;
    /// The stored items by catalogue id, as of the shop's last look at them. The shop takes out those that leave.
    std::map<std::string, Records<ItemData>> itemId_userItemId_map;
};

}  // namespace nestvale
