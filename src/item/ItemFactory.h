#pragma once

#include <memory>

#include "engine/Singleton.h"

namespace nestvale {

class GameObject;
class ItemData;

/// Builds the scene objects of the items, each with the ItemController of its kind.
class ItemFactory : public Singleton<ItemFactory> {
public:
    static ItemFactory& getInstance() { return GetInstance(); }

    /// Throws when the item cannot be built, and then leaves no object behind.
    Ref<GameObject> Create(const std::shared_ptr<ItemData>& itemData) const;
    /// The record keeps `x` and `y`, but the chest has a fixed place.
    Ref<GameObject> CreateChestItem(float x, float y, bool isChestEmpty) const;
};

}  // namespace nestvale
